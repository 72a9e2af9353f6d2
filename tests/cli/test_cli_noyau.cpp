#include "cli/cli_outils.h"

#include <gtest/gtest.h>

TEST(CliNoyau, Paques)
{
    auto r = lance_cli({"paques", "2025"});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, "Calendrier Grégorien\nPâques: Dimanche 20 avril\n");
    r = lance_cli({"paques", "324"});
    EXPECT_EQ(r.sortie, "Calendrier Julien\nPâques: Impossible à connaitre\n");
}

TEST(CliNoyau, JourJulien)
{
    EXPECT_EQ(lance_cli({"jour-julien", "2000", "1", "1"}).sortie, "2451544.5 Samedi\n");
    EXPECT_EQ(lance_cli({"jour-julien", "-4712", "1", "1.5"}).sortie, "0 Mardi\n");
    EXPECT_EQ(lance_cli({"jour-julien", "1582", "10", "15"}).sortie, "2299160.5 Vendredi\n");
}

TEST(CliNoyau, MauvaisArguments)
{
    const std::vector<std::vector<std::string>> lignes = {
        {"paques", "4001"},
        {"paques", "-1"},
        {"paques", "deux"},
        {"paques"},
        {"jour-julien", "2000", "13", "1"},
        {"jour-julien", "40000", "1", "1"},
        {"jour-julien", "2000", "1", "x"},
        {"inconnue"},
        {},
    };
    for (const auto& l : lignes) {
        const auto r = lance_cli(l);
        EXPECT_EQ(r.statut, 2);
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_NE(r.erreurs.find("Usage"), std::string::npos);
    }
    EXPECT_EQ(lance_cli({"aide"}).statut, 0);
}
