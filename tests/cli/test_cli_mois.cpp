#include "cli_outils.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(CliIcs, CalendrierDeLAnnee)
{
    setenv("ORBILUNE_MAINTENANT", "2025-01-01T10:00:00", 1);
    const auto r = lance_cli({"ics", "2025", "--toutes"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_NE(r.sortie.find("\r\nSUMMARY:Pâques (Catho)\r\nCATEGORIES:Fêtes catholiques\r\n"), std::string::npos);
    EXPECT_NE(r.sortie.find("\r\nSUMMARY:Pâques (Ortho)\r\nCATEGORIES:Fêtes orthodoxes\r\n"), std::string::npos);
    EXPECT_NE(r.sortie.find("\r\nCATEGORIES:Fêtes musulmanes\r\n"), std::string::npos);
    // Without options, the families of a first start: no Muslim feasts.
    EXPECT_EQ(lance_cli({"ics", "2025"}).sortie.find("Fêtes musulmanes"), std::string::npos);
}

TEST(CliIcs, MauvaisArguments)
{
    for (const auto& ligne : std::vector<std::vector<std::string>>{
             {"ics"}, {"ics", "4001"}, {"ics", "deux"}, {"ics", "2025", "--saints"}, {"ics", "2025", "--tout"}}) {
        const auto r = lance_cli(ligne);
        EXPECT_EQ(r.statut, 2) << ligne.size();
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_NE(r.erreurs.find("Usage : orbilune-cli ics ANNEE"), std::string::npos) << r.erreurs;
    }
}

TEST(CliMois, NouvelleLuneDuMois)
{
    // The last line names the month's first new moon on the computer's clock (Paris here, whose
    // clock kept the local mean time, 9 min 21 s ahead of UT, before 1891).
    const struct {
        const char* annee;
        const char* mois;
        const char* ligne;
    } cas[] = {
        {"2000", "5", "La Nouvelle Lune a lieu le 04/05/2000 à 06:12:01\n"},
        {"1450", "1", "La Nouvelle Lune a lieu le 14/01/1450 à 00:26:30\n"},
        {"1500", "2", "La Nouvelle Lune a lieu le 29/02/1500 à 06:32:23\n"},
    };
    for (const auto& c : cas) {
        const auto r = lance_cli({"mois", c.annee, c.mois});
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        const auto fin = r.sortie.rfind('\n', r.sortie.size() - 2);
        EXPECT_EQ(r.sortie.substr(fin + 1), c.ligne);
    }
}
