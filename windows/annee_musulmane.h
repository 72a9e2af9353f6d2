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
    // `principal` lends its pictures; the window opens beside it.
    explicit FenetreAnneeMusulmane(FenetrePrincipale* principal = nullptr);
    ~FenetreAnneeMusulmane() override;

    int annee_affichee() const override { return annee_; }
    std::string_view mois_colonne(int colonne) const override { return nom_mois_musulman(colonne); }
    AnneeImprimee annee_imprimee() const override { return {CalendrierFeuille::musulman, annee_}; }

private:
    void construit_controles();
    // From the number the year box begins with; a year out of range leaves all as is. Enter on a text
    // that gives no other year shows the year shown again in the box.
    void change_annee(int pas) override;
    void montre_annee(std::int16_t annee);
    void affiche(const AnneeMusulmane& a);

    std::int16_t annee_ = 0; // the Islamic year shown

    QLabel* aujourdhui_musulman_ = nullptr;
    QLineEdit* saisie_annee_ = nullptr;
    QLabel* type_annee_ = nullptr;
    QLabel* annees_gregoriennes_ = nullptr;
};

} // namespace orbilune
