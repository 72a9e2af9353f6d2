#include "cli/cli_outils.h"

#include <gtest/gtest.h>

TEST(CliCorrespondances, Pataphysique)
{
    auto r = lance_cli({"pataphysique", "13/7/2023"});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, "29 Gidouille 150\nSS\\Hu\\29\\hunyadi gras - Nom d'Ubu\n  Fête Suprême Seconde\n");
    r = lance_cli({"pataphysique", "8/9/1873"});
    EXPECT_EQ(r.sortie, "1 Absolu 1\nSPp\\Di\\1\\Nativité d'Alfred Jarry\nFête Suprême Première première\n");
}

TEST(CliCorrespondances, MauvaisArguments)
{
    const std::vector<std::vector<std::string>> lignes = {
        {"pataphysique"},          {"pataphysique", "30/2/2001"},     {"pataphysique", "1/1"},
        {"pataphysique", "a/b/c"}, {"pataphysique", "1/1/2000", "x"},
    };
    for (const auto& l : lignes) {
        const auto r = lance_cli(l);
        EXPECT_EQ(r.statut, 2);
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_NE(r.erreurs.find("Usage"), std::string::npos);
    }
}

TEST(CliCorrespondances, HorsDesLimites)
{
    // A day whose date does not fit 16 bits in every calendar is refused, with the window's message.
    const std::vector<std::vector<std::string>> refuses = {
        {"correspondances", "--jj", "20000000"},
        {"correspondances", "--jj", "1e300"},
        {"correspondances", "--date", "1/1/32000"},
        {"correspondances", "--date", "1/1/32000", "--calendrier", "22"},
    };
    for (const auto& l : refuses) {
        const auto r = lance_cli(l);
        EXPECT_EQ(r.statut, 2) << l[2];
        EXPECT_TRUE(r.sortie.empty()) << l[2];
        EXPECT_EQ(r.erreurs.rfind("Cette date est hors des limites des calendriers.\n", 0), 0u) << r.erreurs;
    }
    // A far day that fits still converts.
    const auto r = lance_cli({"correspondances", "--jj", "11683492"});
    EXPECT_EQ(r.statut, 0);
    EXPECT_NE(r.sortie.find("Islamique I\t :  "), std::string::npos);
    EXPECT_NE(r.sortie.find("Jour julien: 11683492\n"), std::string::npos) << r.sortie;
}
