/*
 * Checks the Easter computus: the day, month and calendar that date_comput gives for known years,
 * and the calendar label, sentence and civil date built by affiche_comput.
 */
#include "kernel/paques.h"

#include <gtest/gtest.h>

using namespace orbilune;

TEST(Comput, DatesConnues)
{
    // Rows give the year, then day and month, unlike the day-first order of the date functions.
    struct Cas {
        int annee, jour, mois;
        Calendrier calendrier;
    };
    // Years up to 1582 are Julian and years from 1583 Gregorian; 1818 and 2285 reach the earliest
    // Gregorian Easter, 22 March, and 1943 the latest, 25 April.
    const Cas cas[] = {
        {1583, 10, 4, Calendrier::gregorien}, {1818, 22, 3, Calendrier::gregorien},
        {1943, 25, 4, Calendrier::gregorien}, {2000, 23, 4, Calendrier::gregorien},
        {2024, 31, 3, Calendrier::gregorien}, {2025, 20, 4, Calendrier::gregorien},
        {2285, 22, 3, Calendrier::gregorien}, {4000, 9, 4, Calendrier::gregorien},
        {325, 18, 4, Calendrier::julien},     {1000, 31, 3, Calendrier::julien},
        {1500, 19, 4, Calendrier::julien},    {1582, 15, 4, Calendrier::julien},
    };
    for (const auto& c : cas) {
        const auto p = date_comput(c.annee);
        ASSERT_TRUE(p) << c.annee;
        EXPECT_EQ(p->jour, c.jour) << c.annee;
        EXPECT_EQ(p->mois, c.mois) << c.annee;
        EXPECT_EQ(p->calendrier, c.calendrier) << c.annee;
    }
    // No date is given before 325, year 0 included.
    EXPECT_FALSE(date_comput(324));
    EXPECT_FALSE(date_comput(0));
}

TEST(Comput, TexteAffiche)
{
    // The second argument is a month on display; with 0, the 2025 label is Gregorian, and paques
    // holds Easter as a civil date.
    auto a = affiche_comput(2025, 0);
    EXPECT_EQ(a.calendrier, "Calendrier Grégorien");
    EXPECT_EQ(a.texte, "Pâques: Dimanche 20 avril");
    EXPECT_EQ(a.paques, date_civile(20, 4, 2025));

    // Where no date exists, the sentence says so and paques is left empty.
    a = affiche_comput(324, 0);
    EXPECT_EQ(a.calendrier, "Calendrier Julien");
    EXPECT_EQ(a.texte, "Pâques: Impossible à connaitre");
    EXPECT_FALSE(a.paques.has_value());

    // Julian Easter is a Sunday in the Julian calendar: the weekday comes from the Julian Day.
    EXPECT_EQ(affiche_comput(1500, 0).texte, "Pâques: Dimanche 19 avril");
    // The day of the month is padded to two digits.
    EXPECT_EQ(affiche_comput(2026, 0).texte, "Pâques: Dimanche 05 avril");

    // 1582: the label follows the month on display, Easter stays Julian.
    EXPECT_EQ(affiche_comput(1582, 10).calendrier, "Calendrier Grégorien");
    EXPECT_EQ(affiche_comput(1582, 9).calendrier, "Calendrier Julien");
    EXPECT_EQ(affiche_comput(1582, 10).texte, "Pâques: Dimanche 15 avril");
}
