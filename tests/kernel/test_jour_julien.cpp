/*
 * Checks Julian Day conversion, weekday indices and names, angle reduction, Julian centuries and
 * the Julian-Day-to-date text against fixed values. Each check streams its inputs so a failure
 * names its case.
 */
#include "kernel/angles.h"
#include "kernel/jour_julien.h"

#include <gtest/gtest.h>

using namespace orbilune;

TEST(JourJulien, CasConnus)
{
    // Year and month are plain int here and are narrowed to std::int16_t at the call, so every
    // case must fit that range.
    struct Cas {
        int annee, mois;
        double jour, attendu;
    };
    // Julian Days start at noon, so a date at midnight ends in .5; JD 0 falls at noon, day 1.5, of
    // January −4712.
    const Cas cas[] = {
        {2000, 1, 1.0, 2451544.5},
        {1858, 11, 17.0, 2400000.5},
        {-4712, 1, 1.5, 0.0},
        {0, 1, 1.0, 1721057.5},
        {1, 1, 1.0, 1721423.5},
        // Consecutive days across the reform; 1 January 1583 is Gregorian (key 1582.1301).
        {1582, 10, 4.0, 2299159.5},
        {1582, 10, 15.0, 2299160.5},
        {1583, 1, 1.0, 2299238.5},
        // 14 October 1582 equals the key and is read as Julian.
        {1582, 10, 14.0, 2299169.5},
    };
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(jour_julien(static_cast<std::int16_t>(c.annee), static_cast<std::int16_t>(c.mois), c.jour),
                         c.attendu)
            << c.annee << "-" << c.mois << "-" << c.jour;
}

TEST(JourSemaine, CasConnusEtNoms)
{
    // The index runs 1 to 7: 1 January 2000 is a Saturday (see nom_jour below) and gives 7, and 15
    // October 1582, a Friday, gives 6, so 1 is Sunday.
    EXPECT_EQ(jour_semaine(1, 1, 2000), 7);
    EXPECT_EQ(jour_semaine(15, 10, 1582), 6);
    EXPECT_EQ(jour_semaine(4, 10, 1582), 5);
    EXPECT_EQ(nom_jour(2451544.5), "Samedi");
    EXPECT_EQ(nom_jour(2299160.5), "Vendredi");
    // Below JD -1.5 the index leaves 1..7 and has no name.
    EXPECT_EQ(indice_jour(-2.5), 0);
    EXPECT_EQ(nom_jour(-2.5), "");
}

TEST(Angles, ReductionEtConversions)
{
    // A full turn and zero both come back unchanged, so the result does not always fall in [0,
    // 360).
    EXPECT_EQ(reduit_angle(360), 360);
    EXPECT_EQ(reduit_angle(0), 0);
    EXPECT_NEAR(reduit_angle(-10.5), 349.5, 1e-9);
    EXPECT_NEAR(reduit_angle(-0.25), 359.75, 1e-9);
    EXPECT_NEAR(reduit_angle(720.25), 0.25, 1e-9);
    // Beyond a 32-bit whole part the reduction still holds (3e9 = 8333333 turns + 120°).
    EXPECT_NEAR(reduit_angle(3e9 + 0.5), 120.5, 1e-6);
    // Centuries count from JD 2415020 in steps of 36525 days: 2451545 − 2415020 = 36525 gives
    // exactly 1.
    EXPECT_DOUBLE_EQ(siecle_julien(2415020), 0.0);
    EXPECT_EQ(siecle_julien(2451545), 1.0);
    EXPECT_DOUBLE_EQ(en_radians(180), PI);
    // A second argument replaces π in the conversion, so 180° maps to exactly that value.
    EXPECT_DOUBLE_EQ(en_radians(180, 3.14159265), 3.14159265);
}

TEST(JourJulien, DateDeJourJulien)
{
    // Day and month are written without leading zeros; JD 2451545.0 is noon on 1 January 2000, and
    // 2299160.5 is the midnight that starts 15 October 1582.
    EXPECT_EQ(date_de_jour_julien(2451545.0), "1/1/2000");
    EXPECT_EQ(date_de_jour_julien(2299160.5), "15/10/1582");
    EXPECT_EQ(date_de_jour_julien(2299159.5), "4/10/1582");
}
