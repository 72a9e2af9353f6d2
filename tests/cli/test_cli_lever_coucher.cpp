/*
 * Checks the --soleil cells of the mois grid: sunrise and sunset for a latitude, longitude and
 * hour offset, and the polar text. It also checks that missing, misplaced or malformed solar
 * options exit with status 2, print nothing on standard output and write an error.
 */
#include "cli_outils.h"

#include <gtest/gtest.h>

TEST(CliLeverCoucher, GrilleDuMois)
{
    const auto r = lance_cli({"mois", "2023", "8", "--soleil", "--lat", "48.85", "--lon", "-2.35", "--decalage", "2"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    // August 2023 starts on a Tuesday: the 15th is in cell 16.
    EXPECT_NE(r.sortie.find("\n16\t(15)   Soleil    | 06:43 - 21:07\tcyan\t"), std::string::npos) << r.sortie;
    const auto polaire = lance_cli({"mois", "2025", "6", "--lat", "70", "--soleil", "--decalage", "1", "--lon", "-25"});
    ASSERT_EQ(polaire.statut, 0) << polaire.erreurs;
    EXPECT_NE(polaire.sortie.find("\t(21)Ne se couche pas\tcyan\t"), std::string::npos);
}

TEST(CliLeverCoucher, MauvaisArguments)
{
    // Refused lines: --soleil with no place, a missing --lon, place options without --soleil, a
    // non-numeric latitude, a decimal comma in the offset, an offset with no value, and --saints
    // together with --soleil.
    const std::vector<std::vector<std::string>> mauvais = {
        {"mois", "2023", "8", "--soleil"},
        {"mois", "2023", "8", "--soleil", "--lat", "48.85", "--decalage", "2"},
        {"mois", "2023", "8", "--lat", "48.85", "--lon", "-2.35", "--decalage", "2"},
        {"mois", "2023", "8", "--soleil", "--lat", "nord", "--lon", "-2.35", "--decalage", "2"},
        {"mois", "2023", "8", "--soleil", "--lat", "48.85", "--lon", "-2.35", "--decalage", "2,51"},
        {"mois", "2023", "8", "--soleil", "--lat", "48.85", "--lon", "-2.35", "--decalage"},
        {"mois", "2023", "8", "--soleil", "--saints", "--lat", "48.85", "--lon", "-2.35", "--decalage", "2"},
    };
    for (const auto& ligne : mauvais) {
        const auto r = lance_cli(ligne);
        // ligne.back() only labels which case failed.
        EXPECT_EQ(r.statut, 2) << ligne.back();
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_FALSE(r.erreurs.empty());
    }
}
