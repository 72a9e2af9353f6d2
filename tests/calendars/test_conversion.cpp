#include "calendars/conversion.h"
#include "calendars/notes_calendriers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace orbilune;

namespace {

struct Date {
    int jour, mois, annee;
};

// The date of `jj`, 0/0/0 when there is none.
Date en_date(int calendrier, double jj)
{
    const DateCalendrier d = date_calendrier(calendrier, jj).value_or(DateCalendrier{});
    return {d.jour, d.mois, d.annee};
}

double en_jour_julien(int calendrier, Date d)
{
    const auto jj = jour_julien_de_date(
        calendrier,
        {static_cast<std::int16_t>(d.jour), static_cast<std::int16_t>(d.mois), static_cast<std::int16_t>(d.annee)});
    EXPECT_TRUE(jj.has_value()) << calendrier;
    return jj.value_or(0);
}

std::string texte(Date d)
{
    return std::to_string(d.jour) + "/" + std::to_string(d.mois) + "/" + std::to_string(d.annee);
}

} // namespace

// 1 January 2000 in every calendar and back, and day 1 of month 1 of year 1 of every calendar.
TEST(Conversion, VingtCalendriersAllerRetour)
{
    struct Cas {
        int calendrier;
        Date en_2451545;
        double an_1;
    };
    const Cas cas[] = {
        {1, {13, 9, 2748}, 1448638},  {2, {8, 6, 1449}, 1922868},    {3, {8, 6, 1369}, 1952068},
        {4, {22, 4, 7492}, -284654},  {5, {22, 4, 1992}, 1724221},   {6, {22, 4, 1716}, 1825030},
        {7, {19, 4, 2311}, 1607709},  {8, {19, 3, 2311}, 1607739},   {9, {1, 7, 1999}, 1721428},
        {10, {1, 5, 2001}, 1721425},  {11, {19, 12, 1999}, 1721424}, {12, {1, 1, 2000}, 1721426},
        {13, {25, 9, 1420}, 1948439}, {14, {25, 9, 1420}, 1948439},  {15, {24, 9, 1420}, 1948440},
        {16, {24, 9, 1420}, 1948440}, {17, {9, 4, 208}, 2375840},    {18, {2, 16, 156}, 2394647},
        {19, {1, 7, 2752}, 1446331},  {20, {1, 5, 2754}, 1446580},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE("calendrier " + std::to_string(c.calendrier));
        EXPECT_EQ(texte(en_date(c.calendrier, 2451545)), texte(c.en_2451545));
        EXPECT_EQ(en_jour_julien(c.calendrier, c.en_2451545), 2451545);
        EXPECT_EQ(en_jour_julien(c.calendrier, {1, 1, 1}), c.an_1);
        EXPECT_EQ(texte(en_date(c.calendrier, c.an_1)), "1/1/1");
    }
}

// Over a long run of days every calendar turns each day into a date that converts back to it.
TEST(Conversion, AllerRetourSurTroisSiecles)
{
    for (int c = 1; c <= 20; ++c) {
        for (double jj = 2378497; jj < 2488000; jj += 37) {
            const Date d = en_date(c, jj);
            ASSERT_EQ(en_jour_julien(c, d), jj) << "calendrier " << c << " " << texte(d);
        }
    }
}

TEST(Conversion, CasParticuliers)
{
    // The Gregorian row is proleptic: it never switches to the Julian rule.
    EXPECT_EQ(texte(en_date(12, 2299161)), "15/10/1582");
    EXPECT_EQ(texte(en_date(11, 2299161)), "5/10/1582");
    // The five epagomenal days of Ethiopian 1992, then the new year.
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(texte(en_date(5, 2451794 + j)), texte({1 + j, 13, 1992}));
    EXPECT_EQ(texte(en_date(5, 2451799)), "1/1/1993");
    // Alexandrian years have a 13th month of 5 or 6 days too.
    const double fin_4 = en_jour_julien(4, {1, 1, 7493}) - 1;
    EXPECT_EQ(en_date(4, fin_4).mois, 13);
    // Islamic month 10 has 29 days: 1948734 is 1/11/1, and back.
    EXPECT_EQ(texte(en_date(13, 1948734)), "1/11/1");
    EXPECT_EQ(en_jour_julien(13, {1, 11, 1}), 1948734);
    // The Bahá'í year 157 starts on 21 March 2000, Naw-Rúz, not on the Julian row's 22 March.
    EXPECT_EQ(en_jour_julien(18, {1, 1, 157}), 2451625);
    // A day past the month's end counts on.
    EXPECT_EQ(en_jour_julien(1, {31, 1, 2000}), en_jour_julien(1, {1, 2, 2000}));
    // Negative Julian days and years before the era.
    EXPECT_EQ(texte(en_date(12, 0)), "24/11/-4713");
    EXPECT_EQ(en_jour_julien(12, {24, 11, -4713}), 0);
}

// The Bahá'í calendar from its era (21 March 1844): Naw-Rúz on 21 March up to 2014, then on the day
// of the vernal equinox before sunset in Tehran. Cases from convertdate's bahai module (from_jd,
// and its gregorian_nawruz for 2024 and 2026; its from_jd puts 20 March 2024 in 'Ala, and before
// 2015 it takes the equinox too, neither of which is the calendar's rule).
TEST(Conversion, CalendrierBahai)
{
    struct Cas {
        double jj;
        Date date;
    };
    const Cas cas[] = {
        {2394647, {1, 1, 1}},     // 21 March 1844
        {2396759, {2, 16, 6}},    // 1 January 1850
        {2415080, {4, 19, 56}},   // 1 March 1900: Ayyam-i-Ha has four days, 1900 is no leap year
        {2415081, {1, 20, 56}},   // 2 March 1900
        {2415100, {1, 1, 57}},    // 21 March 1900
        {2451545, {2, 16, 156}},  // 1 January 2000
        {2456737, {19, 20, 170}}, // 20 March 2014
        {2457103, {1, 1, 172}},   // 21 March 2015
        {2460000, {18, 18, 179}}, // 24 February 2023
        {2460389, {19, 20, 180}}, // 19 March 2024
        {2460390, {1, 1, 181}},   // 20 March 2024: Naw-Rúz on the equinox day
        {2461120, {19, 20, 182}}, // 20 March 2026
        {2461121, {1, 1, 183}},   // 21 March 2026
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(texte(en_date(18, c.jj)), texte(c.date)) << c.jj;
        EXPECT_EQ(en_jour_julien(18, c.date), c.jj) << c.jj;
    }
    // Every day from the era to 2200, then every eleventh day to 4000, converts back to itself.
    for (double jj = 2394647; jj < 3182030; jj += jj < 2524594 ? 1 : 11) {
        const Date d = en_date(18, jj);
        ASSERT_EQ(en_jour_julien(18, d), jj) << texte(d);
    }
    // Before the era the row is kept.
    EXPECT_EQ(texte(en_date(18, 2394646)), "19/20/0");
}

TEST(Conversion, AnneesBissextiles)
{
    auto longueur = [&](int c, int an) { return en_jour_julien(c, {1, 1, an + 1}) - en_jour_julien(c, {1, 1, an}); };
    for (int an = 700; an < 760; ++an) {
        EXPECT_EQ(longueur(10, an), 365);
        EXPECT_EQ(longueur(20, an), 365);
        EXPECT_EQ(longueur(19, an), (an - 709) % 3 == 0 ? 366 : 365) << an;
    }
    EXPECT_EQ(longueur(12, 1900), 365);
    EXPECT_EQ(longueur(12, 2000), 366);
    EXPECT_EQ(longueur(11, 1900), 366);
}

TEST(Conversion, FractionsEtValeursHorsLimites)
{
    // A year that leaves the 16-bit range gives no date, nor does a huge day.
    EXPECT_FALSE(date_calendrier(12, 2451545.0 + 366.0 * 40000));
    EXPECT_TRUE(date_calendrier(12, 2451545.0 + 366.0 * 30000));
    EXPECT_FALSE(date_calendrier(12, 1e300));
    EXPECT_FALSE(date_calendrier(12, -1e18));
    // Calendars without a row have no parameters; 22 converts by the row of 13.
    EXPECT_FALSE(parametres_calendrier(21));
    EXPECT_FALSE(parametres_calendrier(0));
    ASSERT_TRUE(parametres_calendrier(22));
    EXPECT_EQ(parametres_calendrier(22)->P, 10631);
    EXPECT_EQ(jour_julien_de_date(22, {1, 1, 1}), jour_julien_de_date(13, {1, 1, 1}));
}

// A fractional Julian day names the day that holds that instant, floor(jj + 0.5), in every
// calendar: a day that exists, even at the end of a short month. Expected dates from convertdate
// (Gregorian, Julian, Islamic, Coptic, Armenian).
TEST(Conversion, FractionDeJourNommeLeJourDeLInstant)
{
    struct Cas {
        double jj;
        const char *gregorien, *julien, *islamique, *copte, *armenien;
    };
    const Cas cas[] = {
        {2458178.4999, "28/2/2018", "15/2/2018", "13/6/1439", "21/6/1734", "11/8/1467"},
        {2458178.5, "1/3/2018", "16/2/2018", "14/6/1439", "22/6/1734", "12/8/1467"}, // once 29/2/2018
        {2458179.4999, "1/3/2018", "16/2/2018", "14/6/1439", "22/6/1734", "12/8/1467"},
        {2451544.49, "31/12/1999", "18/12/1999", "24/9/1420", "21/4/1716", "7/6/1449"},
        {2451544.5, "1/1/2000", "19/12/1999", "25/9/1420", "22/4/1716", "8/6/1449"},
        {2451575.5, "1/2/2000", "19/1/2000", "26/10/1420", "23/5/1716", "9/7/1449"},
        {2451603.5, "29/2/2000", "16/2/2000", "25/11/1420", "21/6/1716", "7/8/1449"},
        {2451604.49, "29/2/2000", "16/2/2000", "25/11/1420", "21/6/1716", "7/8/1449"},
        {2451604.5, "1/3/2000", "17/2/2000", "26/11/1420", "22/6/1716", "8/8/1449"},
        {2451556.5, "13/1/2000", "31/12/1999", "7/10/1420", "4/5/1716", "20/6/1449"},
        {2451557.5, "14/1/2000", "1/1/2000", "8/10/1420", "5/5/1716", "21/6/1449"},
        {2451616.6, "13/3/2000", "29/2/2000", "8/12/1420", "4/7/1716", "20/8/1449"},
        {2460369.5, "29/2/2024", "16/2/2024", "20/8/1445", "21/6/1740", "13/8/1473"},
        {2460370.75, "1/3/2024", "17/2/2024", "21/8/1445", "22/6/1740", "14/8/1473"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jj);
        EXPECT_EQ(texte(en_date(12, c.jj)), c.gregorien);
        EXPECT_EQ(texte(en_date(11, c.jj)), c.julien);
        EXPECT_EQ(texte(en_date(13, c.jj)), c.islamique);
        EXPECT_EQ(texte(en_date(6, c.jj)), c.copte);
        EXPECT_EQ(texte(en_date(2, c.jj)), c.armenien);
        // Every calendar names the same day, and that day converts back to it.
        const double jour = std::floor(c.jj + 0.5);
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE(n);
            const Date d = en_date(n, c.jj);
            EXPECT_EQ(texte(d), texte(en_date(n, jour)));
            EXPECT_EQ(en_jour_julien(n, d), jour);
        }
        EXPECT_EQ(nom_jour_jj(c.jj), nom_jour_jj(jour));
    }
}

TEST(Conversion, SansParametresRienNeChange)
{
    EXPECT_FALSE(jour_julien_de_date(21, {3, 1, 1}));
    EXPECT_FALSE(date_calendrier(21, 42));
}

TEST(Conversion, NomsDeMoisEtLignes)
{
    struct Cas {
        int calendrier, mois;
        const char* nom;
    };
    const Cas cas[] = {
        {1, 1, "Thoth"},
        {1, 7, "Phaménoth"},
        {13, 7, "Radjab"},
        {1, 13, " (Mois Epagomène) "},
        {2, 13, "Havelouatz (Mois Epagomène) "},
        {4, 3, ""},
        {8, 12, ""},
        {12, 8, "Août"},
        {16, 12, "Dzou'l hidja"},
        {17, 1, "Vendémiaire"},
        {17, 13, "jour complémentaire (Mois Epagomène) "},
        {18, 13, "Qudrat"},
        {18, 18, "Mulk"},
        {18, 19, "Ayyam-i-Ha (Mois Epagomène) "},
        {18, 20, "Ala"},
        {12, 13, ""},
        {20, 7, "Quintilis"},
        {12, 0, ""},
        {12, 14, ""},
        {21, 1, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(nom_mois_calendrier(c.calendrier, c.mois), c.nom) << c.calendrier << " " << c.mois;

    EXPECT_EQ(ligne_resultat(12, {1, 1, 2000}), " :  1 Janvier 2000 (1/1/2000)");
    EXPECT_EQ(ligne_resultat(1, {3, 13, 2748}), " :  3  (Mois Epagomène)  2748 (3/13/2748)");
    // The added days: Ayyam-i-Ha on 1 March 1900, the first complementary day of the Year II on
    // 17 September 1794 (convertdate's bahai and french_republican modules).
    EXPECT_EQ(ligne_resultat(18, *date_calendrier(18, 2415080)), " :  4 Ayyam-i-Ha (Mois Epagomène)  56 (4/19/56)");
    EXPECT_EQ(ligne_resultat(18, *date_calendrier(18, 2414965)), " :  3 Qudrat 56 (3/13/56)"); // 6 November 1899
    EXPECT_EQ(ligne_resultat(17, *date_calendrier(17, 2376565)),
              " :  1 jour complémentaire (Mois Epagomène)  2 (1/13/2)");
    EXPECT_EQ(ligne_resultat(4, {1, 2, -5}), " :  1/2/-5");
    EXPECT_NE(notes_calendrier(1).texte.find("Choéac (inondation)"), std::string_view::npos);
}

TEST(Conversion, JourDeLaSemaine)
{
    EXPECT_EQ(nom_jour_jj(2451545), "Samedi");
    EXPECT_EQ(nom_jour_jj(2451546), "Dimanche");
    EXPECT_EQ(nom_jour_jj(-2), "Samedi");
    EXPECT_EQ(nom_jour_jj(-1), "Dimanche");
    EXPECT_EQ(nom_jour_jj(0), "Lundi");
    // An instant takes the weekday of its day, which begins at the midnight n − 0.5.
    EXPECT_EQ(nom_jour_jj(2451544.5), "Samedi");
    EXPECT_EQ(nom_jour_jj(2451545.49), "Samedi");
    EXPECT_EQ(nom_jour_jj(2451545.5), "Dimanche");
    EXPECT_EQ(nom_jour_jj(-1.5), "Dimanche");
}

TEST(Conversion, PassageComplet)
{
    auto l = correspondances(2451545, 12);
    EXPECT_EQ(l[11].texte, " :  1 Janvier 2000 (1/1/2000)");
    EXPECT_EQ(l[0].texte, " :  13 Pachon 2748 (13/9/2748)");
    EXPECT_EQ(l[17].texte, " :  2 Sharaf 156 (2/16/156)");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(l[static_cast<std::size_t>(i)].gras, i == 11) << i;
    EXPECT_FALSE(l[21].gras);
    EXPECT_EQ(l[21].texte, " :  24 Ramadan 1420");

    const auto& pata = l[20];
    EXPECT_EQ(pata.texte, " :  4 Décervelage 127 ... Décervelage ...  Fête Suprême Première seconde  (Mercredi)  ");
    EXPECT_EQ(pata.couleur, (Couleur{255, 0, 0}));
    EXPECT_EQ(pata.fond, blanc);
    EXPECT_FALSE(pata.gras);
    EXPECT_FALSE(l[0].fond.has_value());

    // With the modern Muslim calendar selected no line is bold.
    l = correspondances(2451545, 22);
    for (std::size_t i = 0; i < l.size(); ++i)
        EXPECT_TRUE(!l[i].gras || i == 20) << i;
}

TEST(Conversion, LignePataphysique)
{
    struct Cas {
        Date d;
        const char* texte;
        Couleur couleur;
        bool gras;
    };
    const Cas cas[] = {
        {{13, 7, 2023},
         " :  29 Gidouille 150 ... hunyadi gras - Nom d'Ubu ...   Fête Suprême Seconde  (Hu)  ",
         {0, 128, 0},
         true},
        {{8, 9, 1873},
         " :  1 Absolu 1 ... Nativité d'Alfred Jarry ... Fête Suprême Première première  (Dimanche)  ",
         {255, 0, 0},
         true},
        {{14, 9, 1873},
         " :  7 Absolu 1 ... Saint Alambic, abstracteur ...   Fête Suprême Quarte  (Samedi)  ",
         {0, 0, 255},
         true},
        {{17, 9, 1873}, " :  10 Absolu 1 ... Dilution ...   Vacuation  (Mardi)  ", {0, 0, 255}, false},
        {{22, 9, 1873}, " :  15 Absolu 1 ... Ethernité ...   Fête Suprême Tierce  (Dimanche)  ", {0, 128, 0}, false},
    };
    for (const auto& c : cas) {
        const auto l = ligne_pataphysique(static_cast<std::int16_t>(c.d.jour), static_cast<std::int16_t>(c.d.mois),
                                          static_cast<std::int16_t>(c.d.annee));
        EXPECT_EQ(l.texte, c.texte);
        EXPECT_EQ(l.couleur, c.couleur) << c.texte;
        EXPECT_EQ(l.gras, c.gras) << c.texte;
    }
}
