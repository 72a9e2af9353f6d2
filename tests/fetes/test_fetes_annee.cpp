#include "kernel/paques.h"
#include "kernel/jour_julien.h"
#include "kernel/tri_francais.h"
#include "fetes/fetes_annee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

using namespace orbilune;

namespace {

const SaisonsAnnee sans_saisons{};

ListesFetes listes(int annee, FamillesFetes f = {}, SaisonsAnnee s = sans_saisons)
{
    return liste_fetes(annee, affiche_comput(annee, 0).paques, s, f);
}

// The raw line of a feast whose name contains `nom`, or empty.
std::string ligne(const std::vector<std::string>& l, const std::string& nom)
{
    const auto it =
        std::find_if(l.begin(), l.end(), [&](const std::string& x) { return x.find(nom) != std::string::npos; });
    return it == l.end() ? std::string() : *it;
}

} // namespace

TEST(FetesAnnee, DatesDe2025)
{
    const auto l = listes(2025);
    struct Cas {
        const char* nom;
        const char* cle;
    };
    const Cas cas[] = {
        {"Pâques (Catho)", " 04 20"}, {"Ascension", " 05 29"},      {"Pentecôte (Catho)", " 06 08"},
        {"Fête des Mères", " 05 25"}, {"Fête des Pères", " 06 15"}, {"Heure d'été", " 03 30"},
        {"Heure d'hiver", " 10 26"},  {"Beaujolais", " 11 20"},     {"Premier dimanche d'Avent", " 11 30"},
        {"Epiphanie", " 01 05"},      {"Jeanne d'Arc", " 05 11"},   {"Mardi Gras", " 03 04"},
        {"Sacré Coeur", " 06 27"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ligne(l.lignes_brutes, c.nom).substr(0, 6), c.cle) << c.nom;
    EXPECT_EQ(l.lignes_affichees.front(), "Mercredi 1 Janvier =  Jour de l'an ");
    EXPECT_NE(std::find(l.lignes_affichees.begin(), l.lignes_affichees.end(), "Dimanche 20 Avril =  Pâques (Catho) "),
              l.lignes_affichees.end());
    // 8 May 2025 holds Armistice 1945 alone.
    EXPECT_EQ(ligne(l.lignes_regroupees, "Armistice 1945"), " 05 08   =  Armistice 1945  ");
}

TEST(FetesAnnee, FetesDesMeresEtDesPeres)
{
    // 2012: the last Sunday of May is Pentecost, Mothers' day moves a week on; Fathers' day does not.
    EXPECT_EQ(ligne(listes(2012).lignes_brutes, "Mères").substr(0, 6), " 06 03");
    EXPECT_EQ(ligne(listes(2012).lignes_brutes, "Pères").substr(0, 6), " 06 17");
    EXPECT_EQ(ligne(listes(2024).lignes_brutes, "Mères").substr(0, 6), " 05 26");
    EXPECT_EQ(ligne(listes(2024).lignes_brutes, "Pères").substr(0, 6), " 06 16");
}

TEST(FetesAnnee, RegroupementParJour)
{
    EXPECT_EQ(ligne(listes(2022).lignes_regroupees, "Armistice 1945"),
              " 05 08   =  Armistice 1945   +   Fête de Jeanne d'Arc (Catho)");
    // Five feasts on one day: four merged, the fifth starts a new line with the same key.
    std::vector<Fete> cinq;
    for (const char* nom : {"a", "b", "c", "d", "e"})
        cinq.push_back({{1, 1, 2000}, nom, FamilleFete::jf});
    cinq.push_back({{2, 1, 2000}, "f", FamilleFete::jf});
    const auto r = listes_fetes(2000, cinq);
    ASSERT_EQ(r.lignes_regroupees.size(), 3u);
    EXPECT_EQ(r.lignes_regroupees[0], " 01 01   =  a +   b +   c +   d");
    EXPECT_EQ(r.lignes_regroupees[1], " 01 01   =  e");
    EXPECT_EQ(r.lignes_affichees[2], "Dimanche 2 Janvier =  f");
    EXPECT_EQ(texte_case_fetes(regroupe_fetes(cinq)[0]), " a +   b +   c +   d");
}

TEST(FetesAnnee, AnneesAnciennes)
{
    for (int a : {0, 1, 31})
        EXPECT_TRUE(listes(a, {true, true, true, true, true}).lignes_affichees.empty()) << a;
    // Between 32 and 324: only 1 January (and the seasons) from the French families.
    const auto l = listes(200, {true, true, false, false, false},
                          {date_civile(21, 3, 200), std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(l.lignes_brutes,
              (std::vector<std::string>{" 01 01   =  Jour de l'an ", " 03 21   =  Equinoxe de printemps "}));
    // Years below 100 are the years written, not the 1900s.
    EXPECT_EQ(listes(45).lignes_affichees.front(), "Vendredi 1 Janvier =  Jour de l'an "); // a Julian-calendar Friday
    EXPECT_TRUE(ligne(listes(325).lignes_brutes, "Pâques").size());
    EXPECT_TRUE(ligne(listes(325).lignes_brutes, "Epiphanie").empty());
    EXPECT_FALSE(ligne(listes(326).lignes_brutes, "Epiphanie").empty());
    EXPECT_TRUE(ligne(listes(375).lignes_brutes, "Noël").empty());
    EXPECT_FALSE(ligne(listes(376).lignes_brutes, "Noël").empty());
}

TEST(FetesAnnee, PremieresAnneesDesFetesDeLaTable)
{
    struct Cas {
        const char* nom;
        int premiere_annee;
    };
    const Cas cas[] = {
        {"Fête des Mères", 1940},
        {"Fête des Pères", 1952},
        {"Beaujolais", 1971},
        {"Fête du travail", 1947},
        {"Armistice 1945", 1951},
        {"Fête nationale", 1790},
        {"Armistice 1918", 1922},
        {"Noël", 376},
        {"Premier dimanche d'Avent", 1584},
        {"Jeanne d'Arc", 1920},
        {"Epiphanie", 326},
        {"Chandeleur", 326},
        {"Toussaint", 326},
    };
    for (const auto& c : cas) {
        EXPECT_TRUE(ligne(listes(c.premiere_annee - 1).lignes_brutes, c.nom).empty()) << c.nom;
        EXPECT_FALSE(ligne(listes(c.premiere_annee).lignes_brutes, c.nom).empty()) << c.nom;
    }
}

TEST(FetesAnnee, FetesMusulmanes)
{
    const auto l = listes(2008, {false, false, false, false, true}).lignes_affichees;
    // 1 Mouharram falls on 10 January and again on 29 December 2008: listed twice.
    EXPECT_EQ(
        std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.find("Hégire") != std::string::npos; }),
        2);
    EXPECT_EQ(l.front(), "Jeudi 10 Janvier =  Jour de l'Hégire (Musul)");
    EXPECT_EQ(l.back(), "Lundi 29 Décembre =  Jour de l'Hégire (Musul)");
    EXPECT_NE(std::find(l.begin(), l.end(), "Jeudi 18 Septembre =  Bataille de Badr (Musul)"), l.end());
    // 1 Mouharram 1296 in late December 1878 (convertdate: 26 December 1878), and 1 Mouharram 1 in
    // 622: every feast whose day falls in the year, whatever Islamic year it belongs to.
    const FamillesFetes islam{false, false, false, false, true};
    const auto l1878 = listes(1878, islam).lignes_affichees;
    EXPECT_EQ(l1878.back(), "Jeudi 26 Décembre =  Jour de l'Hégire (Musul)");
    EXPECT_EQ(ligne(listes(622, islam).lignes_brutes, "Hégire"), " 07 16   =  Jour de l'Hégire (Musul)");
}

TEST(FetesAnnee, FetesJuives)
{
    const auto l = listes(2023, {false, false, false, true, false});
    EXPECT_EQ(l.lignes_affichees.front(), "Mardi 3 Janvier =  Jeûne de Tevet (Juif)");
    EXPECT_EQ(ligne(l.lignes_brutes, "Shavou"), " 05 26   =  Shavou'ot  (Juif)");
    EXPECT_EQ(ligne(listes(1950, {false, false, false, true, false}).lignes_brutes, "Haatzmaout"),
              " 04 20   =  Yom Haatzmaout (indépendance)");
    EXPECT_TRUE(listes(325, {false, false, false, true, false}).lignes_brutes.empty());
    // On 27 March 343 Easter comes before Pessah: accents do not decide the order.
    EXPECT_EQ(ligne(listes(343, {false, true, false, true, false}).lignes_regroupees, "Pessah"),
              " 03 27   =  Pâques (Catho)  +   Pessah (Juif)");
}

TEST(FetesAnnee, FetesOrthodoxes)
{
    const FamillesFetes ortho{false, false, true, false, false};
    // Gregorian dates after 1583: the Triode on 20 February 2000, the Russian saints on 2 July.
    const auto l = listes(2000, ortho);
    EXPECT_EQ(l.lignes_brutes.size(), 15u);
    EXPECT_EQ(l.lignes_affichees.front(), "Dimanche 20 Février =  Livre du Carême - Triode (Ortho)");
    EXPECT_EQ(l.lignes_affichees.back(), "Dimanche 2 Juillet =  Tous les Saints russes (Ortho)");
    EXPECT_EQ(ligne(l.lignes_brutes, "Pâques"), " 04 30   =  Pâques (Ortho)");
    // Julian dates up to 1582, Gregorian from 1583 (Sunday 10 April, not the Julian 31 March); none
    // before 325.
    EXPECT_EQ(ligne(listes(1500, ortho).lignes_brutes, "Pâques"), " 04 19   =  Pâques (Ortho)");
    EXPECT_EQ(ligne(listes(1583, ortho).lignes_brutes, "Pâques"), " 04 10   =  Pâques (Ortho)");
    EXPECT_TRUE(listes(324, ortho).lignes_brutes.empty());
    // On the day both Easters fall (2001), the two feasts share one line.
    EXPECT_EQ(ligne(listes(2001, {false, true, true, false, false}).lignes_regroupees, "Pâques (Catho)"),
              " 04 15   =  Pâques (Catho)  +   Pâques (Ortho)");
}

// Every year from 326 to 4000: each Jewish, Muslim and Christian feast falls on a day that exists
// in the calendar in force (a Julian 29 February before the reform, none of 5 to 14 October 1582)
// in the list's year, none is listed twice, and each keeps its weekday: the feasts counted from
// Easter theirs, in the Julian years too (across the Julian 29 February of 500, 600, 700...: Mardi
// Gras 1000 is Tuesday 13 February, not Monday 12), the Jewish fasts never on the Sabbath and
// Pessah never on a Monday, Wednesday or Friday.
TEST(FetesAnnee, FetesSurUnJourQuiExisteEtSurLeurJour)
{
    const std::pair<std::string_view, int> jours[] = {
        {"Mardi Gras", 3},
        {"Cendres", 4},
        {"Carême", 1},
        {"Rameaux", 1},
        {"Pâques", 1},
        {"Ascension", 5},
        {"Pentecôte", 1},
        {"Trinité", 1},
        {"Dimanche sans viande", 1},
        {"Début du Carême", 2},
        {"Saints abstinents", 7},
        {"Tous les Saints", 1},
    };
    const FamillesFetes toutes{true, true, true, true, true};
    for (int annee = 325; annee <= 4000; ++annee) {
        const auto fetes = fetes_annee(annee, affiche_comput(annee, 0).paques, sans_saisons, toutes);
        for (std::size_t i = 0; i < fetes.size(); ++i) {
            const Fete& f = fetes[i];
            const Jma& d = f.date;
            ASSERT_TRUE(date_valide(d.jour, d.mois, d.annee)) << annee << " " << f.nom;
            ASSERT_EQ(d.annee, annee) << f.nom;
            ASSERT_FALSE(annee == 1582 && d.mois == 10 && d.jour >= 5 && d.jour <= 14) << f.nom;
            // The list is sorted by day: a twin would sit next to its feast.
            if (i > 0) {
                const Fete& g = fetes[i - 1];
                ASSERT_FALSE(g.date == d && g.nom == f.nom && g.famille == f.famille) << annee << " " << f.nom;
            }
            const int semaine = indice_jour(jour_julien_propre(d));
            for (const auto& [nom, jour] : jours) {
                if (f.nom == nom && f.famille != FamilleFete::jf) {
                    ASSERT_EQ(semaine, jour) << annee << " " << nom;
                }
            }
            if (f.famille == FamilleFete::juif) {
                if (f.nom.starts_with("Jeûne") || f.nom.starts_with("Tisha")) {
                    ASSERT_NE(semaine, 7) << annee << " " << f.nom;
                }
                if (f.nom == "Pessah") {
                    ASSERT_TRUE(semaine != 2 && semaine != 4 && semaine != 6) << annee;
                }
            }
        }
    }
    EXPECT_EQ(ligne(listes(1000, {false, true, false, false, false}).lignes_brutes, "Mardi Gras"),
              " 02 13   =  Mardi Gras (Catho) ");
}

// Feasts on a Julian 29 February, which the Gregorian rule would not give (convertdate's Julian
// calendar for the weekdays, hebcal for Pourim 500: 14 Adar 4260 on Gregorian 2 March 500, the
// Julian 29 February): Pourim 500 a Tuesday, Carême 700 a Sunday, the Orthodox Saints abstinents
// 1500 a Saturday.
TEST(FetesAnnee, VingtNeufFevrierJulien)
{
    struct Cas {
        int annee;
        FamillesFetes familles;
        const char* ligne;
    };
    const Cas cas[] = {
        {500, {false, false, false, true, false}, "Mardi 29 Février =  Pourim (Juif)"},
        {700, {false, true, false, false, false}, "Dimanche 29 Février =  Carême (Catho) "},
        {1500, {false, false, true, false, false}, "Samedi 29 Février =  Saints abstinents (Ortho)"},
    };
    for (const Cas& c : cas) {
        const auto l = listes(c.annee, c.familles);
        EXPECT_NE(std::find(l.lignes_affichees.begin(), l.lignes_affichees.end(), c.ligne), l.lignes_affichees.end())
            << c.annee;
    }
    EXPECT_EQ(ligne(listes(500, {false, false, false, true, false}).lignes_brutes, "Pourim"),
              " 02 29   =  Pourim (Juif)");
}

// France's clock changes as Europe/Paris records them (`zdump -v Europe/Paris`): none from 1946
// to 1975, the first Sundays of April in 1977-1980, September until 1995, and today's rule after.
// Beaujolais nouveau: 15 November until 1984, then the third Thursday of November.
TEST(FetesAnnee, ChangementsDHeureEtBeaujolais)
{
    struct Cas {
        int annee;
        const char* ete;   // key of "Heure d'été", empty when none
        const char* hiver; // key of "Heure d'hiver"
    };
    const Cas cas[] = {
        {1941, "", ""},
        {1942, "", " 11 02"},
        {1944, " 04 03", " 10 08"},
        {1960, "", ""},
        {1976, " 03 28", " 09 26"},
        {1977, " 04 03", " 09 25"},
        {1990, " 03 25", " 09 30"},
        {1995, " 03 26", " 09 24"},
        {1996, " 03 31", " 10 27"},
        {2030, " 03 31", " 10 27"},
    };
    for (const Cas& c : cas) {
        const auto l = listes(c.annee).lignes_brutes;
        EXPECT_EQ(ligne(l, "Heure d'été").substr(0, 6), c.ete) << c.annee;
        EXPECT_EQ(ligne(l, "Heure d'hiver").substr(0, 6), c.hiver) << c.annee;
    }
    EXPECT_EQ(ligne(listes(1980).lignes_brutes, "Beaujolais").substr(0, 6), " 11 15");
    EXPECT_EQ(ligne(listes(1984).lignes_brutes, "Beaujolais").substr(0, 6), " 11 15");
    EXPECT_EQ(ligne(listes(1985).lignes_brutes, "Beaujolais").substr(0, 6), " 11 21");
}

// Every clock change of 1916-1995 against the system's time-zone database for Europe/Paris: each
// change of the offset, on the day its instant falls on the earlier clock of the two (the decrees'
// day: 14 June 1916 at 23 h, 1 October 1916 at 24 h), is the list's "Heure d'été" or "Heure d'hiver".
TEST(FetesAnnee, ChangementsDHeureDuFuseauDeParis)
{
    const char* tz = std::getenv("TZ");
    const std::string ancien = tz ? tz : "";
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    auto decalage = [](std::time_t t) {
        std::tm tm{};
        localtime_r(&t, &tm);
        return tm.tm_gmtoff;
    };
    std::vector<std::pair<Jma, std::string>> tzdb;
    // Hour by hour from 1 January 1916 to 1 January 1996 (UT); the changes fell on whole hours.
    for (std::time_t t = -1704153600; t < 820454400; t += 3600) {
        const long avant = decalage(t), apres = decalage(t + 3600);
        if (avant == apres)
            continue;
        const std::time_t local = t + 3600 + std::min(avant, apres);
        std::tm tm{};
        gmtime_r(&local, &tm);
        tzdb.push_back(
            {Jma{tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900}, apres > avant ? "Heure d'été" : "Heure d'hiver"});
    }
    if (tz)
        setenv("TZ", ancien.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ASSERT_EQ(tzdb.size(), 97u); // 50 changes in 1916-1940, 47 from 1942
    std::vector<std::pair<Jma, std::string>> liste;
    for (int annee = 1916; annee <= 1995; ++annee)
        for (const Fete& f : fetes_annee(annee, std::nullopt, sans_saisons, {true, false, false, false, false}))
            if (f.nom == "Heure d'été" || f.nom == "Heure d'hiver")
                liste.push_back({f.date, std::string(f.nom)});
    EXPECT_EQ(liste, tzdb);
    EXPECT_TRUE(ligne(listes(1915).lignes_brutes, "Heure d").empty());
}

TEST(FetesAnnee, FamillesDecochees)
{
    EXPECT_TRUE(listes(2025, {false, false, false, false, false}).lignes_brutes.empty());
    const auto catho = listes(2025, {false, true, false, false, false}).lignes_brutes;
    EXPECT_TRUE(std::all_of(catho.begin(), catho.end(),
                            [](const std::string& s) { return s.find("(Catho)") != std::string::npos; }));
}

TEST(TriFrancais, CasseEtAccents)
{
    // Letters compare by their base letter, whatever the case or the accent.
    EXPECT_TRUE(avant_francais(" 03 27   =  Pâques (Catho) ", " 03 27   =  Pessah (Juif)"));
    EXPECT_TRUE(avant_francais("été", "Etre"));
    EXPECT_TRUE(avant_francais("Cœur", "coez"));
    EXPECT_TRUE(avant_francais("Ça", "cb"));
    // Accents decide only between texts otherwise equal.
    EXPECT_TRUE(avant_francais("cote", "côte"));
    EXPECT_TRUE(avant_francais("coeur", "cœur"));
    EXPECT_EQ(compare_francais("ABC", "abc"), 0);
    // Other characters by code point; a broken UTF-8 byte does not stop the comparison.
    EXPECT_TRUE(avant_francais(" 01", "(01"));
    EXPECT_TRUE(avant_francais("a\xff", "b"));
}

TEST(FetesAnnee, PremieresAnneesDesFetesDeFrance)
{
    // Each feast is listed from the year after the one named here, not before.
    struct Cas {
        const char* nom;
        int derniere_absente;
    };
    const Cas cas[] = {
        {"Fête des Mères", 1939},
        {"Fête des Pères", 1951},
        {"Beaujolais", 1970},
        {"Fête du travail", 1946},
        {"Armistice 1945", 1950},
        {"Fête nationale", 1789},
        {"Armistice 1918", 1921},
        {"Noël", 375},
        {"Premier dimanche d'Avent", 1583},
        {"Jeanne d'Arc", 1919},
        {"Epiphanie", 325},
        {"Assomption", 325},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ligne(listes(c.derniere_absente).lignes_brutes, c.nom), "") << c.nom;
        EXPECT_NE(ligne(listes(c.derniere_absente + 1).lignes_brutes, c.nom), "") << c.nom;
    }
}
