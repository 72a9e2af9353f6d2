#include "astro/lune.h"

#include "kernel/jour_julien.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace orbilune;

TEST(TexteDateHeure, DateEtHeure)
{
    EXPECT_EQ(texte_date_heure(2451550.1), "06/01/2000 à 14:24:00");
    // Consecutive days across the reform; the earlier one in the Julian calendar.
    EXPECT_EQ(texte_date_heure(2299160.5), "15/10/1582 à 00:00:00");
    EXPECT_EQ(texte_date_heure(2299159.5), "04/10/1582 à 00:00:00");
    // Seconds, and a year before our era written as it comes.
    EXPECT_EQ(texte_date_heure(2451545.0 + (3600.0 * 5 + 60 * 7 + 9.5) / 86400), "01/01/2000 à 17:07:09");
    EXPECT_EQ(texte_date_heure(1721057.5), "01/01/0 à 00:00:00");
}

TEST(DatePhaseLune, LunaisonZero)
{
    const DateCivile d = date_civile(6, 1, 2000);
    const ArgumentsLune a = arguments_lune(0, d);
    EXPECT_EQ(a.k, 0.0f);
    EXPECT_EQ(a.T, 0.0f);
    EXPECT_DOUBLE_EQ(a.JDE, 2451550.09766);
    // The new moon of 6 January 2000, 18:14 UT, about a minute later in Terrestrial Time.
    EXPECT_EQ(date_phase_lune(0, d).substr(0, 19), "06/01/2000 à 18:14");
    EXPECT_EQ(date_phase_lune(5, d), date_phase_lune(0, d));
}

TEST(DatePhaseLune, ExemplesDuLivre)
{
    // The worked examples of the method, which exercise every table: the new moon of
    // February 1977 (k = −283, JDE 2443192.65118) and the last quarter of January 2044
    // (k = 544.75, JDE 2467636.49186, 21 January at 23:48:17 TT).
    EXPECT_EQ(arguments_lune(0, date_civile(15, 2, 1977)).k, -283.0f);
    EXPECT_NEAR(instant_phase_lune(0, date_civile(15, 2, 1977)), 2443192.65118, 1e-5);
    EXPECT_EQ(arguments_lune(3, date_civile(20, 1, 2044)).k, 544.75f);
    EXPECT_NEAR(instant_phase_lune(3, date_civile(20, 1, 2044)), 2467636.49186, 1e-5);
    EXPECT_EQ(date_phase_lune(3, date_civile(20, 1, 2044)), "21/01/2044 à 23:48:17");
}

TEST(DatePhaseLune, PhasesDUneLunaison)
{
    // The lunation is the one begun before the date; its four phases follow each other
    // about 7.4 days apart, in order.
    const DateCivile d = date_civile(15, 3, 2023);
    const double nl = instant_phase_lune(0, d);
    const double pq = instant_phase_lune(1, d);
    const double pl = instant_phase_lune(2, d);
    const double dq = instant_phase_lune(3, d);
    for (double ecart : {pq - nl, pl - pq, dq - pl})
        EXPECT_NEAR(ecart, 7.38, 1.0);
    // Full moon of 7 March 2023 at 12:40 UT, 12:41 in Terrestrial Time.
    EXPECT_EQ(date_phase_lune(2, d).substr(0, 19), "07/03/2023 à 12:41");
    // Any other code: the mean new moon with the additional corrections only.
    const ArgumentsLune a = arguments_lune(7, d);
    EXPECT_DOUBLE_EQ(instant_phase_lune(7, d), a.JDE + termes_additionnels(a));
}

TEST(DatePhaseLune, AnneesDuSelecteur)
{
    // Years 0 and 4000: a real date and time comes back.
    EXPECT_EQ(date_phase_lune(0, date_civile(15, 6, 4000)).substr(2, 9), "/06/4000 ");
    const std::string t = date_phase_lune(0, date_civile(15, 6, 0));
    EXPECT_NE(t.find(" à "), std::string::npos);
}

TEST(NouvelleLuneDuMois, PremiereDuMoisALHorloge)
{
    // The first new moon on the clock from the 1st of the month, ΔT removed. References: PyEphem 4.1
    // (next_new_moon from local midnight of the 1st), read in the zone's time; within 2 minutes.
    const struct {
        int annee, mois, minutes;
        const char* reference; // dd/mm/yyyy à hh:mm:ss
    } cas[] = {
        {2000, 1, 60, "06/01/2000 à 19:13:39"},
        {2011, 6, 120, "01/06/2011 à 23:02:35"}, // the month's first night: not July's new moon
        {2011, 6, 0, "01/06/2011 à 21:02:35"},
        {2000, 5, 120, "04/05/2000 à 06:12:03"},
        {2024, 12, 60, "01/12/2024 à 07:21:22"},
        {2014, 2, 60, "01/03/2014 à 08:59:39"}, // February 2014 holds none: the next one
        {2025, 3, 330, "29/03/2025 à 16:27:46"},
        {2025, 7, -150, "24/07/2025 à 16:41:06"},
        {1950, 10, 60, "11/10/1950 à 14:33:34"},
    };
    auto secondes = [](const std::string& t) {
        int j, m, a, h, mi, s;
        std::sscanf(t.c_str(), "%d/%d/%d à %d:%d:%d", &j, &m, &a, &h, &mi, &s);
        return (jour_julien(static_cast<std::int16_t>(a), static_cast<std::int16_t>(m), j) * 86400.0) + h * 3600
            + mi * 60 + s;
    };
    for (const auto& c : cas) {
        const DecalageHorloge h = decalage_fixe(c.minutes);
        const std::string t = texte_date_heure_locale(nouvelle_lune_du_mois(c.annee, c.mois, h), h);
        EXPECT_NEAR(secondes(t), secondes(c.reference), 120) << t << " / " << c.reference;
    }
}

TEST(NouvelleLuneDuMois, DansLeMoisOuLaSuivante)
{
    // Over the selector's years: the new moon found lies on or after the 1st (on the clock), and
    // the one before it before the 1st.
    const DecalageHorloge paris = decalage_fixe(60);
    for (int annee = 0; annee <= 4000; annee += 37)
        for (int mois = 1; mois <= 12; ++mois) {
            const double debut = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), 1.0);
            const double t = nouvelle_lune_du_mois(annee, mois, paris);
            EXPECT_GE(t + 60 / 1440.0, debut) << annee << "-" << mois;
            const auto k = std::llround((t - 2451550.09766) / 29.530588861);
            const double avant = temps_universel(instant_phase_lunaison(0, k - 1));
            EXPECT_NEAR(t - avant, 29.53, 0.4) << annee << "-" << mois; // the one before it
            EXPECT_LT(avant + 60 / 1440.0, debut) << annee << "-" << mois;
        }
}

TEST(DatePhaseLune, ALHorlogeSansDeltaT)
{
    // The full moon of 7 March 2023 at 12:40 UT: 13:40 in Paris.
    EXPECT_EQ(date_phase_lune_locale(2, date_civile(15, 3, 2023), decalage_fixe(60)).substr(0, 19),
              "07/03/2023 à 13:40");
    EXPECT_EQ(date_phase_lune_locale(0, date_civile(6, 1, 2000), decalage_fixe(0)).substr(0, 19), "06/01/2000 à 18:13");
}
