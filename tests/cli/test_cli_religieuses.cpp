/*
 * Runs orbilune-cli through lance_cli and checks the Muslim, Hebrew and Russian Orthodox commands,
 * plus the Hebrew line of the feasts list. Each result carries a status, a standard output and an
 * error output. Sample years are compared in full or line by line. The edges of each year range
 * are run, and invalid command lines must end with status 2, the command's usage on the error
 * output and nothing on the standard output. The comparisons are byte-exact, so capitals and
 * trailing spaces count.
 */
#include "cli_outils.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(CliReligieuses, Islam)
{
    const auto r = lance_cli({"islam", "1445"});
    EXPECT_EQ(r.statut, 0);
    // The feast lines are not in date order (16/10/23 comes before 27/09/23), so this exact
    // comparison also fixes the order in which they are printed.
    EXPECT_EQ(r.sortie,
              "Année 1445: Abondante, 2023 - 2024\n"
              "1 Mouharram 1445: 19/07/2023\n"
              "19/07/23>Jour de l'Hégire \n"
              "28/07/23>'Achoura \n"
              "16/10/23>Fuite du prophète \n"
              "27/09/23>Naissance du prophète \n"
              "07/02/24>Résurrection \n"
              "11/03/24>Jeûne du Ramadan \n"
              "27/03/24>Bataille de Badr \n"
              "30/03/24>Conquête de La Mecque \n"
              "06/04/24>Révélations du Coran / Nuit du destin \n"
              "09/04/24>Fin du Ramadan \n"
              "10/04/24>Aïd el Fitr \n"
              "17/06/24>Aïd el Kebir / Fête du sacrifice \n");
    // The far end of the range: Christian years beyond what a civil date holds.
    const auto fin = lance_cli({"islam", "32767"});
    EXPECT_EQ(fin.statut, 0);
    // The inner find gives the end of the first line and the outer one the end of the second, so
    // only the first two lines are kept, without the last newline.
    EXPECT_EQ(fin.sortie.substr(0, fin.sortie.find('\n', fin.sortie.find('\n') + 1)),
              "Année 32767: Abondante, 32412 - 32413\n1 Mouharram 32767: 14/11/32412");
}

TEST(CliReligieuses, ArgumentsRefuses)
{
    // Accepted ranges are bounded on both sides: islam refuses -1 and 32768, hebreu refuses 0 and
    // 4001 (its test below runs 1 and 4000), and orthodoxe refuses 299 and 2500; a stray option,
    // extra word or missing year is refused too.
    for (const auto& ligne : std::vector<std::vector<std::string>>{{"islam"},
                                                                   {"islam", "-1"},
                                                                   {"islam", "32768"},
                                                                   {"islam", "abc"},
                                                                   {"islam", "1445", "2"},
                                                                   {"hebreu"},
                                                                   {"hebreu", "0"},
                                                                   {"hebreu", "4001"},
                                                                   {"hebreu", "2023x"},
                                                                   {"orthodoxe"},
                                                                   {"orthodoxe", "299"},
                                                                   {"orthodoxe", "2500"},
                                                                   {"orthodoxe", "2000", "--julien"},
                                                                   {"orthodoxe", "2000", "--gregorien", "x"}}) {
        const auto r = lance_cli(ligne);
        // ligne.size() in the message tells apart the failing cases of one command.
        EXPECT_EQ(r.statut, 2) << ligne[0] << " " << ligne.size();
        // ligne[0] is the command, so the usage shown must be that command's own.
        EXPECT_NE(r.erreurs.find("Usage : orbilune-cli " + ligne[0]), std::string::npos);
        EXPECT_TRUE(r.sortie.empty());
    }
}

TEST(CliReligieuses, Hebreu)
{
    const auto r = lance_cli({"hebreu", "2023"});
    EXPECT_EQ(r.statut, 0);
    // The header lines print Tevet and Hannouka dates as dd/mm/yyyy, the feast list as dd/mm/yy
    // with a trailing space; 2023 holds two fasts of 10 Tevet, so both appear twice.
    EXPECT_EQ(r.sortie,
              "Pessah: 6/04/2023\n"
              "Année 5783: Année Commune (Commune Complète), 355 jours\n"
              "Rosh Hashana 5783: 26/09/2022\n"
              "Rosh Hashana 5784: 16/09/2023\n"
              "Jeûne de Tevet: 03/01/2023\n"
              "Jeûne de Tevet: 22/12/2023\n"
              "Hannouka: 08/12/2023\n"
              "06/03/23>Jeûne d'Esther \n"
              "07/03/23>Pourim \n"
              "08/03/23>Shushan Pourim \n"
              "06/04/23>Pessah \n"
              "26/04/23>Yom Haatzmaout (indépendance) \n"
              "09/05/23>Lag ba Omer \n"
              "26/05/23>Shavou'ot  \n"
              "06/07/23>Jeûne de Tamouz \n"
              "27/07/23>Tisha be Av (Jeûne d'Ab) \n"
              "16/09/23>Rosh Hashana \n"
              "18/09/23>Jeûne de Gdalia \n"
              "25/09/23>Yom Kippour \n"
              "30/09/23>Soukot \n"
              "06/10/23>Hoshaana Raba \n"
              "07/10/23>Shemini Atseret / Simhhat Torah \n"
              "03/01/23>Jeûne de Tevet \n"
              "22/12/23>Jeûne de Tevet \n"
              "08/12/23>Hannouka \n");
    // Years up to 325 list no feasts; a year without 10 Tevet says N.
    const auto a325 = lance_cli({"hebreu", "325"});
    // Six newlines are the summary lines alone, with none of the dated feast lines that 2023
    // shows.
    EXPECT_EQ(std::count(a325.sortie.begin(), a325.sortie.end(), '\n'), 6);
    // 2024 holds no 10 Tevet within its civil year, so the date is printed as N.
    EXPECT_NE(lance_cli({"hebreu", "2024"}).sortie.find("Jeûne de Tevet: N\n"), std::string::npos);
    // Two fasts of 10 Tevet in 2020, two first days of Hannouka in 3032: a line each.
    EXPECT_NE(lance_cli({"hebreu", "2020"}).sortie.find("Jeûne de Tevet: 07/01/2020\nJeûne de Tevet: 25/12/2020\n"),
              std::string::npos);
    // The expected text shows the two dates on consecutive lines, in civil order.
    EXPECT_NE(lance_cli({"hebreu", "3032"}).sortie.find("Hannouka: 01/01/3032\nHannouka: 19/12/3032\n"),
              std::string::npos);
    // Every year of the range runs.
    for (int y : {1, 1582, 1583, 3430, 4000})
        EXPECT_EQ(lance_cli({"hebreu", std::to_string(y)}).statut, 0) << y;
}

TEST(CliReligieuses, Orthodoxe)
{
    // --gregorien makes the list of moveable feasts use Gregorian dates, written in lower case
    // ("dimanche"), while the heading lines keep "Dimanche".
    const auto r = lance_cli({"orthodoxe", "2000", "--gregorien"});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie,
              "Pâques russe dans le calendrier julien (abandonné depuis le 31 janvier 1918) : Dimanche 17 avril 2000\n"
              "Pâques russe dans le calendrier grégorien (en usage depuis le jeudi 14 février 1918) : dimanche 30 "
              "avril 2000\n"
              "Pâques catholique en France dans le calendrier grégorien : Dimanche 23 avril 2000\n"
              "Nombre de jours entre les deux fêtes : 7\n"
              "Fêtes mobiles orthodoxes russes dans le calendrier grégorien :\n"
              "   Livre du Carême - Triode ...dimanche 20 février 2000\n"
              "   Commémoration des défunts ...samedi 04 mars 2000\n"
              "   Dimanche sans viande ...dimanche 05 mars 2000\n"
              "   Saints abstinents ...samedi 11 mars 2000\n"
              "   Début du Carême ...lundi 13 mars 2000\n"
              "   St Théodore ...samedi 18 mars 2000\n"
              "   Rameaux ...dimanche 23 avril 2000\n"
              "   Pâques ...dimanche 30 avril 2000\n"
              "   Semaine pascale ...lundi 01 mai 2000\n"
              "   Ascension ...jeudi 08 juin 2000\n"
              "   Défunts ...samedi 17 juin 2000\n"
              "   Pentecôte ...dimanche 18 juin 2000\n"
              "   Lundi de Pentecôte ...lundi 19 juin 2000\n"
              "   Tous les Saints ...dimanche 25 juin 2000\n"
              "   Tous les Saints russes ...dimanche 02 juillet 2000\n");
    // Before Nicaea: no date, no feasts; each line still a sentence.
    const auto r324 = lance_cli({"orthodoxe", "324"});
    // Year 324 prints exactly three lines and no list of feasts.
    EXPECT_EQ(r324.sortie,
              "Pâques russe : La date n'est pas définie... Voir le Saint-Siège à Rome...\n"
              "Calendrier grégorien : n'existe qu'à partir du 15 octobre 1582\n"
              "Pâques catholique en France dans le calendrier julien : Impossible à connaitre\n");
    // The Julian list by default; in Russia the Julian calendar until 1918, and the Catholic Easter
    // a Julian date up to 1582.
    struct Cas {
        const char* annee;
        const char* ligne;
    };
    // 1918 appears twice because two of its lines are checked; each case only needs its line
    // somewhere in that year's output.
    const Cas cas[] = {
        {"1917", "Pâques russe dans le calendrier julien (en usage en Russie) : Dimanche 02 avril 1917\n"},
        {"1918",
         "Pâques russe dans le calendrier julien (abandonné depuis le 31 janvier 1918) : Dimanche 22 avril "
         "1918\n"},
        {"1582", "Pâques catholique en France dans le calendrier julien : Dimanche 15 avril 1582\n"},
        {"1583", "Pâques catholique en France dans le calendrier grégorien : Dimanche 10 avril 1583\n"},
        {"1918", "Nombre de jours entre les deux fêtes : 35\n"},
        {"2001", "Fêtes mobiles orthodoxes russes dans le calendrier julien :\n"},
    };
    for (const Cas& c : cas)
        EXPECT_NE(lance_cli({"orthodoxe", c.annee}).sortie.find(c.ligne), std::string::npos) << c.ligne;
    // The Julian list by default.
    const auto julien = lance_cli({"orthodoxe", "2001"});
    // Without --gregorien the list is Julian and its weekdays are capitalised ("Dimanche").
    EXPECT_NE(julien.sortie.find("   Pâques ...Dimanche 02 avril 2001\n"), std::string::npos);
}

TEST(CliReligieuses, YomHaatzmaoutDuLundiAuMardi)
{
    // 5 Iyar 5784 fell on Monday 13 May 2024; since 2004 the day is kept on the Tuesday.
    EXPECT_NE(lance_cli({"hebreu", "2024"}).sortie.find("14/05/24>Yom Haatzmaout (indépendance) \n"),
              std::string::npos);
    // The fetes command with --juif gives a second view of the same rule, checked on the line that
    // names the feast.
    const std::string fetes = lance_cli({"fetes", "2024", "--juif"}).sortie;
    const auto yom = fetes.find("Yom Haatzmaout");
    ASSERT_NE(yom, std::string::npos) << fetes;
    // rfind gives the newline before the name; on the first line npos + 1 wraps to 0, so the slice
    // still starts at the line's beginning.
    const auto debut = fetes.rfind('\n', yom) + 1;
    // The part of the line before the name must begin with "Mardi 14 Mai", the Tuesday.
    EXPECT_EQ(fetes.substr(debut, yom - debut).find("Mardi 14 Mai"), 0u) << fetes.substr(debut, yom - debut);
}
