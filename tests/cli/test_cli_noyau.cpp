/*
 * Checks the core commands paques and jour-julien. It also checks that the ten days dropped by the
 * 1582 reform are refused, with the same message, by every command and date form tried. Bad or
 * missing arguments must exit with status 2 and print a usage text on the error stream only.
 */
#include "cli/cli_outils.h"

#include <gtest/gtest.h>

TEST(CliNoyau, Paques)
{
    auto r = lance_cli({"paques", "2025"});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, "Calendrier Grégorien\nPâques: Dimanche 20 avril\n");
    // Year 324 falls in the Julian calendar, where the Easter date is reported as impossible to
    // know.
    r = lance_cli({"paques", "324"});
    EXPECT_EQ(r.sortie, "Calendrier Julien\nPâques: Impossible à connaitre\n");
}

TEST(CliNoyau, JourJulien)
{
    EXPECT_EQ(lance_cli({"jour-julien", "2000", "1", "1"}).sortie, "2451544.5 Samedi\n");
    // Julian day 0 is noon on 1 January −4712, so the fractional day 1.5 gives exactly 0.
    EXPECT_EQ(lance_cli({"jour-julien", "-4712", "1", "1.5"}).sortie, "0 Mardi\n");
    EXPECT_EQ(lance_cli({"jour-julien", "1582", "10", "15"}).sortie, "2299160.5 Vendredi\n");
}

TEST(CliNoyau, JoursSupprimesParLaReforme)
{
    // Every way of typing one of 5..14 October 1582 says why it is refused; the days around pass.
    const std::string pourquoi = "Les jours du 5 au 14 octobre 1582 n'ont pas existé\u00a0: le calendrier grégorien "
                                 "est passé du 4 au 15 octobre 1582.\n";
    // Both date forms are tried, and both ends of the gap, 5 and 14, are covered.
    const std::vector<std::vector<std::string>> refusees = {
        {"jour-julien", "1582-10-10"}, {"jour-julien", "1582-10-05"}, {"jour-julien", "1582-10-14"},
        {"phase", "0", "10/10/1582"},  {"phase", "0", "1582-10-05"},  {"pataphysique", "14/10/1582"},
    };
    for (const auto& l : refusees) {
        const auto r = lance_cli(l);
        EXPECT_EQ(r.statut, 2) << l.back();
        // Only the prefix is compared, so text after the reason may differ per command.
        EXPECT_EQ(r.erreurs.substr(0, pourquoi.size()), pourquoi) << l.back();
    }
    // 4 and 15 October 1582 are consecutive Julian days, 2299159.5 and 2299160.5.
    EXPECT_EQ(lance_cli({"jour-julien", "1582-10-04"}).sortie, "2299159.5 Jeudi\n");
    EXPECT_EQ(lance_cli({"jour-julien", "1582-10-15"}).sortie, "2299160.5 Vendredi\n");
    EXPECT_EQ(lance_cli({"phase", "0", "04/10/1582"}).statut, 0);
    EXPECT_EQ(lance_cli({"phase", "0", "15/10/1582"}).statut, 0);
}

TEST(CliNoyau, MauvaisArguments)
{
    // Lines tried: years out of range or not numeric, month 13, a non-numeric day, an unknown
    // command, and no argument at all.
    const std::vector<std::vector<std::string>> lignes = {
        {"paques", "4001"},
        {"paques", "-1"},
        {"paques", "deux"},
        {"paques"},
        {"jour-julien", "2000", "13", "1"},
        {"jour-julien", "40000", "1", "1"},
        {"jour-julien", "2000", "1", "x"},
        {"inconnue"},
        {},
    };
    for (const auto& l : lignes) {
        const auto r = lance_cli(l);
        EXPECT_EQ(r.statut, 2);
        EXPECT_TRUE(r.sortie.empty());
        EXPECT_NE(r.erreurs.find("Usage"), std::string::npos);
    }
    EXPECT_EQ(lance_cli({"aide"}).statut, 0);
}
