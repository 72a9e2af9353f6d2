/*
 * Runs the feries, fetes, ics, mois and semaine commands through lance_cli and checks the output
 * text. Each command is run with and without --departement, so the extra holidays of a department
 * show up only where that option is given. Good runs must exit with status 0. Bad argument lines
 * must exit with status 2, print nothing on standard output, and start their error text with a
 * given message.
 */
#include "cli_outils.h"

TEST(CliFeries, ListesEtCsv)
{
    // Department 57 adds Vendredi saint and Saint-Étienne to the mainland list; in 2025 Easter
    // Monday is 21 April, so Good Friday falls on 18 April.
    const auto moselle = lance_cli({"feries", "2025", "--departement", "57"});
    EXPECT_EQ(moselle.statut, 0);
    EXPECT_NE(moselle.sortie.find("Vendredi 18 Avril =  Vendredi saint\nLundi 21 Avril =  Lundi de Pâques\n"),
              std::string::npos);
    // ends_with proves Saint-Étienne, on 26 December, is the very last line of the year's list.
    EXPECT_TRUE(moselle.sortie.ends_with("Jeudi 25 Décembre =  Noël\nVendredi 26 Décembre =  Saint-Étienne\n"));
    // Mainland France without the option; a range starts each year with its line.
    const auto plage = lance_cli({"feries", "1946", "1947"});
    EXPECT_TRUE(plage.sortie.starts_with("Année 1946\nMardi 1 Janvier =  Jour de l'an\n")) << plage.sortie;
    EXPECT_EQ(plage.sortie.find("Mercredi 1 Mai 1946"), std::string::npos);
    EXPECT_NE(plage.sortie.find("Année 1947\n"), std::string::npos);
    EXPECT_NE(plage.sortie.find("Jeudi 1 Mai =  Fête du travail\n"), std::string::npos);
    // CSV output has a "date,nom" header, ISO dates and CRLF line ends; department 978 adds its
    // own 28 May holiday.
    const auto csv = lance_cli({"feries", "2018", "--csv", "--departement", "978"});
    EXPECT_TRUE(csv.sortie.starts_with("date,nom\r\n2018-01-01,Jour de l'an\r\n"));
    EXPECT_NE(csv.sortie.find("2018-05-28,Abolition de l'esclavage\r\n"), std::string::npos);
}

TEST(CliFeries, DepartementDansFetesEtIcs)
{
    // In fetes, the department's holiday joins the Jours fériés family and shows in the third CSV
    // column.
    const auto fetes = lance_cli({"fetes", "2025", "--jf", "--departement", "972", "--csv"});
    EXPECT_NE(fetes.sortie.find("2025-05-22,Abolition de l'esclavage,Jours fériés"), std::string::npos) << fetes.sortie;
    // --departement must leave lists without --jf untouched: the Catholic list is the same with or
    // without it.
    EXPECT_EQ(lance_cli({"fetes", "2025", "--catho", "--departement", "972"}).sortie,
              lance_cli({"fetes", "2025", "--catho"}).sortie);
    const auto ics = lance_cli({"ics", "2025", "--jf", "--departement", "67"});
    EXPECT_NE(ics.sortie.find("SUMMARY:Saint-Étienne"), std::string::npos);
    // Grid lines are tab-separated: cell number, text, colour. April 2025 starts on a Tuesday, so
    // 18 April sits in cell 19. With department 68 that cell is red and names the feast; without
    // it, the cell shows the bare day number in white.
    const auto mois = lance_cli({"mois", "2025", "4", "--departement", "68"});
    EXPECT_NE(mois.sortie.find("19\t Vendredi saint\trouge\t"), std::string::npos) << mois.sortie;
    EXPECT_NE(lance_cli({"mois", "2025", "4"}).sortie.find("19\t18\tblanc\t"), std::string::npos);
}

TEST(CliSemaine, Semaines)
{
    struct Cas {
        const char* date;
        const char* texte;
    };
    // Weeks follow ISO 8601, and both date forms are accepted. Late December can belong to week 1
    // of the next year, and early January to week 53 of the year before.
    const Cas cas[] = {
        {"2025-04-16", "Semaine 16 de 2025, du lundi 14 avril au dimanche 20 avril 2025.\n"},
        {"29/12/2025", "Semaine 1 de 2026, du lundi 29 décembre 2025 au dimanche 4 janvier 2026.\n"},
        {"1/1/2021", "Semaine 53 de 2020, du lundi 28 décembre 2020 au dimanche 3 janvier 2021.\n"},
        {"1583-01-03", "Semaine 1 de 1583, du lundi 3 janvier au dimanche 9 janvier 1583.\n"},
    };
    for (const auto& c : cas) {
        const auto r = lance_cli({"semaine", c.date});
        EXPECT_EQ(r.statut, 0) << c.date;
        EXPECT_EQ(r.sortie, c.texte);
    }
}

TEST(CliFeries, MauvaisArguments)
{
    struct Cas {
        std::vector<std::string> ligne;
        const char* message;
    };
    // Department 20 is refused because only 2A and 2B exist. 987 lies outside 971 to 978. --jf is
    // an option of fetes, not of feries. Dates before 1583 are refused for semaine.
    const Cas cas[] = {
        {{"feries", "2025", "--departement", "20"}, "Département inconnu : « 20 » (01 à 95, 2A, 2B, 971 à 978).\n"},
        {{"feries", "2025", "--departement", "987"}, "Département inconnu : « 987 » (01 à 95, 2A, 2B, 971 à 978).\n"},
        {{"feries", "2025", "--departement"}, "Valeur manquante après « --departement ».\n"},
        {{"feries", "2025", "--departement", "57", "--departement", "57"}, "Option répétée : « --departement ».\n"},
        {{"feries", "2025", "--csv", "--csv"}, "Option répétée : « --csv ».\n"},
        {{"feries", "2025", "--jf"}, "Option inconnue : « --jf ».\n"},
        {{"fetes", "2025", "--departement", "2C"}, "Département inconnu : « 2C » (01 à 95, 2A, 2B, 971 à 978).\n"},
        {{"semaine", "1582-12-31"},
         "Les semaines se comptent à partir de 1583, sur le calendrier grégorien : « 1582-12-31 ».\n"},
        {{"semaine", "2025-02-30"}, "Date invalide : « 2025-02-30 » (J/M/A ou AAAA-MM-JJ).\n"},
        {{"semaine"}, "Il faut une date.\n"},
    };
    for (const auto& c : cas) {
        const auto r = lance_cli(c.ligne);
        EXPECT_EQ(r.statut, 2) << c.message;
        EXPECT_TRUE(r.erreurs.starts_with(c.message)) << r.erreurs;
        EXPECT_TRUE(r.sortie.empty());
    }
}
