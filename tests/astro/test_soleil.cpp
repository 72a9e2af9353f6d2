#include "astro/soleil.h"

#include "kernel/proc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace orbilune;

TEST(CoordonneesSoleil, LongitudeApparenteEtReductions)
{
    // 1 January 1900, noon: T = 0, the series' constants alone.
    const PositionSoleil p = coordonnees_soleil(2415020);
    EXPECT_EQ(p.T, 0);
    EXPECT_DOUBLE_EQ(p.L0, 279.69668);
    EXPECT_DOUBLE_EQ(p.M, 358.47583);
    // C is negative near M = 358.5° (−0.0521470°) and comes back reduced; the true and apparent
    // longitudes, worked out by hand from the series.
    EXPECT_NEAR(p.C, 360 - 0.0521469663, 1e-8);
    EXPECT_NEAR(p.longitude_vraie, 279.6445330337, 1e-8);
    EXPECT_NEAR(p.lambda, 279.6435478760, 1e-8);

    // Spring equinox 2000: 20 March at 7:35 UT, λ crosses 0°.
    EXPECT_NEAR(coordonnees_soleil(2451623.816).lambda, 0.0, 0.02);
}

TEST(CoordonneesSoleil, PiDuTraceDesEquinoxes)
{
    // The drift chart's shorter π shifts the result only slightly, and is really used.
    const double jd = 2460000.5;
    const PositionSoleil a = coordonnees_soleil(jd);
    const PositionSoleil b = coordonnees_soleil(jd, 3.14159265);
    EXPECT_NE(a.lambda, b.lambda);
    EXPECT_NEAR(a.lambda, b.lambda, 1e-6);
    EXPECT_EQ(b.lambda, coordonnees_soleil(jd, 3.14159265).lambda);
}

TEST(EquinoxesSolstices, DatesDesSaisons)
{
    struct Cas {
        int annee;
        int jours[4];
        int mois[4];
    };
    const Cas cas[] = {
        {2023, {20, 21, 23, 22}, {3, 6, 9, 12}},
        {2024, {20, 20, 22, 21}, {3, 6, 9, 12}},
        {2000, {20, 21, 22, 21}, {3, 6, 9, 12}},
        // Julian calendar before the reform: the equinox had slid to 11 March.
        {1500, {11, 12, 13, 12}, {3, 6, 9, 12}},
    };
    for (const Cas& c : cas) {
        const Saisons s = equinoxes_solstices(static_cast<std::int16_t>(c.annee));
        const DateCivile d[] = {s.equinoxe_printemps, s.solstice_ete, s.equinoxe_automne, s.solstice_hiver};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(d[i], date_civile(c.jours[i], c.mois[i], c.annee)) << c.annee << " saison " << i;
    }
}

TEST(EquinoxesSolstices, BornesDuSelecteurDAnnees)
{
    for (std::int16_t annee : {std::int16_t{0}, std::int16_t{4000}}) {
        const Saisons s = equinoxes_solstices(annee);
        EXPECT_NE(s.equinoxe_printemps, 0) << annee;
        EXPECT_LT(s.equinoxe_printemps, s.solstice_ete) << annee;
        EXPECT_LT(s.solstice_ete, s.equinoxe_automne) << annee;
        EXPECT_LT(s.equinoxe_automne, s.solstice_hiver) << annee;
    }
}

TEST(EquinoxesSolstices, MemesDatesQueLeBalayage)
{
    // The reference: the Sun scanned every 0.1 day from 1 March, the first sample of each
    // whole longitude kept. The dates found from a few Sun positions must be the same for
    // every year of the selector, and for years far outside it.
    static constexpr int points[] = {0, 90, 180, 270};
    auto balayage = [](int annee) {
        std::array<DateCivile, 4> d{};
        const auto p = premiers_passages(jour_julien(static_cast<std::int16_t>(annee), 3, 1.0), points);
        for (std::size_t i = 0; i < 4; ++i)
            d[i] = p[i] ? normalise_date(date_de_jour_julien(*p[i])).value_or(0) : 0;
        return d;
    };
    std::vector<int> annees;
    for (int a = 0; a <= 4000; ++a)
        annees.push_back(a);
    for (int a : {-32768, -9999, -4713, -4712, -1, 4001, 9999, 32767})
        annees.push_back(a);
    int differences = 0;
    for (int a : annees) {
        const Saisons s = equinoxes_solstices(static_cast<std::int16_t>(a));
        const std::array<DateCivile, 4> d = {s.equinoxe_printemps, s.solstice_ete, s.equinoxe_automne,
                                             s.solstice_hiver};
        const std::array<DateCivile, 4> attendu = balayage(a);
        for (std::size_t i = 0; i < 4; ++i)
            if (d[i] != attendu[i] && ++differences <= 10)
                ADD_FAILURE() << "année " << a << " saison " << i << " : " << d[i] << " au lieu de " << attendu[i];
    }
    EXPECT_EQ(differences, 0);
}

TEST(PremiersPassages, ArretEtAbsence)
{
    // λ stays below 360: that whole part is never met, the others are.
    const int degres[] = {360, 45};
    const auto p = premiers_passages(jour_julien(2023, 3, 1.0), degres);
    EXPECT_FALSE(p[0].has_value());
    EXPECT_TRUE(p[1].has_value());
    const int zero[] = {0};
    // From two days before, the sample found is the first one with λ ≥ 0.
    const auto r = premiers_passages(jour_julien(2023, 3, 18.0), zero);
    ASSERT_TRUE(r[0].has_value());
    EXPECT_GE(coordonnees_soleil(*r[0]).lambda, 0);
    EXPECT_LT(coordonnees_soleil(*r[0] - 0.1).lambda, 360);
    EXPECT_GT(coordonnees_soleil(*r[0] - 0.1).lambda, 359);
}

TEST(LeverCoucherSoleil, HeuresEtCasPolaires)
{
    struct Cas {
        int jour, mois;
        double longitude, latitude;
        int decalage;
        const char* attendu;
    };
    const Cas cas[] = {
        {21, 6, -2.2, 49, 2, "   Soleil   \r\n05:47 - 21:59"},
        {21, 12, -2.2, 49, 1, "   Soleil   \r\n08:43 - 16:56"},
        {1, 1, -2.35, 48.85, 1, "   Soleil   \r\n08:44 - 17:04"},
        {15, 8, -2.35, 48.85, 2, "   Soleil   \r\n06:43 - 21:07"},
        {11, 2, 0, 0, 0, "   Soleil   \r\n06:11 - 18:18"},
        {21, 6, -25, 70, 0, "Ne se couche pas"},
        {21, 12, -25, 70, 0, "Ne se lève pas"},
        // The poles: summer and winter of each hemisphere, never a division by zero.
        {21, 6, 0, 90, 0, "Ne se couche pas"},
        {21, 12, 0, 90, 0, "Ne se lève pas"},
        {21, 6, 0, -90, 0, "Ne se lève pas"},
        {21, 12, 0, -90, 0, "Ne se couche pas"},
        {21, 6, 0, 123, 0, "Ne se couche pas"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(lever_coucher_soleil(static_cast<std::int16_t>(c.jour), static_cast<std::int16_t>(c.mois),
                                       c.longitude, c.latitude, static_cast<std::int16_t>(c.decalage)),
                  c.attendu)
            << c.jour << "/" << c.mois << " lat " << c.latitude;
}

TEST(LeverCoucherSoleil, MinutesArrondiesJusquA24h00)
{
    // Find an offset of longitude that puts the sunset at 23 h 59.7 min: the minutes round up
    // to 60, which carries into the hour without wrapping: "24:00".
    // Sunset at latitude 0, longitude 0, 11 February is 18:18; moving west by 15° per hour.
    bool vu = false;
    for (double lon = 80; lon < 100 && !vu; lon += 0.0025) {
        const std::string t = lever_coucher_soleil(11, 2, lon, 0, 0);
        if (t.ends_with(" - 24:00"))
            vu = true;
        EXPECT_FALSE(t.ends_with(":60")) << t;
    }
    EXPECT_TRUE(vu);
}

TEST(LeverCoucherSoleil, ValeursExtremesSansPlantage)
{
    // Whatever the place and offset, a text comes back.
    for (double lat : {-1e9, -89.999, 89.999, 1e9})
        for (double lon : {-1e12, -180.0, 180.0, 1e12})
            for (int dec : {-32768, 0, 32767})
                EXPECT_FALSE(lever_coucher_soleil(1, 1, lon, lat, static_cast<std::int16_t>(dec)).empty());
}

TEST(CoordonneesSoleil, ExempleAvecSiecleNonNul)
{
    // 12 November 1978 at 0 h: every term of the series counts (T ≈ 0.7886, M ≈ 308.2°).
    const PositionSoleil p = coordonnees_soleil(2443824.5);
    EXPECT_NEAR(p.T, 0.7886242299794661, 1e-12);
    EXPECT_NEAR(p.L0, 230.77553633697244, 1e-8);
    EXPECT_NEAR(p.M, 308.1986241784725, 1e-8);
    EXPECT_NEAR(p.C, 360 - 1.5250501718987222, 1e-8); // the equation of the centre, reduced
    EXPECT_NEAR(p.lambda, 229.24428456288112, 1e-8);
}
