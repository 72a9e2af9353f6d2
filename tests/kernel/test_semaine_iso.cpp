/*
 * Checks ISO week numbering against known results: the week-year and number around years that end
 * in a week 53 and across New Year, the range of days accepted, and the French sentence naming a
 * week's Monday and Sunday.
 */
#include "kernel/semaine_iso.h"

#include <gtest/gtest.h>

using namespace orbilune;

// Weeks by Python's date.isocalendar(), around the years that end in a week 53 and across New Year.
TEST(SemaineIso, CommeIsocalendar)
{
    // jour is given as day, month, year; annee is the week's year, which can differ from the
    // day's.
    struct Cas {
        Jma jour;
        int annee;
        int numero;
    };
    // Late December can open the next year's week 1 (29 December 2025 is week 1 of 2026), and
    // early January can close the previous year (1 January 2021 is week 53 of 2020).
    const Cas cas[] = {
        {{27, 12, 2020}, 2020, 52}, {{28, 12, 2020}, 2020, 53}, {{1, 1, 2021}, 2020, 53},   {{3, 1, 2021}, 2020, 53},
        {{4, 1, 2021}, 2021, 1},    {{27, 12, 2026}, 2026, 52}, {{28, 12, 2026}, 2026, 53}, {{1, 1, 2027}, 2026, 53},
        {{3, 1, 2027}, 2026, 53},   {{4, 1, 2027}, 2027, 1},    {{26, 12, 2032}, 2032, 52}, {{27, 12, 2032}, 2032, 53},
        {{2, 1, 2033}, 2032, 53},   {{3, 1, 2033}, 2033, 1},    {{14, 4, 2025}, 2025, 16},  {{20, 4, 2025}, 2025, 16},
        {{29, 12, 2025}, 2026, 1},  {{29, 12, 2008}, 2009, 1},  {{31, 12, 2004}, 2004, 53}, {{1, 1, 1583}, 1582, 52},
        {{3, 1, 1583}, 1583, 1},    {{31, 12, 9999}, 9999, 52},
    };
    for (const auto& c : cas) {
        const auto s = semaine_iso(c.jour);
        ASSERT_TRUE(s) << c.jour.annee << '-' << c.jour.mois << '-' << c.jour.jour;
        EXPECT_EQ(s->annee, c.annee) << c.jour.annee << '-' << c.jour.mois << '-' << c.jour.jour;
        EXPECT_EQ(s->numero, c.numero) << c.jour.annee << '-' << c.jour.mois << '-' << c.jour.jour;
    }
}

TEST(SemaineIso, LimitesEtJoursInexistants)
{
    // Days before 1583, days that do not exist such as 29 February 2025, and years from 10000 give
    // no week.
    EXPECT_FALSE(semaine_iso({31, 12, 1582}));
    EXPECT_TRUE(semaine_iso({1, 1, 1583}));
    EXPECT_FALSE(semaine_iso({29, 2, 2025}));
    EXPECT_FALSE(semaine_iso({1, 1, 10000}));
}

TEST(SemaineIso, Texte)
{
    // The Monday's month and year are left out when they match the Sunday's, and a first of the
    // month is written "1er".
    EXPECT_EQ(texte_semaine(*semaine_iso({16, 4, 2025})),
              "Semaine 16 de 2025, du lundi 14 avril au dimanche 20 avril 2025.");
    EXPECT_EQ(texte_semaine(*semaine_iso({29, 12, 2025})),
              "Semaine 1 de 2026, du lundi 29 décembre 2025 au dimanche 4 janvier 2026.");
    EXPECT_EQ(texte_semaine(*semaine_iso({1, 12, 2025})),
              "Semaine 49 de 2025, du lundi 1er décembre au dimanche 7 décembre 2025.");
}
