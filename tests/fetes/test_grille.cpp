#include "fetes/grille.h"
#include "astro/soleil.h"
#include "kernel/jour_julien.h"
#include "fetes/saints.h"

#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include <cmath>

using namespace orbilune;

namespace {
std::vector<int> visibles(const GrilleMois& g)
{
    std::vector<int> v;
    for (int i = 1; i <= 37; ++i)
        if (g.cases[static_cast<std::size_t>(i)].visible)
            v.push_back(i);
    return v;
}
} // namespace

TEST(Grille, PremierJourDimancheOuLundi)
{
    // June 2025 starts on a Sunday: days 1..30 in cells 7..36, headers of Monday..Saturday one row down.
    auto g = grille_mois(2025, 6, {}, std::nullopt, decalage_fixe(60));
    EXPECT_EQ(g.blanc, 6);
    EXPECT_EQ(visibles(g).front(), 7);
    EXPECT_EQ(visibles(g).back(), 36);
    EXPECT_EQ(g.cases[7].texte, "1");
    EXPECT_EQ(g.rang_entete, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 0}));
    // A 31-day month starting on a Sunday needs all 37 cells (August 2021).
    EXPECT_EQ(grille_mois(2021, 8, {}, std::nullopt, decalage_fixe(60)).cases[37].texte, "31");
    // February 2021 starts on a Monday and fills exactly four rows.
    g = grille_mois(2021, 2, {}, std::nullopt, decalage_fixe(60));
    EXPECT_EQ(g.blanc, 0);
    EXPECT_EQ(visibles(g).size(), 28u);
    EXPECT_EQ(visibles(g).back(), 28);
}

TEST(Grille, AnneesBissextilesEtReforme)
{
    EXPECT_EQ(visibles(grille_mois(1900, 2, {}, std::nullopt, decalage_fixe(60))).size(), 28u);
    EXPECT_EQ(visibles(grille_mois(2000, 2, {}, std::nullopt, decalage_fixe(60))).size(), 29u);
    // Before the reform February has 29 days every fourth year (500 and 1500 too).
    EXPECT_EQ(visibles(grille_mois(500, 2, {}, std::nullopt, decalage_fixe(60))).size(), 29u);
    EXPECT_EQ(visibles(grille_mois(1500, 2, {}, std::nullopt, decalage_fixe(60))).size(), 29u);
    EXPECT_EQ(visibles(grille_mois(1501, 2, {}, std::nullopt, decalage_fixe(60))).size(), 28u);
    // October 1582: days 1 to 4, then 15 to 31, each in its weekday's column as Python's calendar gives
    // it (Monday 1, Thursday 4 = 14 October proleptic, Friday 15, Sunday 31),
    // a feast and today in the cell of their day.
    auto g = grille_mois(1582, 10, {{10, 15, {{Jma{15, 10, 1582}, "F", FamilleFete::jf}}}}, Jma{16, 10, 1582},
                         decalage_fixe(60));
    EXPECT_EQ(visibles(g).size(), 21u);
    EXPECT_EQ(g.blanc, 0);
    EXPECT_EQ(g.libelle_calendrier, "Calendrier Julien");
    const struct {
        int jour, colonne; // 0 = Monday
    } jours[] = {{1, 0}, {4, 3}, {15, 4}, {16, 5}, {31, 6}};
    for (const auto& j : jours) {
        const int i = case_du_jour(g, j.jour);
        EXPECT_EQ(colonne_case(i), j.colonne) << j.jour;
        EXPECT_EQ(jour_de_case(g, i), j.jour);
        EXPECT_TRUE(g.cases[static_cast<std::size_t>(i)].visible) << j.jour;
    }
    EXPECT_EQ(g.cases[4].texte, "4");
    EXPECT_EQ(g.cases[5].texte, " F");
    EXPECT_EQ(g.cases[6].fond, blanc);
    EXPECT_EQ(g.cases[21].texte, "31");
    EXPECT_FALSE(g.cases[22].visible);
    for (int jour = 5; jour <= 14; ++jour)
        EXPECT_EQ(case_du_jour(g, jour), 0) << jour;
    vue_saints(g, 1582, 10, std::nullopt);
    EXPECT_EQ(g.cases[5].texte.substr(0, 3), "15 ");
    // November 1582 is Gregorian from day 1 (a Monday).
    g = grille_mois(1582, 11, {}, std::nullopt, decalage_fixe(60));
    EXPECT_EQ(g.blanc, 0);
    EXPECT_EQ(g.libelle_calendrier, "Calendrier Grégorien");
    EXPECT_TRUE(grille_mois(1583, 11, {}, std::nullopt, decalage_fixe(60)).libelle_calendrier.empty());
}

TEST(Grille, FetesEtAujourdhui)
{
    const Jma d{8, 5, 2022}; // the cells take the day from the group
    const std::vector<JourneeFetes> fetes = {
        {5, 8, {{d, "Armistice 1945", FamilleFete::jf, true, "  "}, {d, "Fête de Jeanne d'Arc", FamilleFete::catho}}},
        {5, 31, {{d, "x", FamilleFete::jf}}},
        {6, 1, {{d, "Juin", FamilleFete::jf}}},
        {5, 32, {{d, "jour qui n'existe pas", FamilleFete::jf}}}};
    const auto g = grille_mois(2022, 5, fetes, Jma{15, 5, 2022}, decalage_fixe(60));
    // May 2022 starts on a Sunday: day d is in cell d + 6.
    const auto& c = g.cases[8 + 6];
    EXPECT_EQ(c.texte, " Armistice 1945   +   Fête de Jeanne d'Arc (Catho)");
    EXPECT_EQ(c.info_bulle, c.texte);
    EXPECT_EQ(c.couleur, jaune);
    EXPECT_EQ(g.cases[37].texte, " x");
    EXPECT_EQ(g.cases[1 + 6].texte, "1");
    EXPECT_EQ(g.cases[15 + 6].fond, blanc);
    EXPECT_EQ(g.cases[15 + 6].couleur, bleu);
    EXPECT_EQ(grille_mois(2022, 6, {}, Jma{15, 5, 2022}, decalage_fixe(60)).cases[15 + 2].fond, noir);
    // Today in the last cell: 31 March 2026 (March 2026 starts on a Sunday, day d in cell d + 6).
    const auto mars = grille_mois(2026, 3, {}, Jma{31, 3, 2026}, decalage_fixe(60));
    EXPECT_EQ(mars.cases[37].fond, blanc);
    EXPECT_EQ(mars.cases[37].couleur, bleu);
}

TEST(Grille, LunesSurLesPhasesVraies)
{
    // The local days (an hour ahead of UT) of the true phases by PyEphem 4.1:
    // ephem.next_new_moon / next_first_quarter_moon / next_full_moon / next_last_quarter_moon from
    // the month's start, read with ephem.Date(d + 1/24); instants within an hour of midnight left out.
    const struct {
        int annee, mois, jour, phase; // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
    } phases[] = {
        {1990, 2, 25, 0},  {1990, 2, 2, 1},  {1990, 2, 9, 2},   {1990, 2, 17, 3},  {1582, 10, 26, 0}, {1582, 10, 1, 2},
        {1582, 10, 18, 3}, {2000, 1, 6, 0},  {2000, 1, 14, 1},  {2000, 1, 21, 2},  {2000, 1, 28, 3},  {2025, 7, 24, 0},
        {2025, 7, 2, 1},   {2025, 7, 10, 2}, {2025, 7, 18, 3},  {1000, 3, 8, 0},   {1000, 3, 15, 1},  {1000, 3, 22, 2},
        {1000, 3, 1, 3},   {1000, 3, 30, 3}, {4000, 12, 17, 1}, {4000, 12, 24, 2}, {4000, 12, 1, 3},  {4000, 12, 31, 3},
        {300, 6, 3, 0},    {300, 6, 10, 1},  {300, 6, 19, 2},   {300, 6, 26, 3},   {3210, 9, 10, 0},  {3210, 9, 18, 1},
        {3210, 9, 25, 2},  {3210, 9, 2, 3},
    };
    constexpr int images[] = {1, 8, 16, 23};
    for (const auto& p : phases) {
        const auto g = grille_mois(p.annee, p.mois, {}, std::nullopt, decalage_fixe(60));
        const auto i = static_cast<std::size_t>(case_du_jour(g, p.jour));
        EXPECT_EQ(g.cases[i].lune, images[p.phase]) << p.jour << "/" << p.mois << "/" << p.annee;
        // Only that day shows it.
        EXPECT_NE(g.cases[i - 1].lune, images[p.phase]);
        EXPECT_NE(g.cases[i + 1].lune, images[p.phase]);
    }
    // In every month of the years shown, the pictures grow by one a day or stay (a long quarter),
    // once skip one (a short quarter), and start again after AL(30).
    for (int annee : {0, 1, 1582, 4000})
        for (int mois = 1; mois <= 12; ++mois) {
            const auto r = indices_lunes(annee, mois, decalage_fixe(60));
            for (std::size_t c = 1; c < r.size(); ++c) {
                const int pas = (r[c] - r[c - 1] + 30) % 30;
                EXPECT_TRUE(r[c] >= 1 && r[c] <= 30 && pas <= 2) << c << " " << mois << "/" << annee;
            }
        }
}

TEST(Grille, NouvelleLuneDuMois)
{
    // The line names the month's first new moon on the clock (an hour ahead of UT here), before
    // the reform in Julian dates; June 2011's is on the 1st at 22:02, not July's; February 2014
    // holds none. PyEphem 4.1 gives the same minutes (14/01/1450 01:17:29, 29/02/1500 07:23:18).
    const struct {
        int annee, mois;
        const char* ligne;
    } cas[] = {
        {2011, 6, "01/06/2011 à 22:02"}, {2000, 5, "04/05/2000 à 05:12"}, {1450, 1, "14/01/1450 à 01:17"},
        {1500, 2, "29/02/1500 à 07:23"}, {2014, 2, "01/03/2014 à 08:59"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.annee) + "-" + std::to_string(c.mois));
        const std::string l = grille_mois(c.annee, c.mois, {}, std::nullopt, decalage_fixe(60)).nouvelle_lune;
        EXPECT_EQ(l.rfind(std::string("La Nouvelle Lune a lieu le ") + c.ligne, 0), 0u) << l;
    }
}

TEST(Grille, VueDesSaints)
{
    auto g = grille_mois(2024, 2, {}, Jma{14, 2, 2024}, decalage_fixe(60));
    vue_saints(g, 2024, 2, Jma{14, 2, 2024});
    // February 2024 starts on a Thursday (blank 3).
    EXPECT_EQ(g.cases[14 + 3].texte, "14 St Valentin");
    EXPECT_EQ(g.cases[14 + 3].couleur, bleu);
    EXPECT_EQ(g.cases[13 + 3].couleur, vert);
    EXPECT_EQ(g.cases[29 + 3].texte, "29 St Auguste");
    EXPECT_TRUE(g.cases[29 + 3].visible);
    EXPECT_FALSE(grille_mois(2023, 2, {}, std::nullopt, decalage_fixe(60)).cases[29 + 2].visible);
    EXPECT_EQ(saint_du_jour(1, 1), "Jour de l'an");
    EXPECT_EQ(saint_du_jour(14, 7), "Fête Nationale");
    EXPECT_EQ(saint_du_jour(25, 12), "Noël");
    EXPECT_EQ(saint_du_jour(30, 2), "");
}

TEST(Grille, SaintsEtSaintes)
{
    // "St" for a man, "Ste" for a woman, "SS" for several, and the names as the calendar spells them.
    struct Cas {
        int jour, mois;
        const char* saint;
    };
    const Cas cas[] = {
        {5, 3, "Ste Olive"},      {1, 4, "St Hugues"},  {12, 4, "St Jules"},        {16, 4, "St Benoît-Joseph"},
        {28, 4, "Ste Valérie"},   {9, 5, "St Pacôme"},  {24, 8, "St Barthélemy"},   {21, 9, "St Matthieu"},
        {24, 9, "Ste Thècle"},    {30, 9, "St Jérôme"}, {21, 12, "St P. Canisius"}, {24, 12, "Ste Adèle"},
        {28, 12, "SS Innocents"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(saint_du_jour(c.jour, c.mois), c.saint) << c.jour << "/" << c.mois;
}

TEST(Grille, VueLeverCoucher)
{
    // June 2025 starts on a Sunday (blank 6); 49° N, 2.2° E, two hours ahead of Universal Time.
    auto g =
        grille_mois(2025, 6, {{6, 21, {{Jma{21, 6, 2025}, "Eté", FamilleFete::jf}}}}, std::nullopt, decalage_fixe(60));
    const auto normale = g;
    vue_lever_coucher(g, 2025, 6, -2.2, 49, decalage_fixe(120), Jma{1, 6, 2025});
    EXPECT_EQ(g.cases[21 + 6].texte, "(21)   Soleil   \r\n05:47 - 21:59");
    EXPECT_EQ(g.cases[21 + 6].couleur, cyan);
    EXPECT_EQ(g.cases[21 + 6].info_bulle, normale.cases[21 + 6].info_bulle); // the feast stays as tooltip
    EXPECT_EQ(g.cases[1 + 6].fond, blanc);                                   // today
    EXPECT_EQ(g.cases[1 + 6].couleur, bleu);
    // Cells before day 1 stay empty, the one past the month's end gets its text but stays hidden.
    EXPECT_EQ(g.cases[6].texte, "");
    EXPECT_EQ(g.cases[6].couleur, cyan);
    EXPECT_EQ(g.cases[37].texte.substr(0, 4), "(31)");
    EXPECT_FALSE(g.cases[37].visible);
    for (std::size_t i = 0; i < g.cases.size(); ++i)
        EXPECT_EQ(g.cases[i].lune, normale.cases[i].lune);
    // Polar day and night carry no "Soleil" line.
    vue_lever_coucher(g, 2025, 6, -25, 70, decalage_fixe(60), std::nullopt);
    EXPECT_EQ(g.cases[21 + 6].texte, "(21)Ne se couche pas");
    g = grille_mois(2025, 12, {}, std::nullopt, decalage_fixe(60));
    vue_lever_coucher(g, 2025, 12, -25, 70, decalage_fixe(60), std::nullopt);
    EXPECT_EQ(g.cases[21 + g.blanc].texte, "(21)Ne se lève pas");
    // Each day in its own clock time: Paris changes to summer time at 1 h UT on 30 March 2025.
    const DecalageHorloge paris = [](double t) { return t >= 2460764.5 + 1.0 / 24 ? 120 : 60; };
    g = grille_mois(2025, 3, {}, std::nullopt, paris);
    vue_lever_coucher(g, 2025, 3, -2.35, 48.85, paris, std::nullopt);
    for (int jour : {29, 30, 31})
        EXPECT_EQ(
            g.cases[static_cast<std::size_t>(jour + g.blanc)].texte,
            "(" + std::to_string(jour) + ")"
                + lever_coucher_soleil(2025, static_cast<std::int16_t>(jour), 3, -2.35, 48.85, jour < 30 ? 60 : 120));
}
