#include "fetes/clavier_grille.h"

#include <gtest/gtest.h>

using namespace orbilune;

namespace {

// April 2025 starts on a Tuesday (cell 2) and ends on a Wednesday (cell 31); March 2026 starts
// on a Sunday (cell 7) and ends on the grid's last cell, 37.
GrilleMois avril_2025()
{
    return grille_mois(2025, 4, {}, std::nullopt, decalage_fixe(60));
}
GrilleMois mars_2026()
{
    return grille_mois(2026, 3, {}, std::nullopt, decalage_fixe(60));
}

} // namespace

TEST(ClavierGrille, DepartSurAujourdhuiOuLePremier)
{
    const GrilleMois g = avril_2025();
    EXPECT_EQ(case_de_depart(g, 2025, 4, {20, 4, 2025}), 21);
    EXPECT_EQ(case_de_depart(g, 2025, 4, {20, 5, 2025}), 2); // another month
    EXPECT_EQ(case_de_depart(g, 2025, 4, {20, 4, 2024}), 2); // the same month of another year
}

TEST(ClavierGrille, PasDansLeMoisEtArretAuxBords)
{
    const GrilleMois avril = avril_2025(), mars = mars_2026();
    struct Cas {
        const GrilleMois& g;
        int depart, pas;
        std::optional<int> arrivee;
    };
    const Cas cas[] = {
        {avril, 2, 1, 3},             // the next day
        {avril, 2, 7, 9},             // the next week
        {avril, 9, -7, 2},            // the week before
        {avril, 2, -1, std::nullopt}, // before the 1st: nowhere
        {avril, 5, -7, std::nullopt}, // the first week upwards
        {avril, 31, 1, std::nullopt}, // past the 30th
        {avril, 27, 7, std::nullopt}, // the last week downwards: cell 34 is past the month
        {avril, 21, 0, std::nullopt},
        {mars, 36, 1, 37}, // the 31st, in the last cell
        {mars, 30, 7, 37},
        {mars, 37, 1, std::nullopt},
        {mars, 37, -7, 30},
        {mars, 7, -1, std::nullopt}, // before a 1st in the first row's last cell
    };
    for (const Cas& c : cas)
        EXPECT_EQ(case_voisine(c.g, c.depart, c.pas), c.arrivee) << c.depart << " " << c.pas;
}

// A year sheet of two columns of three cells (1-3, then 4-6), cell 5 hidden: Up and Down stop at
// their column's ends, Left and Right reach the same row of the next column, a hidden cell is
// stepped over, and nothing lies past the sheet's edges.
TEST(ClavierGrille, PasDansLesColonnesDUneAnnee)
{
    const std::vector<bool> visibles = {false, true, true, true, true, false, true};
    struct Cas {
        int depart, pas;
        std::optional<int> arrivee;
    };
    const Cas cas[] = {
        {1, 1, 2},
        {2, 1, 3},
        {3, 1, std::nullopt},
        {4, -1, std::nullopt},
        {4, 1, 6},
        {6, -1, 4},
        {1, 3, 4},
        {2, 3, std::nullopt},
        {4, -3, 1},
        {3, 3, 6},
        {6, 3, std::nullopt},
        {1, -3, std::nullopt},
        {1, 0, std::nullopt},
    };
    for (const auto& [depart, pas, arrivee] : cas)
        EXPECT_EQ(case_voisine_colonnes(visibles, 3, depart, pas), arrivee) << depart << " pas " << pas;
}
