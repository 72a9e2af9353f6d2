#pragma once
// The printed sheet of a Hebrew or Islamic year: a title, one column per month and one line per
// day slot, laid out in twips on a page of a given size from the year's days as the year window shows them.
#include <string>
#include <vector>

namespace orbilune {

// A day slot of the year window: its day number, its Gregorian date or feast name, and whether
// the window shows it (a slot hidden there keeps its place on the sheet but prints nothing).
struct CaseSource {
    std::string numero;
    std::string texte;
    bool visible = true;
};

struct BoiteFeuille {
    double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    std::string texte;
    bool visible = true;
};

struct FeuilleAnnee {
    BoiteFeuille titre;              // across the whole sheet, centred
    std::vector<BoiteFeuille> mois;  // the month titles, centred
    std::vector<double> separateurs; // x of the vertical line at each month's left edge
    double separateur_haut = 0, separateur_bas = 0;
    std::vector<BoiteFeuille> jours; // " 15 Pessah", centred
};

// Lays the sheet out on a page of `largeur` × `hauteur` twips.
FeuilleAnnee dispose_feuille(double largeur, double hauteur, const std::string& titre,
                             const std::vector<std::string>& mois, const std::vector<CaseSource>& cases);

// "Calendrier Juif: An 5784  =  2023 - 2024" and "Calendrier Musulman: An 1445  =  2023 - 2024".
std::string titre_feuille_juive(const std::string& annee, const std::string& annees_gregoriennes);
std::string titre_feuille_musulmane(const std::string& annee, const std::string& annees_gregoriennes);

} // namespace orbilune
