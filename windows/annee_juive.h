#pragma once
// FenetreAnneeJuive: one modern Hebrew year in thirteen month columns, each day with its Gregorian date,
// the feasts in blue and today highlighted; "<<" and ">>" step a year. It paints the library's
// AnneeJuive and decides nothing itself.
#include "calendars/annee_juive.h"
#include "windows/fenetre_annee.h"

#include <array>
#include <cstdint>

class QLabel;

namespace orbilune {

class FenetreAnneeJuive : public FenetreAnnee {
    Q_OBJECT

public:
    // `principal` lends its pictures; the window opens beside it.
    explicit FenetreAnneeJuive(FenetrePrincipale* principal = nullptr);

    std::int16_t an_greg() const { return an_greg_; }
    int annee_affichee() const override { return an_greg_ + 3760; }
    std::string_view mois_colonne(int colonne) const override { return nom_mois_juif(colonne); }
    AnneeImprimee annee_imprimee() const override { return {CalendrierFeuille::juif, an_greg_}; }

private:
    void construit_controles();
    void change_annee(int pas) override; // stays put on a year that cannot be formed
    void affiche(const AnneeJuive& a);

    std::int16_t an_greg_ = 0;
    std::array<QLabel*, 14> titres_mois_{};
    QLabel* aujourdhui_juif_ = nullptr;
    QLabel* date_pessah_ = nullptr;
    QLabel* annee_hebraique_ = nullptr;
    QLabel* annees_gregoriennes_ = nullptr;
    QLabel* type_annee_ = nullptr;
    QLabel* longueur_annee_ = nullptr;
};

} // namespace orbilune
