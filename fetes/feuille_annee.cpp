#include "fetes/feuille_annee.h"

namespace orbilune {

namespace {

// Where the hidden templates of the month titles and of the day lines stand.
constexpr double mois_gauche = -225, mois_haut = 1095, mois_hauteur = 195;
constexpr double jours_haut = 1395;
constexpr double titre_haut = 390, titre_hauteur = 420;
constexpr double marge_separateurs = 1200;

} // namespace

FeuilleAnnee dispose_feuille(double largeur, double hauteur, const std::string& titre,
                             const std::vector<std::string>& mois, const std::vector<CaseSource>& cases)
{
    FeuilleAnnee f;
    f.titre = {0, titre_haut, largeur, titre_hauteur, titre, true};
    f.separateur_haut = marge_separateurs;
    f.separateur_bas = hauteur - marge_separateurs;

    const double colonne = largeur / static_cast<double>(mois.size() + 1);
    double gauche = mois_gauche;
    for (const std::string& m : mois) {
        gauche += colonne;
        f.mois.push_back({gauche, mois_haut, colonne, mois_hauteur, m, true});
        f.separateurs.push_back(gauche);
    }

    // Each slot numbered 1 opens the next month's column; the others go one line lower. The
    // first column stands under the first month's title.
    const double ligne = hauteur / 40;
    double x = f.mois.empty() ? mois_gauche : f.mois.front().gauche - colonne;
    double y = jours_haut;
    for (const CaseSource& c : cases) {
        if (c.numero == "1" || f.jours.empty()) {
            x += colonne;
            y = jours_haut;
        } else if (!f.jours.empty()) {
            y += ligne;
        }
        f.jours.push_back({x, y, colonne, ligne, " " + c.numero + " " + c.texte, c.visible});
    }
    return f;
}

std::string titre_feuille_juive(const std::string& annee, const std::string& annees_gregoriennes)
{
    return "Calendrier Juif: An " + annee + "  =  " + annees_gregoriennes;
}

std::string titre_feuille_musulmane(const std::string& annee, const std::string& annees_gregoriennes)
{
    return "Calendrier Musulman: An " + annee + "  =  " + annees_gregoriennes;
}

} // namespace orbilune
