/*
 * Checks that pataphysique --annee-imprimee lists the pataphysical year starting on 8 September of
 * the given year, one line per day, and that a missing, out-of-range, non-numeric or extra year
 * exits with status 2 and an error naming the option.
 */
#include "cli/cli_outils.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(CliPataphysiqueImprimee, AnneeDepuisLe8Septembre)
{
    const auto r = lance_cli({"pataphysique", "--annee-imprimee", "2001"});
    EXPECT_EQ(r.statut, 0);
    // 367 newlines: the listing runs on to 9 September 2002, day 2 of year 130.
    EXPECT_EQ(std::count(r.sortie.begin(), r.sortie.end(), '\n'), 367);
    EXPECT_TRUE(r.sortie.starts_with("Di 1 Absolu 129 = 08/09/2001 : Nativité d'Alfred Jarry (Fête Suprême Première "
                                     "première).\n"));
    EXPECT_NE(r.sortie.find("\nLu 2 Absolu 130 = 09/09/2002 : "), std::string::npos);
}

TEST(CliPataphysiqueImprimee, MauvaisesAnnees)
{
    for (const std::vector<std::string>& l :
         std::vector<std::vector<std::string>>{{"pataphysique", "--annee-imprimee"},
                                               {"pataphysique", "--annee-imprimee", "4001"},
                                               {"pataphysique", "--annee-imprimee", "-1"},
                                               {"pataphysique", "--annee-imprimee", "deux"},
                                               {"pataphysique", "--annee-imprimee", "2000", "2001"}}) {
        const auto r = lance_cli(l);
        EXPECT_EQ(r.statut, 2);
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_NE(r.erreurs.find("--annee-imprimee"), std::string::npos);
    }
}
