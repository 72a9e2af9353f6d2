#include "cli_outils.h"

#include <gtest/gtest.h>

TEST(CliReligieuses, Islam)
{
    const auto r = lance_cli({"islam", "1445"});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie,
              "Année 1445: Abondante, 2023 - 2024\n"
              "1 Mouharram 1445: 19/07/2023\n"
              "19/07/23>Jour de l'Hégire \n"
              "28/07/23>'Achoura \n"
              "16/10/23>Fuite du prophète \n"
              "27/09/23>Naissance du prophète \n"
              "07/02/24>Résurection \n"
              "11/03/24>Jeûne du Ramadan \n"
              "27/03/24>bataille de Badr \n"
              "30/03/24>Conquète de la Meque \n"
              "06/04/24>Révélations du Coran / Nuit du destin \n"
              "09/04/24>Fin du Ramadan \n"
              "10/04/24>Aïd el Fitr \n"
              "17/06/24>Aïd el Kebir / Fête du sacrifice \n");
    // The far end of the range: Christian years beyond what a civil date holds.
    const auto fin = lance_cli({"islam", "32767"});
    EXPECT_EQ(fin.statut, 0);
    EXPECT_EQ(fin.sortie.substr(0, fin.sortie.find('\n', fin.sortie.find('\n') + 1)),
              "Année 32767: Abondante, 32412 - 32413\n1 Mouharram 32767: 14/11/32412");
}

TEST(CliReligieuses, ArgumentsRefuses)
{
    for (const auto& ligne : std::vector<std::vector<std::string>>{
             {"islam"}, {"islam", "-1"}, {"islam", "32768"}, {"islam", "abc"}, {"islam", "1445", "2"}}) {
        const auto r = lance_cli(ligne);
        EXPECT_EQ(r.statut, 2) << ligne.size();
        EXPECT_NE(r.erreurs.find("Usage : orbilune-cli islam"), std::string::npos);
        EXPECT_TRUE(r.sortie.empty());
    }
}
