#include "fetes/feuille_annee_calendrier.h"

#include "calendars/annee_juive.h"
#include "calendars/annee_musulmane.h"
#include "calendars/islam.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune {

namespace {

// Every month title of the year window, 1 to `nombre`.
std::vector<std::string> titres_mois(int nombre, std::string_view (*nom)(int))
{
    std::vector<std::string> mois;
    for (int n = 1; n <= nombre; ++n)
        mois.emplace_back(nom(n));
    return mois;
}

// Every slot of the year window, in order: the slot's day number beside its date or feast, and
// whether the window shows it.
template <typename Case, std::size_t N> std::vector<CaseSource> cases_source(const std::array<Case, N>& cases)
{
    std::vector<CaseSource> source;
    for (std::size_t i = 1; i < N; ++i)
        source.push_back({std::to_string(cases[i].jour), cases[i].texte, cases[i].visible});
    return source;
}

} // namespace

std::optional<FeuilleAnnee> feuille_annee_imprimee(const AnneeImprimee& annee, DateCivile aujourdhui, double largeur,
                                                   double hauteur)
{
    if (annee.calendrier == CalendrierFeuille::musulman) {
        const AnneeMusulmane a = annee_musulmane(annee.annee, aujourdhui);
        return dispose_feuille(largeur, hauteur, titre_feuille_musulmane(std::to_string(annee.annee), a.annees),
                               titres_mois(12, nom_mois_musulman), cases_source(a.cases));
    }
    const auto a = annee_juive(annee.annee, aujourdhui);
    if (!a)
        return std::nullopt;
    return dispose_feuille(largeur, hauteur, titre_feuille_juive(std::to_string(annee.annee + 3760), a->annees),
                           titres_mois(13, nom_mois_juif), cases_source(a->cases));
}

} // namespace orbilune
