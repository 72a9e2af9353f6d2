/*
 * Checks the French days-off tables. jours_feries builds a year's list for a département code,
 * which the helper below flattens into one string and compares with whole expected years.
 * est_ferie probes single days on each side of the years a holiday began or ended. departement
 * checks and normalises codes, and fetes_annee with listes_fetes shows the French family adding
 * the département's own days off to the displayed feast list.
 */
#include "fetes/fetes_annee.h"
#include "fetes/jours_feries.h"
#include "kernel/paques.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace orbilune;

namespace {

// The days off of a year as "MM-JJ", spaced.
std::string jours(int annee, std::string_view code = france_metropolitaine)
{
    // Entries keep the order jours_feries returns them in, so the ascending expected strings also
    // check that the list is sorted.
    std::string t;
    for (const JourFerie& f : jours_feries(annee, code)) {
        // The separator goes only before the second and later entries, so an empty year gives ""
        // with no leading space.
        t += t.empty() ? "" : " ";
        // Month and day are zero-padded to two digits, so 8 May becomes "05-08" and 25 December
        // "12-25".
        t += (f.date.mois < 10 ? "0" : "") + std::to_string(f.date.mois) + '-' + (f.date.jour < 10 ? "0" : "")
            + std::to_string(f.date.jour);
    }
    return t;
}

} // namespace

// Whole years as the date-holidays package lists them, save where it differs on purpose: it keeps
// Good Friday in Guadeloupe and Martinique, and Saint-Martin's 27 May after 2017.
TEST(JoursFeries, CommeDateHolidays)
{
    struct Cas {
        const char* code;
        int annee;
        const char* attendus;
    };
    // The empty code and "75" give the same eleven days. "57", "67" and "68" add 18 April and 26
    // December in 2025. The 1919 row for "67" lacks 1 May, 8 May and 11 November because those
    // began later, as the next test shows. Each overseas code from 971 to 977 adds one local day.
    // For "978", 27 May in 2017 becomes 28 May in 2018.
    const Cas cas[] = {
        {"", 2025, "01-01 04-21 05-01 05-08 05-29 06-09 07-14 08-15 11-01 11-11 12-25"},
        {"75", 2025, "01-01 04-21 05-01 05-08 05-29 06-09 07-14 08-15 11-01 11-11 12-25"},
        {"975", 2025, "01-01 04-21 05-01 05-08 05-29 06-09 07-14 08-15 11-01 11-11 12-25"},
        {"57", 2025, "01-01 04-18 04-21 05-01 05-08 05-29 06-09 07-14 08-15 11-01 11-11 12-25 12-26"},
        {"67", 1919, "01-01 04-18 04-21 05-29 06-09 07-14 08-15 11-01 12-25 12-26"},
        {"68", 2024, "01-01 03-29 04-01 05-01 05-08 05-09 05-20 07-14 08-15 11-01 11-11 12-25 12-26"},
        {"971", 2025, "01-01 04-21 05-01 05-08 05-27 05-29 06-09 07-14 08-15 11-01 11-11 12-25"},
        {"972", 2025, "01-01 04-21 05-01 05-08 05-22 05-29 06-09 07-14 08-15 11-01 11-11 12-25"},
        {"973", 2025, "01-01 04-21 05-01 05-08 05-29 06-09 06-10 07-14 08-15 11-01 11-11 12-25"},
        {"974", 2025, "01-01 04-21 05-01 05-08 05-29 06-09 07-14 08-15 11-01 11-11 12-20 12-25"},
        {"976", 2025, "01-01 04-21 04-27 05-01 05-08 05-29 06-09 07-14 08-15 11-01 11-11 12-25"},
        {"977", 2025, "01-01 04-21 05-01 05-08 05-29 06-09 07-14 08-15 10-09 11-01 11-11 12-25"},
        {"978", 2017, "01-01 04-17 05-01 05-08 05-25 05-27 06-05 07-14 08-15 11-01 11-11 12-25"},
        {"978", 2018, "01-01 04-02 05-01 05-08 05-10 05-21 05-28 07-14 08-15 11-01 11-11 12-25"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(jours(c.annee, c.code), c.attendus) << c.code << ' ' << c.annee;
}

// Each day off on both sides of the years it began or ended.
TEST(JoursFeries, PremieresEtDernieresAnnees)
{
    struct Cas {
        const char* code;
        Jma jour;
        bool ferie;
    };
    // 8 May is off from 1953 to 1959, off again from 1982, and not in 1960 or 1981. "54" shows
    // that the Moselle extras do not reach a neighbouring code, and 971 and 972 get no Good
    // Friday.
    const Cas cas[] = {
        {"", {14, 7, 1879}, false},     {"", {14, 7, 1880}, true},     {"", {11, 11, 1921}, false},
        {"", {11, 11, 1922}, true},     {"", {1, 5, 1946}, false},     {"", {1, 5, 1947}, true},
        {"", {8, 5, 1952}, false},      {"", {8, 5, 1953}, true},      {"", {8, 5, 1959}, true},
        {"", {8, 5, 1960}, false},      {"", {8, 5, 1981}, false},     {"", {8, 5, 1982}, true},
        {"", {1, 1, 1809}, false},      {"", {1, 1, 1810}, true},      {"", {25, 12, 1801}, false},
        {"", {25, 12, 1802}, true},     {"", {26, 4, 1885}, false},    {"", {26, 4, 1886}, true},
        {"57", {26, 12, 1918}, false},  {"57", {26, 12, 1919}, true},  {"68", {18, 4, 1919}, true},
        {"67", {29, 3, 1918}, false},   {"54", {26, 12, 2025}, false}, {"54", {18, 4, 2025}, false},
        {"971", {27, 5, 1983}, false},  {"971", {27, 5, 1984}, true},  {"972", {22, 5, 1983}, false},
        {"972", {22, 5, 1984}, true},   {"973", {10, 6, 1983}, false}, {"973", {10, 6, 1984}, true},
        {"974", {20, 12, 1983}, false}, {"974", {20, 12, 1984}, true}, {"976", {27, 4, 1983}, false},
        {"976", {27, 4, 1984}, true},   {"977", {9, 10, 2011}, false}, {"977", {9, 10, 2012}, true},
        {"978", {27, 5, 2011}, false},  {"978", {27, 5, 2012}, true},  {"978", {27, 5, 2017}, true},
        {"978", {27, 5, 2018}, false},  {"978", {28, 5, 2017}, false}, {"978", {28, 5, 2018}, true},
        {"971", {18, 4, 2025}, false},  {"972", {18, 4, 2025}, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(est_ferie(jours_feries(c.jour.annee, c.code), c.jour), c.ferie)
            << c.code << ' ' << c.jour.jour << '/' << c.jour.mois << '/' << c.jour.annee;
}

TEST(JoursFeries, CodesDesDepartements)
{
    // Corsica's codes are accepted in either case, and the overseas codes run from 971 to 978.
    for (const char* code : {"01", "19", "2A", "2b", "21", "95", "971", "978"})
        EXPECT_TRUE(departement(code)) << code;
    // Rejected: the empty code, 00, single digits, 20 (replaced by 2A and 2B), codes outside the
    // ranges, 2C, a leading zero and a trailing space.
    for (const char* code : {"", "00", "1", "20", "96", "970", "979", "987", "2C", "057", "57 "})
        EXPECT_FALSE(departement(code)) << code;
    // A lowercase Corsican code is returned in its uppercase form.
    EXPECT_EQ(departement("2a")->code, "2A");
    EXPECT_EQ(departement("974")->nom, "La Réunion");
    // The count is 01 to 95 without 20 (94), plus 2A and 2B (96), plus 971 to 978 (104).
    EXPECT_EQ(departements().size(), 104u);
}

// With the French family, the list holds the département's own days off, named as the days off are.
TEST(JoursFeries, DansLaListeDesFetes)
{
    // Only the first family is switched on, so every line in the list comes from the French days
    // off.
    const FamillesFetes jf{true, false, false, false, false};
    const auto liste = [&](int annee, std::string_view code) {
        return listes_fetes(annee, fetes_annee(annee, affiche_comput(annee, 0).paques, {}, jf, code)).lignes_affichees;
    };
    const auto moselle = liste(2025, "57");
    EXPECT_NE(std::find(moselle.begin(), moselle.end(), "Vendredi 18 Avril =  Vendredi saint "), moselle.end());
    EXPECT_NE(std::find(moselle.begin(), moselle.end(), "Vendredi 26 Décembre =  Saint-Étienne "), moselle.end());
    const auto martinique = liste(2025, "972");
    EXPECT_NE(std::find(martinique.begin(), martinique.end(), "Jeudi 22 Mai =  Abolition de l'esclavage "),
              martinique.end());
    // Paris adds nothing of its own, so its list matches the default one.
    EXPECT_EQ(liste(2025, "75"), liste(2025, ""));
    // Without the French family, no day off is added.
    EXPECT_TRUE(fetes_annee(2025, std::nullopt, {}, {false, false, false, false, false}, "57").empty());
}
