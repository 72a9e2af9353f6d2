/*
 * Tests the Orthodox Easter computations. paques_orthodoxe gives Easter as a Julian-calendar day
 * and month, the same Sunday as a Gregorian date when one exists, and a Julian day number.
 * affichage_orthodoxe turns a year into the window's texts. lignes_fetes_orthodoxes,
 * jours_fetes_orthodoxes and fetes_orthodoxes derive the movable feasts from that Easter, and
 * colonnes_fetes joins names and dates into two columns.
 */
#include "fetes/orthodoxe.h"

#include <gtest/gtest.h>

using namespace orbilune;

TEST(Orthodoxe, PaquesDansLesDeuxCalendriers)
{
    struct Cas {
        int annee;
        int jour_julien, mois_julien;
        int jour_gregorien, mois_gregorien;
    };
    // The Gregorian date is the Julian one moved on by y/100 - y/400 - 2 days: 13 in 2000 (17
    // April to 30 April), 10 in 1582, 6 in 1000 (31 March to 6 April), 21 in 3047 and 27 in 3800.
    const Cas
        cas
            [] =
                {
                    {2000, 17, 4, 30, 4}, {2001, 2, 4, 15, 4},
                    {1900, 9, 4, 22, 4},  {2013, 22, 4, 5, 5}, // e' = 39: May
                    {1582, 15, 4, 25, 4}, {1000, 31, 3, 6, 4},
                    {3047, 25, 4, 16, 5}, // the latest Julian Easter, 21 days on: the middle of May
                    {3800, 7, 4, 4, 5},   // 27 days between the calendars
                };
    for (const auto& c : cas) {
        const PaquesOrthodoxe p = paques_orthodoxe(c.annee);
        ASSERT_TRUE(p.gregorienne.has_value());
        EXPECT_EQ(p.julienne.jour, c.jour_julien) << c.annee;
        EXPECT_EQ(p.julienne.mois, c.mois_julien) << c.annee;
        EXPECT_EQ(jma(*p.gregorienne).jour, c.jour_gregorien) << c.annee;
        EXPECT_EQ(jma(*p.gregorienne).mois, c.mois_gregorien) << c.annee;
        EXPECT_EQ(p.gregorienne, date_civile(c.jour_gregorien, c.mois_gregorien, c.annee)) << c.annee;
    }
    // Before 1583 the Julian day counts the Julian date, after it the Gregorian one: the same Sunday.
    EXPECT_EQ(paques_orthodoxe(2000).jour_julien, 2451665);
    EXPECT_EQ(paques_orthodoxe(1582).jour_julien, 2298988);
    // Year 324 has no Gregorian date; later tests show it also yields no feast lists and no gap
    // text.
    EXPECT_FALSE(paques_orthodoxe(324).gregorienne.has_value());
}

// An early Julian Easter with a shift of a day or two stays in March (27 March in 327), never a
// "February" one. Every Gregorian Easter from 325 to 4000 is a Sunday in March, April or May (the
// latest, 25 April, moved on by at most 28 days), the Julian one moved on by the days between
// the calendars, its month and day those of that date.
TEST(Orthodoxe, PaquesGregorienneToujoursDimanche)
{
    const PaquesOrthodoxe p = paques_orthodoxe(327);
    EXPECT_EQ(p.gregorienne, date_civile(27, 3, 327));
    for (int y = 325; y <= 4000; ++y) {
        const PaquesOrthodoxe q = paques_orthodoxe(y);
        ASSERT_TRUE(q.gregorienne.has_value()) << y;
        const Jma g = jma(*q.gregorienne);
        ASSERT_GE(g.mois, 3) << y;
        ASSERT_LE(g.mois, 5) << y;
        EXPECT_EQ(g.annee, y) << y;
        // A value of 1 stands for Sunday here.
        EXPECT_EQ(jour_semaine_civil(*q.gregorienne), 1) << y;
        // The gap between the two dates is the formula's day count, for example 1 day in 327 and
        // 13 in 2000.
        EXPECT_EQ(*q.gregorienne - date_civile(q.julienne.jour, q.julienne.mois, y), y / 100 - y / 400 - 2) << y;
    }
}

TEST(Orthodoxe, TextesDeLaFenetre)
{
    struct Cas {
        int annee;
        AffichageOrthodoxe attendu;
    };
    // ecart_jours is the gap in days between Orthodox and Catholic Easter, as text: 30 April
    // against 23 April gives "7" in 2000, and 5 May against 31 March gives "35" in 1918. The
    // status texts change from 1918, and in 1582 the Catholic column stays Julian.
    const Cas cas[] = {
        {2000,
         {" abandonné depuis le 31 janvier 1918", "Dimanche 17 avril 2000", "en usage depuis le jeudi 14 février 1918",
          "dimanche 30 avril 2000", "Calendrier grégorien", "Dimanche 23 avril 2000", "7"}},
        {2001,
         {" abandonné depuis le 31 janvier 1918", "Dimanche 02 avril 2001", "en usage depuis le jeudi 14 février 1918",
          "dimanche 15 avril 2001", "Calendrier grégorien", "Dimanche 15 avril 2001", "0"}},
        {1900,
         {"en usage en Russie", "Dimanche 09 avril 1900", "adopté en France depuis le 15 octobre 1582",
          "dimanche 22 avril 1900", "Calendrier grégorien", "Dimanche 15 avril 1900", "7"}},
        {1918,
         {" abandonné depuis le 31 janvier 1918", "Dimanche 22 avril 1918", "en usage depuis le jeudi 14 février 1918",
          "dimanche 05 mai 1918", "Calendrier grégorien", "Dimanche 31 mars 1918", "35"}},
        {1582,
         {"en usage en Russie", "Dimanche 15 avril 1582", "n'existe qu'à partir du 15 octobre 1582",
          "dimanche 25 avril 1582", "Calendrier julien", "Dimanche 15 avril 1582", "0"}},
        {324,
         {"La date n'est pas définie...", " Voir le Saint-Siège à Rome...", "n'existe qu'à partir du 15 octobre 1582",
          "", "Calendrier julien", "Impossible à connaitre", ""}},
    };
    for (const auto& c : cas) {
        const AffichageOrthodoxe a = affichage_orthodoxe(c.annee);
        EXPECT_EQ(a.statut_julien, c.attendu.statut_julien) << c.annee;
        EXPECT_EQ(a.paques_julienne, c.attendu.paques_julienne) << c.annee;
        EXPECT_EQ(a.statut_gregorien, c.attendu.statut_gregorien) << c.annee;
        EXPECT_EQ(a.paques_gregorienne, c.attendu.paques_gregorienne) << c.annee;
        EXPECT_EQ(a.calendrier_catholique, c.attendu.calendrier_catholique) << c.annee;
        EXPECT_EQ(a.paques_catholique, c.attendu.paques_catholique) << c.annee;
        EXPECT_EQ(a.ecart_jours, c.attendu.ecart_jours) << c.annee;
    }
}

TEST(Orthodoxe, FetesMobiles)
{
    // Fifteen feasts; the first lies 70 days before Easter: 30 April 2000 minus 70 days, through
    // 29 February, is 20 February.
    const auto gregorien = lignes_fetes_orthodoxes(2000, Calendrier::gregorien);
    ASSERT_EQ(gregorien.size(), 15u);
    EXPECT_EQ(gregorien.front(), "   Livre du Carême - Triode ...dimanche 20 février 2000");
    EXPECT_EQ(gregorien[7], "   Pâques ...dimanche 30 avril 2000");
    EXPECT_EQ(gregorien.back(), "   Tous les Saints russes ...dimanche 02 juillet 2000");
    // Julian dates are written with a capital weekday, and index 8 is the paschal week, not
    // Easter.
    const auto julien = lignes_fetes_orthodoxes(2000, Calendrier::julien);
    EXPECT_EQ(julien.front(), "   Livre du Carême - Triode ...Dimanche 07 février 2000");
    EXPECT_EQ(julien[8], "   Semaine pascale ...Lundi 18 avril 2000");
    EXPECT_TRUE(lignes_fetes_orthodoxes(324, Calendrier::julien).empty());
    // The Julian calendar keeps 29 February 1900: 70 days before 9 April is 30 January, a Sunday.
    EXPECT_EQ(lignes_fetes_orthodoxes(1900, Calendrier::julien).front(),
              "   Livre du Carême - Triode ...Dimanche 30 janvier 1900");
    EXPECT_EQ(lignes_fetes_orthodoxes(1000, Calendrier::julien)[2],
              "   Dimanche sans viande ...Dimanche 04 février 1000");

    const auto jours = jours_fetes_orthodoxes(2000, Calendrier::gregorien);
    // colonnes_fetes puts a newline before each entry. Names keep their three-space indent and
    // trailing space, and dates get a single leading space.
    const ColonnesFetes c = colonnes_fetes({jours[0], jours[1]});
    EXPECT_EQ(c.noms, "\n   Livre du Carême - Triode \n   Commémoration des défunts ");
    EXPECT_EQ(c.dates, "\n dimanche 20 février 2000\n samedi 04 mars 2000");

    // The year list's view: trimmed names, the same days.
    const auto fetes = fetes_orthodoxes(2000, Calendrier::gregorien);
    // fetes_orthodoxes drops the indent and the " ..." leader but keeps the same days: Ascension
    // is Easter plus 39 days, 8 June 2000.
    ASSERT_EQ(fetes.size(), 15u);
    EXPECT_EQ(fetes[3].nom, "Saints abstinents");
    EXPECT_EQ(fetes[5].nom, "St Théodore");
    EXPECT_EQ(fetes[9].nom, "Ascension");
    EXPECT_EQ(fetes[9].date, (Jma{8, 6, 2000}));
    EXPECT_TRUE(fetes_orthodoxes(324, Calendrier::gregorien).empty());
}

TEST(Orthodoxe, LigneDuJour)
{
    // The line gives the weekday in lowercase and the Julian day number of the date passed in.
    EXPECT_EQ(
        ligne_aujourdhui_orthodoxe(date_civile(1, 8, 2023)),
        "Nous sommes le mardi 01 août 2023, le jour julien (référence astronomique universelle) est le : 2460158");
}
