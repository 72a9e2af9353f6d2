#include "fetes/clavier_grille.h"

namespace orbilune {

int case_de_depart(const GrilleMois& g, int annee, int mois, const Jma& aujourdhui)
{
    const int i = case_du_jour(g, aujourdhui.annee == annee && aujourdhui.mois == mois ? aujourdhui.jour : 1);
    return i >= 1 ? i : case_du_jour(g, 1);
}

std::optional<int> case_voisine(const GrilleMois& g, int depart, int pas)
{
    if (pas == 0)
        return std::nullopt;
    for (int i = depart + pas; i >= 1 && i <= 37; i += pas)
        if (g.cases[static_cast<std::size_t>(i)].visible)
            return i;
    return std::nullopt;
}

} // namespace orbilune
