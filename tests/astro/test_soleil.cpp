#include "astro/soleil.h"

#include "kernel/jour_julien.h"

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

TEST(EquinoxesSolstices, InstantsDeReference)
{
    // Instants (Julian Day, UT) from PyEphem 4.1 (next_vernal_equinox, next_summer_solstice,
    // next_autumnal_equinox, next_winter_solstice, from 1 January of the year, plus 2415020 to
    // turn its dates into Julian Days): within 1 minute over 1900..2100 (the worst, 2074's winter
    // solstice, 0.92 min), 2 minutes over 1000..3000, 15 outside.
    const struct {
        int annee;
        double jd[4];
    } cas[] = {
        {0, {1721139.16332, 1721233.12694, 1721325.57630, 1721414.26922}},
        {333, {1842764.84771, 1842858.65939, 1842951.35508, 1843040.18897}},
        {999, {2086016.22902, 2086109.67328, 2086202.82198, 2086292.00275}},
        {1000, {2086381.46698, 2086474.91580, 2086568.06406, 2086657.24580}},
        {1250, {2177692.03965, 2177785.32886, 2177878.62714, 2177967.96590}},
        {1500, {2269002.63680, 2269095.75377, 2269189.17890, 2269278.67881}},
        {1672, {2331824.31455, 2331917.31113, 2332010.81901, 2332100.43069}},
        {1800, {2378575.34135, 2378668.24432, 2378761.80956, 2378851.51120}},
        {1900, {2415099.56884, 2415192.40280, 2415286.01417, 2415375.77884}},
        {1926, {2424595.87576, 2424688.68764, 2424782.31021, 2424872.10641}},
        {1981, {2444684.21036, 2444776.98948, 2444870.62864, 2444960.45168}},
        {2000, {2451623.81617, 2451716.57490, 2451810.22749, 2451900.06757}},
        {2019, {2458563.41565, 2458656.16276, 2458749.82656, 2458839.68005}},
        {2020, {2458928.65942, 2459021.40541, 2459115.06295, 2459204.91818}},
        {2022, {2459659.14816, 2459751.88468, 2459845.54413, 2459935.40834}},
        {2058, {2472807.87799, 2472900.58585, 2472994.25540, 2473084.14186}},
        {2074, {2478651.75570, 2478744.45686, 2478838.12706, 2478928.02389}},
        {2078, {2480112.71539, 2480205.41485, 2480299.09995, 2480388.99797}},
        {2100, {2488148.04369, 2488240.73027, 2488334.41641, 2488424.32636}},
        {2500, {2634244.99819, 2634337.36976, 2634431.18057, 2634521.40113}},
        {2999, {2816500.92924, 2816592.90604, 2816686.82544, 2816777.43343}},
        {3000, {2816866.17657, 2816958.15304, 2817052.06623, 2817142.66887}},
        {3500, {2999487.36441, 2999578.93511, 2999672.88911, 2999763.89254}},
        {4000, {3182108.54156, 3182199.71994, 3182293.65359, 3182385.05485}},
    };
    for (const auto& c : cas) {
        const double minutes = c.annee >= 1900 && c.annee <= 2100 ? 1 : c.annee >= 1000 && c.annee <= 3000 ? 2 : 15;
        const double tolerance = minutes / 1440.0;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(instant_saison(c.annee, i), c.jd[i], tolerance) << c.annee << " saison " << i;
    }
}

TEST(EquinoxesSolstices, JourDeLInstantALHorloge)
{
    // The day listed is the clock's day of the instant, not the day after a scan's sample.
    // 2019: spring equinox on 20 March at 21:58 UT, 22:58 in Paris, 3:28 on the 21st in Kolkata.
    // 2022: winter solstice on 21 December at 21:48 UT. 1500: Julian dates, the equinox on 11 March.
    struct Cas {
        int annee;
        int minutes;
        DateCivile attendu[4];
    };
    const Cas cas[] = {
        {2019,
         0,
         {date_civile(20, 3, 2019), date_civile(21, 6, 2019), date_civile(23, 9, 2019), date_civile(22, 12, 2019)}},
        {2019,
         60,
         {date_civile(20, 3, 2019), date_civile(21, 6, 2019), date_civile(23, 9, 2019), date_civile(22, 12, 2019)}},
        {2019,
         330,
         {date_civile(21, 3, 2019), date_civile(21, 6, 2019), date_civile(23, 9, 2019), date_civile(22, 12, 2019)}},
        {2022,
         60,
         {date_civile(20, 3, 2022), date_civile(21, 6, 2022), date_civile(23, 9, 2022), date_civile(21, 12, 2022)}},
        {2022,
         180,
         {date_civile(20, 3, 2022), date_civile(21, 6, 2022), date_civile(23, 9, 2022), date_civile(22, 12, 2022)}},
        {2000,
         -480,
         {date_civile(19, 3, 2000), date_civile(20, 6, 2000), date_civile(22, 9, 2000), date_civile(21, 12, 2000)}},
        {1500,
         0,
         {date_civile(11, 3, 1500), date_civile(12, 6, 1500), date_civile(13, 9, 1500), date_civile(12, 12, 1500)}},
    };
    for (const Cas& c : cas) {
        const Saisons s = equinoxes_solstices(static_cast<std::int16_t>(c.annee), decalage_fixe(c.minutes));
        const std::optional<DateCivile> d[] = {s.equinoxe_printemps, s.solstice_ete, s.equinoxe_automne,
                                               s.solstice_hiver};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(d[i], c.attendu[i]) << c.annee << " à " << c.minutes << " min, saison " << i;
    }
    // The clock is asked at the instant itself: a clock an hour ahead only from 21 March 2019
    // leaves the equinox of the 20th at 22:58 UT... on the 20th.
    const DecalageHorloge ete = [](double jd) { return jd >= 2458563.5 ? 120 : 60; };
    EXPECT_EQ(equinoxes_solstices(2019, ete).equinoxe_printemps, date_civile(20, 3, 2019));
    EXPECT_EQ(equinoxes_solstices(2019, ete).solstice_ete, date_civile(21, 6, 2019));
}

TEST(EquinoxesSolstices, JourDeLInstantAvantMinuit)
{
    // Seasons a few seconds before local midnight, by PyEphem 4.1 (ephem.next_*_equinox/solstice
    // from 1 January, plus the clock's offset): the day is the instant's, the time 23:59.
    const struct {
        int annee, saison, minutes;
        const char* pyephem; // the instant on the clock
        Jma jour;
    } cas[] = {
        {769, 0, 9, "769/3/16 23:59:30", {16, 3, 769}},
        {2100, 2, 120, "2100/9/22 23:59:37", {22, 9, 2100}},
        {3455, 0, 60, "3455/3/20 23:58:46", {20, 3, 3455}},
        {3556, 2, 120, "3556/9/21 23:59:17", {21, 9, 3556}},
    };
    for (const auto& c : cas) {
        const MomentLocal m = moment_local(instant_saison(c.annee, c.saison), decalage_fixe(c.minutes));
        EXPECT_EQ(jma_de_jour_julien(m.jour_julien), c.jour) << c.pyephem;
        EXPECT_EQ(texte_heure_minute(m), "23:59") << c.pyephem;
        const Saisons s = equinoxes_solstices(static_cast<std::int16_t>(c.annee), decalage_fixe(c.minutes));
        const auto d = c.saison == 0 ? s.equinoxe_printemps : s.equinoxe_automne;
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(jma(*d), c.jour) << c.pyephem;
    }
}

TEST(EquinoxesSolstices, BornesDuSelecteurDAnnees)
{
    for (std::int16_t annee : {std::int16_t{0}, std::int16_t{4000}}) {
        const Saisons s = equinoxes_solstices(annee, decalage_fixe(0));
        EXPECT_TRUE(s.equinoxe_printemps.has_value()) << annee;
        EXPECT_LT(s.equinoxe_printemps, s.solstice_ete) << annee;
        EXPECT_LT(s.solstice_ete, s.equinoxe_automne) << annee;
        EXPECT_LT(s.equinoxe_automne, s.solstice_hiver) << annee;
    }
}

TEST(TempsUniversel, DeltaTDEspenakEtMeeus)
{
    // Values of the canon's polynomials at their pieces' joins and at known years (seconds).
    EXPECT_NEAR(delta_t(2000), 63.86, 0.01);
    EXPECT_NEAR(delta_t(1900), -2.79, 0.01);
    EXPECT_NEAR(delta_t(1000), 1574.2, 0.01);
    EXPECT_NEAR(delta_t(0), 10583.6, 0.01);
    EXPECT_NEAR(delta_t(3000), -20 + 32 * 11.8 * 11.8, 0.01);
    // The pieces meet without a jump worth a second.
    for (double y :
         {500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0})
        EXPECT_NEAR(delta_t(y - 1e-9), delta_t(y), 1.0) << y;
}

TEST(TempsUniversel, MomentALHorloge)
{
    // 2019 spring equinox, 21:58:32 UT: 22:59 in Paris (rounded), 03:29 next day in Kolkata.
    const double jd = 2458563.41565;
    const MomentLocal paris = moment_local(jd, decalage_fixe(60));
    EXPECT_EQ(paris.jour_julien, 2458562.5);
    EXPECT_EQ(texte_heure_minute(paris), "22:59");
    const MomentLocal kolkata = moment_local(jd, decalage_fixe(330));
    EXPECT_EQ(kolkata.jour_julien, 2458563.5);
    EXPECT_EQ(texte_heure_minute(kolkata), "03:29");
    // 23:59:40 stays on its day; 00:00:20 is on the next.
    const MomentLocal minuit = moment_local(2451545.5 - 20.0 / 86400, decalage_fixe(0));
    EXPECT_EQ(minuit.jour_julien, 2451544.5);
    EXPECT_EQ(texte_heure_minute(minuit), "23:59");
    const MomentLocal apres = moment_local(2451545.5 + 20.0 / 86400, decalage_fixe(0));
    EXPECT_EQ(apres.jour_julien, 2451545.5);
    EXPECT_EQ(texte_heure_minute(apres), "00:00");
    // The day's offset is the one at its local noon: the clock changes at 1 h UT on 30 March 2025.
    const DecalageHorloge paris_2025 = [](double t) { return t >= 2460764.5 + 1.0 / 24 ? 120 : 60; };
    EXPECT_EQ(decalage_du_jour(paris_2025, 2025, 3, 29), 60);
    EXPECT_EQ(decalage_du_jour(paris_2025, 2025, 3, 30), 120);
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

namespace {

// Minutes of "hh:mm" or "hh:mm:ss" from position `p`.
double minutes(const std::string& t, std::size_t p)
{
    double m = std::stoi(t.substr(p, 2)) * 60 + std::stoi(t.substr(p + 3, 2));
    if (t.size() >= p + 8 && t[p + 5] == ':')
        m += std::stoi(t.substr(p + 6, 2)) / 60.0;
    return m;
}

} // namespace

TEST(LeverCoucherSoleil, CommePyEphem)
{
    // PyEphem 4.1 (upper limb, pressure 0, horizon −0:34, each zone's clock at noon from the
    // time-zone database): next_rising from the local midnight when it falls that day, then
    // next_setting from it (after midnight it may be); otherwise the Sun's side of the horizon.
    // Within 1 min up to 65°, 2 min beyond.
    struct Cas {
        int annee, mois, jour;
        double latitude, longitude; // longitude west positive
        int decalage;
        const char* pyephem;
    };
    const Cas cas[] = {
        {2025, 1, 1, 48.85, -2.35, 60, "08:43:59 - 17:04:44"},     // Paris
        {2025, 3, 20, 48.85, -2.35, 60, "06:53:12 - 19:03:37"},    // Paris
        {2025, 6, 21, 48.85, -2.35, 120, "05:47:03 - 21:57:50"},   // Paris
        {2025, 9, 22, 48.85, -2.35, 120, "07:37:20 - 19:48:14"},   // Paris
        {2025, 12, 21, 48.85, -2.35, 60, "08:41:20 - 16:56:13"},   // Paris
        {1990, 7, 14, 48.85, -2.35, 120, "06:01:43 - 21:50:28"},   // Paris
        {2025, 6, 15, 64.15, 21.94, 0, "02:57:13 - 00:00:18"},     // Reykjavik
        {2025, 6, 21, 64.15, 21.94, 0, "02:55:14 - 00:03:56"},     // Reykjavik
        {2025, 12, 21, 64.15, 21.94, 0, "11:22:28 - 15:29:28"},    // Reykjavik
        {2025, 3, 20, 64.15, 21.94, 0, "07:27:45 - 19:44:06"},     // Reykjavik
        {2060, 9, 1, 64.15, 21.94, 0, "06:12:23 - 20:40:44"},      // Reykjavik
        {2025, 5, 15, 69.65, -18.96, 120, "01:40:48 - 23:51:13"},  // Tromsø
        {2025, 5, 16, 69.65, -18.96, 120, "01:28:53 - 00:06:48"},  // Tromsø
        {2025, 5, 17, 69.65, -18.96, 120, "Ne se couche pas"},     // Tromsø
        {2025, 7, 24, 69.65, -18.96, 120, "Ne se couche pas"},     // Tromsø
        {2025, 7, 25, 69.65, -18.96, 120, "Ne se couche pas"},     // Tromsø
        {2025, 11, 25, 69.65, -18.96, 60, "10:46:23 - 12:15:14"},  // Tromsø
        {2025, 1, 14, 69.65, -18.96, 60, "Ne se lève pas"},        // Tromsø
        {2025, 11, 26, 69.65, -18.96, 60, "11:01:08 - 12:01:09"},  // Tromsø
        {2025, 11, 27, 69.65, -18.96, 60, "Ne se lève pas"},       // Tromsø
        {2025, 1, 15, 69.65, -18.96, 60, "11:24:32 - 12:23:26"},   // Tromsø
        {2025, 1, 16, 69.65, -18.96, 60, "11:10:14 - 12:38:27"},   // Tromsø
        {2025, 5, 18, 69.65, -18.96, 120, "Ne se couche pas"},     // Tromsø
        {2025, 5, 19, 69.65, -18.96, 120, "Ne se couche pas"},     // Tromsø
        {2025, 7, 26, 69.65, -18.96, 120, "01:13:46 - 00:09:09"},  // Tromsø
        {2025, 7, 27, 69.65, -18.96, 120, "01:33:09 - 23:55:57"},  // Tromsø
        {1990, 6, 1, 69.65, -18.96, 120, "Ne se couche pas"},      // Tromsø
        {2060, 8, 10, 69.65, -18.96, 120, "03:23:01 - 22:11:39"},  // Tromsø
        {2025, 3, 1, 69.65, -18.96, 60, "07:09:05 - 16:45:29"},    // Tromsø
        {2025, 10, 15, 69.65, -18.96, 120, "07:55:56 - 17:02:11"}, // Tromsø
        {2025, 6, 21, -54.8, 68.3, -180, "09:58:55 - 17:11:17"},   // Ushuaia
        {2025, 12, 21, -54.8, 68.3, -180, "04:51:29 - 22:11:27"},  // Ushuaia
        {2025, 3, 20, -54.8, 68.3, -180, "07:34:56 - 19:44:55"},   // Ushuaia
    };
    for (const Cas& c : cas) {
        const std::string t =
            lever_coucher_soleil(static_cast<std::int16_t>(c.annee), static_cast<std::int16_t>(c.jour),
                                 static_cast<std::int16_t>(c.mois), c.longitude, c.latitude, c.decalage);
        const std::string attendu = c.pyephem;
        SCOPED_TRACE(std::to_string(c.jour) + "/" + std::to_string(c.mois) + "/" + std::to_string(c.annee) + " "
                     + attendu + " : " + t);
        if (attendu.starts_with("Ne se")) {
            EXPECT_EQ(t, attendu);
            continue;
        }
        const std::string entete = "   Soleil   \r\n";
        ASSERT_EQ(t.substr(0, entete.size()), entete);
        const double tolerance = std::fabs(c.latitude) <= 65 ? 1 : 2;
        for (std::size_t k = 0; k < 2; ++k) {
            const double ecart = minutes(t, entete.size() + 8 * k) - minutes(attendu, 11 * k);
            EXPECT_LE(std::fabs(std::remainder(ecart, 1440.0)), tolerance) << k;
        }
    }
}

TEST(LeverCoucherSoleil, PolesEtJamais24h00)
{
    // The poles: summer and winter of each hemisphere, never a division by zero.
    EXPECT_EQ(lever_coucher_soleil(2025, 21, 6, 0, 90, 0), "Ne se couche pas");
    EXPECT_EQ(lever_coucher_soleil(2025, 21, 12, 0, 90, 0), "Ne se lève pas");
    EXPECT_EQ(lever_coucher_soleil(2025, 21, 6, 0, -90, 0), "Ne se lève pas");
    EXPECT_EQ(lever_coucher_soleil(2025, 21, 12, 0, -90, 0), "Ne se couche pas");
    // A sunset moved across midnight by the longitude reads 23:59 then 00:00, never 24:00.
    for (double lon = 80; lon < 100; lon += 0.0025) {
        const std::string t = lever_coucher_soleil(2025, 11, 2, lon, 0, 0);
        EXPECT_FALSE(t.ends_with("24:00") || t.ends_with(":60")) << t;
    }
}

TEST(LeverCoucherSoleil, ValeursExtremesSansPlantage)
{
    // Whatever the place and offset, a text comes back.
    for (double lat : {-1e9, -89.999, 89.999, 1e9})
        for (double lon : {-1e12, -180.0, 180.0, 1e12})
            for (int dec : {-2147483647, 0, 2147483647})
                EXPECT_FALSE(lever_coucher_soleil(2025, 1, 1, lon, lat, dec).empty());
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
