/*
 * Chooses where keyboard focus starts in a month grid or a year sheet, and where each arrow step
 * moves it: the next shown cell along a fixed step, with hidden cells skipped, stopping at the
 * sheet's edges.
 */
#include "fetes/clavier_grille.h"

namespace orbilune {

int case_de_depart(const GrilleMois& g, int annee, int mois, const Jma& aujourdhui)
{
    // A result below 1 means the day has no cell, so the walk falls back to day 1's cell.
    const int i = case_du_jour(g, aujourdhui.annee == annee && aujourdhui.mois == mois ? aujourdhui.jour : 1);
    return i >= 1 ? i : case_du_jour(g, 1);
}

std::optional<int> case_voisine(const GrilleMois& g, int depart, int pas)
{
    if (pas == 0)
        return std::nullopt;
    // Cells run from 1 to 37. From cell 30 with a step of 7, cell 37 is tried and the walk then
    // ends.
    for (int i = depart + pas; i >= 1 && i <= 37; i += pas)
        if (g.cases[static_cast<std::size_t>(i)].visible)
            return i;
    return std::nullopt;
}

std::optional<int> case_voisine_colonnes(const std::vector<bool>& visibles, int par_colonne, int depart, int pas)
{
    if (pas == 0 || par_colonne < 1)
        return std::nullopt;
    const int n = static_cast<int>(visibles.size()) - 1;
    for (int i = depart + pas; i >= 1 && i <= n; i += pas) {
        // Up and Down stay in the column.
        if ((pas == 1 || pas == -1) && (i - 1) / par_colonne != (depart - 1) / par_colonne)
            return std::nullopt;
        if (visibles[static_cast<std::size_t>(i)])
            return i;
    }
    return std::nullopt;
}

} // namespace orbilune
