// Ranges of years and of days, CSV output, and the calendar that would be empty.
#include "cli/cli_outils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using orbilune::cli::Arguments;

namespace {

// Counts non-overlapping matches: after a match the search resumes past it, so "aa" is counted
// once in "aaa".
std::size_t compte(const std::string& texte, const std::string& motif)
{
    std::size_t n = 0;
    for (std::size_t p = 0; (p = texte.find(motif, p)) != std::string::npos; p += motif.size())
        ++n;
    return n;
}

} // namespace

TEST(CliPlages, UneListePourPlusieursAnnees)
{
    // A range of fetes is each year's own output, with an "Année N" line put before it.
    const auto r = lance_cli({"fetes", "2025", "2026", "--catho"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie,
              "Année 2025\n" + lance_cli({"fetes", "2025", "--catho"}).sortie + "Année 2026\n"
                  + lance_cli({"fetes", "2026", "--catho"}).sortie);
    // hebreu ranges have no year headers; the yearly outputs are separated by one blank line
    // instead.
    const auto h = lance_cli({"hebreu", "2023", "2024"});
    ASSERT_EQ(h.statut, 0) << h.erreurs;
    EXPECT_EQ(h.sortie, lance_cli({"hebreu", "2023"}).sortie + "\n" + lance_cli({"hebreu", "2024"}).sortie);
    // A range of one year is that year.
    EXPECT_EQ(lance_cli({"hebreu", "2023", "2023"}).sortie, lance_cli({"hebreu", "2023"}).sortie);
    EXPECT_EQ(lance_cli({"fetes", "2023", "2023"}).sortie, lance_cli({"fetes", "2023"}).sortie);
}

TEST(CliPlages, UnBlocParJour)
{
    // Julian days and dates, in the Gregorian calendar or another: each day as it comes alone.
    const std::pair<Arguments, std::vector<Arguments>> cas[] = {
        {{"correspondances", "--jj", "2460000", "2460002"},
         {{"correspondances", "--jj", "2460000"},
          {"correspondances", "--jj", "2460001"},
          {"correspondances", "--jj", "2460002"}}},
        {{"correspondances", "--jj", "-0.5", "1.4"},
         {{"correspondances", "--jj", "-0.5"}, {"correspondances", "--jj", "0.5"}}},
        {{"correspondances", "--date", "2024-02-28", "1/3/2024"},
         {{"correspondances", "--date", "28/2/2024"},
          {"correspondances", "--date", "29/2/2024"},
          {"correspondances", "--date", "1/3/2024"}}},
        {{"correspondances", "--date", "29/12/1446", "2/1/1447", "--calendrier", "22"},
         {{"correspondances", "--date", "29/12/1446", "--calendrier", "22"},
          {"correspondances", "--date", "1/1/1447", "--calendrier", "22"},
          {"correspondances", "--date", "2/1/1447", "--calendrier", "22"}}},
    };
    // Each range must equal its days run one by one. Julian days step by 1 from the start, so −0.5
    // to 1.4 stops at 0.5. The 2024 date range includes 29 February. For calendar 22, the range
    // from 29/12/1446 goes straight to 1/1/1447.
    for (const auto& [plage, jours] : cas) {
        const auto r = lance_cli(plage);
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        std::string attendu;
        for (const auto& j : jours)
            attendu += (attendu.empty() ? "" : "\n") + lance_cli(j).sortie;
        EXPECT_EQ(r.sortie, attendu) << plage[2];
    }
}

TEST(CliPlages, PlagesRefusees)
{
    const std::pair<Arguments, std::string> cas[] = {
        {{"fetes", "2026", "2025"}, "La plage finit avant de commencer"},
        {{"ics", "2025", "4001"}, "Année invalide : « 4001 »"},
        {{"hebreu", "0", "5"}, "Année invalide : « 0 »"},
        {{"correspondances", "--jj", "10", "9"}, "La plage finit avant de commencer"},
        {{"correspondances", "--date", "2/1/2025", "1/1/2025"}, "La plage finit avant de commencer"},
        {{"correspondances", "--jj", "0", "1e300"}, "Plage trop longue"},
        {{"correspondances", "--jj", "-1e300", "1e300"}, "hors des limites des calendriers"},
        {{"correspondances", "--jj", "11683400", "11683600"}, "hors des limites des calendriers"},
        {{"correspondances", "--date", "1/1/2025", "30/2/x"}, "Date invalide : « 30/2/x »"},
        {{"correspondances", "--jj", "0", "--jj", "1"}, "Option répétée"},
        {{"fetes", "2025", "--csv", "--csv"}, "Option répétée"},
        {{"ics", "2025", "--csv"}, "Option inconnue : « --csv »"},
    };
    // Each refusal exits with status 2, prints nothing on standard output, and contains its
    // message in the error text. Cases: a reversed range, a bad year at either end, a range too
    // long, Julian days beyond the calendars, a bad end date, a repeated option, and --csv given
    // to ics.
    for (const auto& [ligne, message] : cas) {
        const auto r = lance_cli(ligne);
        EXPECT_EQ(r.statut, 2) << message;
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_NE(r.erreurs.find(message), std::string::npos) << r.erreurs;
    }
}

TEST(CliPlages, FetesEnCsv)
{
    const auto r = lance_cli({"fetes", "2025", "--toutes", "--csv"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_TRUE(r.sortie.starts_with("date,nom,famille\r\n2025-01-01,Jour de l'an,Jours fériés et événements en "
                                     "France\r\n"));
    // Catholic and Orthodox Easter fall on one day in 2025: two lines, told apart by their family.
    EXPECT_NE(r.sortie.find("\r\n2025-04-20,Pâques,Fêtes catholiques\r\n"), std::string::npos);
    EXPECT_NE(r.sortie.find("\r\n2025-04-20,Pâques,Fêtes orthodoxes\r\n"), std::string::npos);
    // One line per feast of the list, plus the header; every line ends in CRLF.
    const std::string liste = lance_cli({"fetes", "2025", "--toutes"}).sortie;
    // The plain list puts several feasts of one day on a single line joined by " +   ", so each
    // joiner counts as one more feast.
    const std::size_t fetes = compte(liste, "\n") + compte(liste, " +   ");
    EXPECT_EQ(compte(r.sortie, "\r\n"), fetes + 1);
    // Every newline must belong to a CRLF pair.
    EXPECT_EQ(compte(r.sortie, "\n"), compte(r.sortie, "\r\n"));
    // Before the reform the list's Julian dates become Gregorian, as ISO 8601 wants.
    EXPECT_NE(lance_cli({"fetes", "1000", "--csv"}).sortie.find("\r\n1000-12-31,Noël,"), std::string::npos);
    // A range: one header, then the years one after the other.
    const auto p = lance_cli({"fetes", "2025", "2026", "--csv", "--jf"});
    // A CSV range writes its header only once.
    EXPECT_EQ(compte(p.sortie, "date,nom,famille"), 1u);
    EXPECT_NE(p.sortie.find("\r\n2026-12-25,Noël,"), std::string::npos);
}

TEST(CliPlages, CorrespondancesEnCsv)
{
    const auto r = lance_cli({"correspondances", "--date", "2025-09-08", "2025-09-09", "--csv"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_TRUE(r.sortie.starts_with("date,texte,calendrier\r\n2025-09-08,25 Tybi 2774 (25/5/2774),Egyptien\r\n"));
    EXPECT_NE(r.sortie.find("\r\n2025-09-09,9 Septembre 2025 (9/9/2025),Grégorien\r\n"), std::string::npos);
    // One header plus 22 calendar lines for each of the two days.
    EXPECT_EQ(compte(r.sortie, "\r\n"), 1u + 2 * 22);
    // Before year 1, ISO 8601 counts a year 0 and signs the years before it, as the Gregorian line does.
    const auto ancien = lance_cli({"correspondances", "--jj", "1721424", "--csv"});
    // The Gregorian line and the ISO date both use year 0 for the year before year 1.
    EXPECT_NE(ancien.sortie.find("\r\n0000-12-30,30 Décembre 0 (30/12/0),Grégorien\r\n"), std::string::npos)
        << ancien.sortie;
    const auto cesar = lance_cli({"correspondances", "--date", "-0044-03-15", "--csv"});
    EXPECT_NE(cesar.sortie.find("\r\n-0044-03-15,15 Mars -44 (15/3/-44),Grégorien\r\n"), std::string::npos)
        << cesar.sortie;
}

TEST(CliPlages, IcsDePlusieursAnneesEtCalendrierVide)
{
    // The clock is pinned for this test and cleared by unsetenv at its end.
    setenv("ORBILUNE_MAINTENANT", "2025-01-01T10:00:00", 1);
    const auto r = lance_cli({"ics", "2024", "2026", "--toutes"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(compte(r.sortie, "BEGIN:VCALENDAR"), 1u);
    // The calendar name spans the whole range.
    EXPECT_NE(r.sortie.find("\r\nX-WR-CALNAME:Fêtes des années 2024 à 2026\r\n"), std::string::npos);
    std::size_t evenements = 0;
    for (const char* a : {"2024", "2025", "2026"})
        evenements += compte(lance_cli({"ics", a, "--toutes"}).sortie, "BEGIN:VEVENT");
    // The range's events must match the sum of the single years, with nothing dropped or repeated.
    EXPECT_EQ(compte(r.sortie, "BEGIN:VEVENT"), evenements);

    // No feast before 32: no calendar, but a range that reaches 32 has one.
    for (const Arguments& l : {Arguments{"ics", "10"}, Arguments{"ics", "0", "31", "--toutes"}}) {
        // With no feast before year 32, both lines would give an empty calendar, so they are
        // refused with status 2.
        const auto vide = lance_cli(l);
        EXPECT_EQ(vide.statut, 2);
        EXPECT_TRUE(vide.sortie.empty());
        EXPECT_NE(vide.erreurs.find("un calendrier iCalendar ne peut être vide."), std::string::npos) << vide.erreurs;
    }
    // Reaching year 32 is enough for the range to succeed, even without --toutes.
    EXPECT_EQ(lance_cli({"ics", "31", "32"}).statut, 0);
    unsetenv("ORBILUNE_MAINTENANT");
}
