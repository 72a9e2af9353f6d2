#include "kernel/date_civile.h"
#include "kernel/jour_julien.h"

#include <gtest/gtest.h>

using namespace orbilune;

TEST(DateCivile, OrigineEtAllerRetour)
{
    EXPECT_EQ(date_civile(30, 12, 1899), 0.0);
    EXPECT_EQ(date_civile(1, 1, 1900), 2.0);
    for (int a : {0, 1, 45, 99, 100, 1582, 1900, 2000, 2024, 4000, 4001}) {
        for (int m = 1; m <= 12; ++m) {
            const Jma x = jma(date_civile(jours_dans_mois(m, a), m, a));
            EXPECT_EQ(x.annee, a);
            EXPECT_EQ(x.mois, m);
            EXPECT_EQ(x.jour, jours_dans_mois(m, a));
        }
    }
}

TEST(DateCivile, NormaliseTexteEtDate)
{
    EXPECT_EQ(normalise_date("31/05/2024"), date_civile(31, 5, 2024));
    EXPECT_EQ(normalise_date("1/1/2000"), date_civile(1, 1, 2000));
    // Years below 100 are read as written, not in the 1900s.
    EXPECT_EQ(jma(*normalise_date("31/05/45")).annee, 45);
    EXPECT_FALSE(normalise_date("29/02/2023"));
    EXPECT_FALSE(normalise_date(""));
    EXPECT_FALSE(normalise_date("31/04/2024"));
    EXPECT_FALSE(normalise_date("a/b/c"));
    EXPECT_EQ(normalise_date(date_civile(3, 3, 2024) + 0.75), date_civile(3, 3, 2024));
}

TEST(DateCivile, ReglesBissextiles)
{
    EXPECT_TRUE(date_valide(29, 2, 2000));
    EXPECT_FALSE(date_valide(29, 2, 1900));
    // Before the reform the Julian rule: every fourth year (29 February 100, 500, 1500 exist).
    for (int annee : {-100, 100, 200, 300, 500, 1000, 1500})
        EXPECT_TRUE(date_valide(29, 2, annee)) << annee;
    EXPECT_FALSE(date_valide(29, 2, 1501));
    EXPECT_FALSE(date_valide(29, 2, 1700));
    // The reform dropped 5 to 14 October 1582, and only those days.
    const struct {
        int jour, mois, annee;
        bool valide;
    } reforme[] = {{4, 10, 1582, true},   {5, 10, 1582, false}, {10, 10, 1582, false},
                   {14, 10, 1582, false}, {15, 10, 1582, true}, {10, 9, 1582, true},
                   {10, 11, 1582, true},  {10, 10, 1581, true}, {10, 10, 1583, true}};
    for (const auto& c : reforme)
        EXPECT_EQ(date_valide(c.jour, c.mois, c.annee), c.valide) << c.jour << "/" << c.mois << "/" << c.annee;
    // A civil date cannot hold the Julian 29 February of a Gregorian common year.
    EXPECT_FALSE(date_civile_verifiee(29, 2, 500));
    EXPECT_TRUE(date_valide(29, 2, 0));
    EXPECT_FALSE(date_valide(0, 1, 2000));
    EXPECT_FALSE(date_valide(1, 13, 2000));
}

TEST(DateCivile, AnneesDeMoins9999A9999)
{
    // Both sides of each year limit, a 29 February included (the Julian rule has its own test).
    const struct {
        int jour, mois, annee;
        bool valide;
    } cas[] = {
        {1, 1, -9999, true},  {31, 12, -10000, false}, {29, 2, -9996, true}, {29, 2, -10000, false},
        {31, 12, 9999, true}, {1, 1, 10000, false},    {29, 2, 9996, true},  {29, 2, 10000, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(date_valide(c.jour, c.mois, c.annee), c.valide) << c.jour << "/" << c.mois << "/" << c.annee;
        EXPECT_EQ(date_civile_verifiee(c.jour, c.mois, c.annee).has_value(), c.valide)
            << c.jour << "/" << c.mois << "/" << c.annee;
    }
}

TEST(DateCivile, FormatsFrancais)
{
    const DateCivile d = date_civile(20, 4, 2025);
    EXPECT_EQ(format_date(d, "dd mmmm"), "20 avril");
    EXPECT_EQ(format_date(d, "dd/mm/yyyy"), "20/04/2025");
    EXPECT_EQ(format_date(d, " mm dd"), " 04 20");
    EXPECT_EQ(format_date(d, "dddd dd mmmm yyyy"), "dimanche 20 avril 2025");
    EXPECT_EQ(format_date(date_civile(5, 2, 45), "dd mmmm yyyy"), "05 février 0045");
    EXPECT_EQ(format_date(date_civile(15, 8, 2025), "mmmm"), "août");
    EXPECT_EQ(format_date(d, "dd/mm/yy"), "20/04/25");
    EXPECT_EQ(format_date(date_civile(1, 1, 1905), "dd/mm/yy"), "01/01/05");
    // A Julian-calendar day that the proleptic Gregorian civil date cannot hold.
    EXPECT_EQ(format_date(Jma{29, 2, 1500}, "dd/mm/yy dd/mm/yyyy dddd"), "29/02/00 29/02/1500 ");
    // Weekday with a chosen first day: 20 November 2025 is a Thursday.
    EXPECT_EQ(jour_semaine_civil(date_civile(20, 11, 2025)), 5);
    EXPECT_EQ(jour_semaine_civil(date_civile(20, 11, 2025), 5), 1);
    EXPECT_EQ(jour_semaine_civil(0), 7);
}

TEST(DateCivile, PremierMarsDesAnneesSeculaires)
{
    // 1900 and 2100 are not leap years: 1 March follows 28 February.
    EXPECT_EQ(date_civile(28, 2, 1900), 60);
    EXPECT_EQ(date_civile(1, 3, 1900), 61);
    EXPECT_EQ(date_civile(1, 3, 2100), 73110);
    EXPECT_EQ(date_civile(28, 2, 2100) + 1, date_civile(1, 3, 2100));
    EXPECT_EQ(format_date(73110, "dd/mm/yyyy"), "01/03/2100");
    EXPECT_DOUBLE_EQ(jour_julien(1900, 3, 1), 2415079.5);
    EXPECT_DOUBLE_EQ(jour_julien(2100, 3, 1), 2488128.5);
}
