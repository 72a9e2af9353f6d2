/*
 * Checks the astronomical commands through lance_cli: season instants of a year, sunrise and
 * sunset for a place and offset, the instant of a Moon phase after a date, and the date of a
 * Julian day. Bad input must give status 2, nothing on standard output and a usage text on
 * standard error. Expected outputs are exact strings in local time, so the results depend on the
 * time zone the suite runs in. Soleil changes ORBILUNE_MAINTENANT and restores it afterwards,
 * because the variable belongs to the whole process and other tests read it.
 */
#include "cli/cli_outils.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(CliAstro, Saisons)
{
    auto r = lance_cli({"saisons", "2023"});
    EXPECT_EQ(r.statut, 0);
    // Paris time (the suite's TZ): the instants 21:25, 14:58, 6:50 and 3:28 UT, plus one hour or two.
    EXPECT_EQ(r.sortie, "20/03/2023 à 22:25\n21/06/2023 à 16:58\n23/09/2023 à 08:50\n22/12/2023 à 04:28\n");
}

TEST(CliAstro, Soleil)
{
    // Longitudes count positive to the west here; Kolkata, east of Greenwich, is given as -88.36
    // below. The output is a centred title line and then rise and set as hh:mm.
    auto r = lance_cli({"soleil", "21", "6", "--lat", "49", "--lon", "-2.2", "--decalage", "2"});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, "   Soleil   \n05:47 - 21:59\n");
    // Options in any order; the polar text stands alone.
    r = lance_cli({"soleil", "21", "12", "--decalage", "0", "--lon", "-25", "--lat", "70"});
    // At latitude 70 in December the Sun stays below the horizon, and at the pole in June it stays
    // above. Each case prints a single line instead of the two times.
    EXPECT_EQ(r.sortie, "Ne se lève pas\n");
    EXPECT_EQ(lance_cli({"soleil", "21", "6", "--lat", "90", "--lon", "0", "--decalage", "0"}).sortie,
              "Ne se couche pas\n");
    // The Sun of the current year: its 29 February only when it is a leap year.
    const char* avant = std::getenv("ORBILUNE_MAINTENANT");
    // std::getenv's pointer may be invalidated by a later setenv, so the old value is copied
    // before it is overwritten.
    const std::string ancien = avant ? avant : "";
    const std::vector<std::string> fevrier = {"soleil", "29", "2", "--lat", "49", "--lon", "0", "--decalage", "1"};
    setenv("ORBILUNE_MAINTENANT", "2025-06-01T10:00:00", 1);
    // With "now" fixed in 2025, a common year, 29/2 is refused with status 2. In 2024, a leap
    // year, the same line succeeds.
    EXPECT_EQ(lance_cli(fevrier).statut, 2);
    setenv("ORBILUNE_MAINTENANT", "2024-06-01T10:00:00", 1);
    EXPECT_EQ(lance_cli(fevrier).statut, 0);
    if (avant)
        setenv("ORBILUNE_MAINTENANT", ancien.c_str(), 1);
    else
        unsetenv("ORBILUNE_MAINTENANT");
}

TEST(CliAstro, DecalagesEnHeuresEtMinutes)
{
    // Kolkata, St John's: decimal hours and hh:mm give the same times.
    const auto kolkata = lance_cli({"soleil", "15", "1", "--lat", "22.57", "--lon", "-88.36", "--decalage", "5.5"});
    // Equivalent spellings of one offset, 5.5, "+05:30" and the comma decimal "5,5", must print
    // identical times.
    EXPECT_EQ(kolkata.statut, 0) << kolkata.erreurs;
    EXPECT_EQ(kolkata.sortie,
              lance_cli({"soleil", "15", "1", "--lat", "22.57", "--lon", "-88.36", "--decalage", "+05:30"}).sortie);
    EXPECT_EQ(kolkata.sortie,
              lance_cli({"soleil", "15", "1", "--lat", "22.57", "--lon", "-88.36", "--decalage", "5,5"}).sortie);
    const auto st_jean = lance_cli({"soleil", "15", "1", "--lat", "47.56", "--lon", "52.71", "--decalage", "-03:30"});
    EXPECT_EQ(st_jean.sortie,
              lance_cli({"soleil", "15", "1", "--lat", "47.56", "--lon", "52.71", "--decalage", "-3.5"}).sortie);
    // -3 must differ from -3.5, so the thirty minutes of "-03:30" are not dropped.
    EXPECT_NE(st_jean.sortie,
              lance_cli({"soleil", "15", "1", "--lat", "47.56", "--lon", "52.71", "--decalage", "-3"}).sortie);
}

TEST(CliAstro, Phase)
{
    // The book's last quarter, 21/01/2044 at 23:48:17 TT: ΔT (88 s) removed and an hour added in Paris.
    EXPECT_EQ(lance_cli({"phase", "3", "20/01/2044"}).sortie, "22/01/2044 à 00:46:49\n");
    // Only the dd/mm/yyyy prefix is checked, which puts the phase on the day given.
    EXPECT_EQ(lance_cli({"phase", "0", "6/1/2000"}).sortie.substr(0, 10), "06/01/2000");
}

TEST(CliAstro, DateJourJulien)
{
    // Julian day 2451545 is noon on 1 January 2000, and 2299159.5 is the midnight that begins 4
    // October 1582, the last Julian day before the reform. The date prints without zero padding,
    // unlike the times of saisons.
    EXPECT_EQ(lance_cli({"date-jour-julien", "2451545"}).sortie, "1/1/2000\n");
    EXPECT_EQ(lance_cli({"date-jour-julien", "2299159.5"}).sortie, "4/10/1582\n");
}

TEST(CliAstro, MauvaisArguments)
{
    // Each line is refused for one reason: a year out of range, a missing year, 30 February, month
    // 13, a latitude with trailing junk, an offset not in whole minutes or with one-digit or
    // out-of-range minutes, an offset past 14 hours, a sign inside the minutes, a missing value, a
    // repeated or missing option, an impossible date, a non-numeric phase code, or a Julian day
    // that is not a number or is too large.
    const std::vector<std::vector<std::string>> lignes = {
        {"saisons", "4001"},
        {"saisons"},
        {"soleil", "30", "2", "--lat", "49", "--lon", "0", "--decalage", "1"},
        {"soleil", "1", "13", "--lat", "49", "--lon", "0", "--decalage", "1"},
        {"soleil", "1", "1", "--lat", "49,5x", "--lon", "0", "--decalage", "1"},
        {"soleil", "1", "1", "--lat", "49", "--lon", "0", "--decalage", "1.01"},
        {"soleil", "1", "1", "--lat", "49", "--lon", "0", "--decalage", "5:3"},
        {"soleil", "1", "1", "--lat", "49", "--lon", "0", "--decalage", "05:60"},
        {"soleil", "1", "1", "--lat", "49", "--lon", "0", "--decalage", "14:30"},
        {"soleil", "1", "1", "--lat", "49", "--lon", "0", "--decalage", "+5:-30"},
        {"soleil", "1", "1", "--lat", "49", "--lon", "0", "--decalage"},
        {"soleil", "1", "1", "--lat", "49", "--lat", "0", "--decalage", "1"},
        {"soleil", "1", "1", "--lat", "49", "--decalage", "1"},
        {"phase", "0", "31/02/2000"},
        {"phase", "un", "06/01/2000"},
        {"phase", "0"},
        {"date-jour-julien", "abc"},
        {"date-jour-julien", "1e12"},
    };
    for (const auto& l : lignes) {
        const auto r = lance_cli(l);
        // l[0] names the command in a failure message so the case that failed can be found.
        EXPECT_EQ(r.statut, 2) << l[0];
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_NE(r.erreurs.find("Usage"), std::string::npos);
    }
}
