#pragma once
// FenetreAnneeJuive: one modern Hebrew year in thirteen month columns, each day with its Gregorian date,
// the feasts in blue and today highlighted; "<<" and ">>" step a year. It paints the library's
// AnneeJuive and decides nothing itself.
#include "calendars/annee_juive.h"
#include "windows/fenetre_annee.h"

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

namespace orbilune {

class FenetreAnneeJuive : public FenetreAnnee {
    Q_OBJECT

public:
    // `principal` lends its pictures and its print tag; the window opens beside it.
    explicit FenetreAnneeJuive(FenetrePrincipale* principal = nullptr);

    std::int16_t an_greg() const { return an_greg_; }
    int annee_affichee() const override { return an_greg_ + 3760; }
    std::string_view mois_colonne(int colonne) const override { return nom_mois_juif(colonne); }

private:
    void construit_controles();
    void change_annee(int pas) override; // stays put on a year that cannot be formed
    void affiche(const AnneeJuive& a);

    std::int16_t an_greg_ = 0;
    std::array<QLabel*, 14> mois_{};
    QLabel* jour_juif_ = nullptr;
    QLabel* label_pess_ = nullptr;
    QLabel* text2_ = nullptr;
    QLabel* text4_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* duree_ = nullptr;
    std::array<QLineEdit*, 2> text3_{};
    std::array<QLineEdit*, 2> text1_{};
};

} // namespace orbilune
