#include "fetes/clavier_grille.h"

#include <gtest/gtest.h>

using namespace orbilune;

namespace {

// April 2025 starts on a Tuesday (cell 2) and ends on a Wednesday (cell 31).
GrilleMois avril_2025()
{
    return grille_mois(2025, 4, {}, std::nullopt, decalage_fixe(60));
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
    const GrilleMois g = avril_2025();
    struct Cas {
        int depart, pas;
        std::optional<int> arrivee;
    };
    const Cas cas[] = {
        {2, 1, 3},             // the next day
        {2, 7, 9},             // the next week
        {9, -7, 2},            // the week before
        {2, -1, std::nullopt}, // before the 1st: nowhere
        {5, -7, std::nullopt}, // the first week upwards
        {31, 1, std::nullopt}, // past the 30th
        {27, 7, std::nullopt}, // the last week downwards: cell 34 is past the month
        {21, 0, std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(case_voisine(g, c.depart, c.pas), c.arrivee) << c.depart << " " << c.pas;
}
