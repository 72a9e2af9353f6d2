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
        {"pataphysique"}, {"pataphysique", "30/2/2001"}, {"pataphysique", "1/1"},
        {"pataphysique", "a/b/c"}, {"pataphysique", "1/1/2000", "x"},
    };
    for (const auto& l : lignes) {
        const auto r = lance_cli(l);
        EXPECT_EQ(r.statut, 2);
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_NE(r.erreurs.find("Usage"), std::string::npos);
    }
}
