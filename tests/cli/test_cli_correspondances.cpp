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

TEST(CliCorrespondances, UnInstantNommeLeJourQuiLeContient)
{
    // A Julian day with a fraction gives the lines of the civil day that holds that instant (the
    // midnight n + 0.5 begins the next day): the same as that date typed in, Julian day apart.
    const auto sans_jour_julien = [](std::string texte) {
        const auto d = texte.find("Jour julien: ");
        return d == std::string::npos ? texte : texte.erase(d, texte.find('\n', d) - d);
    };
    const std::pair<const char*, const char*> cas[] = {
        {"2458178.4999", "2018-02-28"}, {"2458178.5", "2018-03-01"},  {"2451544.49", "1999-12-31"},
        {"2451544.5", "2000-01-01"},    {"2460370.25", "2024-02-29"}, {"2460370.5", "2024-03-01"},
    };
    for (const auto& [jj, date] : cas) {
        const auto r = lance_cli({"correspondances", "--jj", jj});
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        EXPECT_EQ(sans_jour_julien(r.sortie), sans_jour_julien(lance_cli({"correspondances", "--date", date}).sortie))
            << jj;
        const std::string csv = lance_cli({"correspondances", "--jj", jj, "--csv"}).sortie;
        EXPECT_EQ(csv.substr(csv.find('\n') + 1, 11), std::string(date) + ",") << jj;
    }
}
