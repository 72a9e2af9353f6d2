#include "calendars/islam.h"
#include "kernel/jour_julien.h"

#include <gtest/gtest.h>

using namespace orbilune;

namespace {

// Islamic date to Christian day, month, year.
Jma vers_chretien(int jour, int mois, int annee)
{
    return hegire_vers_gregorien(static_cast<std::int16_t>(jour), static_cast<std::int16_t>(mois),
                                 static_cast<std::int16_t>(annee))
        .date;
}

} // namespace

TEST(Islam, DatesConnues)
{
    EXPECT_EQ(jour_julien_hegire(1, 1, 1445), 2460145);
    struct Cas {
        int jour, mois, annee;
        Jma attendu;
    };
    const Cas cas[] = {
        {1, 1, 1445, {19, 7, 2023}},   {1, 9, 1444, {23, 3, 2023}},  {1, 10, 1444, {22, 4, 2023}},
        {10, 12, 1444, {29, 6, 2023}}, {30, 12, 1445, {7, 7, 2024}}, {1, 1, 1446, {8, 7, 2024}},
        {1, 1, 1, {16, 7, 622}}, // the epoch, Julian calendar
    };
    for (const auto& c : cas) {
        const auto [date, civile] = hegire_vers_gregorien(
            static_cast<std::int16_t>(c.jour), static_cast<std::int16_t>(c.mois), static_cast<std::int16_t>(c.annee));
        EXPECT_EQ(date, c.attendu) << c.jour << "/" << c.mois << "/" << c.annee;
        ASSERT_TRUE(civile);
        EXPECT_EQ(*civile, date_civile(c.attendu.jour, c.attendu.mois, c.attendu.annee));
    }
}

// Days a civil date cannot hold still get their Christian numbers: a Julian 29 February of a
// century year, and the years beyond 9999 of the last Islamic years.
TEST(Islam, JoursHorsDesDatesCiviles)
{
    auto d = hegire_vers_gregorien(29, 7, 905);
    EXPECT_FALSE(d.civile);
    EXPECT_EQ(d.date, (Jma{29, 2, 1500}));
    d = hegire_vers_gregorien(1, 1, 32767);
    EXPECT_FALSE(d.civile);
    EXPECT_EQ(d.date, (Jma{14, 11, 32412}));
    EXPECT_EQ(annees_chretiennes_musulmanes(1445), "2023 - 2024");
}

TEST(Islam, AnneesAbondantes)
{
    EXPECT_TRUE(annee_abondante(1445));
    EXPECT_FALSE(annee_abondante(1444));
    EXPECT_FALSE(annee_abondante(1446));
    EXPECT_EQ(type_annee_musulmane(1445), "Abondante");
    EXPECT_EQ(type_annee_musulmane(1444), "Commune");
    int abondantes = 0;
    for (std::int16_t y = 1; y <= 30; ++y) {
        abondantes += annee_abondante(y);
        // A year lasts 355 days when abundant, 354 otherwise.
        EXPECT_EQ(jour_julien_hegire(1, 1, static_cast<std::int16_t>(y + 1)) - jour_julien_hegire(1, 1, y),
                  annee_abondante(y) ? 355 : 354)
            << y;
    }
    EXPECT_EQ(abondantes, 11);
    // A day beyond the month's length counts on into the next month.
    EXPECT_EQ(jour_julien_hegire(30, 2, 1445), jour_julien_hegire(1, 3, 1445));
}

TEST(Islam, DateMusulmaneEtAnneeHegire)
{
    EXPECT_EQ(date_musulmane(1, 1, 2000), "7 Chaououal 1420");
    EXPECT_EQ(date_musulmane(19, 7, 2023), "14 Mouharram 1445");
    // Before the Hegira, with the month's name in the years counted back (convertdate's islamic
    // module from the Julian date: 2 Mouharram -48 for 1 January 575, 29 Dou-l Hidjja 0 for
    // 15 July 622, the day before 1 Mouharram 1).
    EXPECT_EQ(date_musulmane(1, 1, 575), "2 Mouharram -48");
    EXPECT_EQ(date_musulmane(15, 7, 622), "29 Dou-l Hidjja 0");
    EXPECT_EQ(date_musulmane(16, 7, 622), "1 Mouharram 1");
    EXPECT_EQ(annee_hegire(1, 1, 2023), 1444);
    EXPECT_EQ(nom_mois_musulman(1), "Mouharram");
    EXPECT_EQ(nom_mois_musulman(12), "Dou-l Hidjja");
    EXPECT_EQ(nom_mois_musulman(13), "");
}

TEST(Islam, NomsEcritsSansFaute)
{
    // The article before a sun letter or not: "Djoumada-l", "Dou-l" (an l, never a capital I).
    const char* const mois[] = {
        "Mouharram", "Safar",   "Rabi'-oul Aououal", "Rabi'-out-Tani", "Djoumada-l Oula", "Djoumada-t Tania",
        "Radjab",    "Cha'ban", "Ramadan",           "Chaououal",      "Dou-l Qa'da",     "Dou-l Hidjja"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(nom_mois_musulman(m), mois[m - 1]) << m;
    struct Cas {
        int jour, mois;
        const char* nom;
    };
    const Cas fetes[] = {{27, 7, "Résurrection"}, {17, 9, "Bataille de Badr"}, {20, 9, "Conquête de La Mecque"}};
    for (const Cas& c : fetes)
        for (const FeteMusulmane& f : table_fetes_musulmanes)
            if (f.jour == c.jour && f.mois == c.mois) {
                EXPECT_EQ(f.nom, c.nom);
                EXPECT_EQ(f.nom_liste_annee, c.nom);
            }
}

// Before the reform the conversion gives Julian-calendar dates, on which the routines agree:
// date_musulmane names 1 Mouharram exactly, and annee_hegire finds the year of a mid-year day.
// Near a new year annee_hegire may be one year off; on 1 January, the day the main window asks
// about, it is never too low, so three consecutive years cover the Christian year.
TEST(Islam, RoutinesConcordantesAvantLaReforme)
{
    auto annee_de = [](double jd) {
        int h = 1;
        while (jour_julien_hegire(1, 1, static_cast<std::int16_t>(h + 1)) <= jd)
            ++h;
        return h;
    };
    for (int h = 2; h <= 990; ++h) {
        const Jma premier = vers_chretien(1, 1, h);
        EXPECT_EQ(date_musulmane(static_cast<std::int16_t>(premier.jour), static_cast<std::int16_t>(premier.mois),
                                 static_cast<std::int16_t>(premier.annee)),
                  "1 Mouharram " + std::to_string(h));
        const Jma milieu = vers_chretien(15, 9, h);
        EXPECT_EQ(annee_hegire(static_cast<std::int16_t>(milieu.jour), static_cast<std::int16_t>(milieu.mois),
                               static_cast<std::int16_t>(milieu.annee)),
                  h);
    }
    for (std::int16_t y = 623; y <= 1582; ++y) {
        const int vraie = annee_de(jour_julien(y, 1, 1) + 0.5);
        const int donnee = annee_hegire(1, 1, y);
        EXPECT_TRUE(donnee == vraie || donnee == vraie + 1) << y;
    }
}

TEST(Islam, FetesDeLAnnee)
{
    const auto lignes = lignes_fetes_musulmanes(1444);
    ASSERT_EQ(lignes.size(), 12u);
    EXPECT_EQ(lignes[0], "30/07/22>Jour de l'Hégire ");
    EXPECT_EQ(lignes[5], "23/03/23>Jeûne du Ramadan ");
    EXPECT_EQ(lignes[6], "08/04/23>Bataille de Badr ");
    EXPECT_EQ(lignes[11], "29/06/23>Aïd el Kebir / Fête du sacrifice ");
    EXPECT_EQ(table_fetes_musulmanes[6].nom_liste_annee, "Bataille de Badr");
    // The year list places each feast by its civil date.
    const auto datees = fetes_musulmanes_datees(1444);
    ASSERT_TRUE(datees[10].civile);
    EXPECT_EQ(*datees[10].civile, date_civile(22, 4, 2023));
}
