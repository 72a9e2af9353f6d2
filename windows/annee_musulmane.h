#pragma once
// FenetreAnneeMusulmane: one year of the tabular Islamic calendar in twelve month columns, each day with its
// Gregorian date, the feasts in blue and today highlighted. The year is the number in Text1, which
// the user may type; "<<" and ">>" step from it. It paints the library's AnneeMusulmane.
#include "calendars/annee_musulmane.h"
#include "calendars/islam.h"
#include "windows/fenetre_annee.h"

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

namespace orbilune {

class FenetreAnneeMusulmane : public FenetreAnnee {
    Q_OBJECT

public:
    // `principal` lends its pictures and its print tag; the window opens beside it.
    explicit FenetreAnneeMusulmane(FenetrePrincipale* principal = nullptr);
    ~FenetreAnneeMusulmane() override;

    int annee_affichee() const override { return annee_; }
    std::string_view mois_colonne(int colonne) const override { return nom_mois_musulman(colonne); }

private:
    void construit_controles();
    // From the number Text1 begins with; a year out of range leaves all as is. Enter on a text
    // that gives no other year shows the year shown again in Text1.
    void change_annee(int pas) override;
    void montre_annee(std::int16_t annee);
    void affiche(const AnneeMusulmane& a);

    std::int16_t annee_ = 0; // the Islamic year shown

    QLabel* jour_musul_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* text4_ = nullptr;
};

} // namespace orbilune
