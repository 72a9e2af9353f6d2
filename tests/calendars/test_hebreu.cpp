#include "calendars/annee_juive.h"
#include "calendars/hebreu.h"
#include "kernel/jour_julien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

using namespace orbilune;

namespace {

// The days of a search as "dd/mm/yyyy", joined by spaces; "N" for none.
std::string texte(const std::vector<Jma>& jours)
{
    std::string r;
    for (const Jma& j : jours)
        r += (r.empty() ? "" : " ") + format_date(j, "dd/mm/yyyy");
    return r.empty() ? "N" : r;
}

// Weekday 1 (Sunday) .. 7 of a day as the lists write it.
int jour_semaine_jma(const Jma& j)
{
    return indice_jour(jour_julien_propre(j));
}

// The fixed Hebrew calendar computed from its own rules, apart from Gauss's formula: the days from
// the epoch to 1 Tishri of year H, from the molad of Tishri (months of 29 d 12 h 793 parts, 1080
// parts an hour, the first molad on day 1 at 5 h 204 parts) and the four postponements.
bool embolismique(long long h)
{
    return (7 * h + 1) % 19 < 7;
}

long long jours_avant_tishri(long long h)
{
    const long long mois = 235 * ((h - 1) / 19) + 12 * ((h - 1) % 19) + (7 * ((h - 1) % 19) + 1) / 19;
    const long long parties_mois = 204 + 793 * (mois % 1080);
    const long long heures = 5 + 12 * mois + 793 * (mois / 1080) + parties_mois / 1080;
    long long jour = 1 + 29 * mois + heures / 24;
    const long long parties = 1080 * (heures % 24) + parties_mois % 1080;
    // Molad zaken (at noon or later), GaTaRaD (a common year's Tuesday molad from 9 h 204 parts),
    // BeTUTaKPaT (a Monday molad from 15 h 589 parts after a leap year)...
    if (parties >= 19440 || (jour % 7 == 2 && parties >= 9924 && !embolismique(h))
        || (jour % 7 == 1 && parties >= 16789 && embolismique(h - 1)))
        ++jour;
    // ... and Lo ADU Rosh: never on a Sunday, a Wednesday or a Friday.
    if (jour % 7 == 0 || jour % 7 == 3 || jour % 7 == 5)
        ++jour;
    return jour;
}

} // namespace

// Every year of the calendar: the year's length is the molad arithmetic's, in the Julian era as in
// the Gregorian one (the Julian 29 February of 100, 200... and the reform's ten days counted), and
// each Pessah is 163 days before the next Rosh Hashana of that arithmetic.
TEST(Hebreu, LongueursConformesAuCalculDuMolad)
{
    const double ecart = jour_julien(2023, 9, 16) - static_cast<double>(jours_avant_tishri(5784));
    for (std::int16_t y = 1; y <= 4000; ++y) {
        const long long attendu = jours_avant_tishri(y + 3761) - jours_avant_tishri(y + 3760);
        ASSERT_TRUE((attendu >= 353 && attendu <= 355) || (attendu >= 383 && attendu <= 385)) << y;
        const auto d = donnees_annee_juive(y);
        ASSERT_TRUE(d) << y;
        EXPECT_EQ(d->longueur, attendu) << y;
        EXPECT_EQ(jour_julien_propre(d->jour_pessah), jours_avant_tishri(y + 3761) - 163 + ecart) << y;
    }
    // The years the Gregorian count got wrong.
    const std::pair<int, const char*> cas[] = {
        {100, "Année Embolismique (Embolismique Déficiente)"}, // 383 days, not 382
        {900, "Année Commune (Commune Déficiente)"},           // 353, not 352
        {1583, "Année Commune (Commune Complète)"},            // 355: Julian Pessah, then Gregorian
    };
    for (const auto& [annee, type] : cas)
        EXPECT_EQ(donnees_annee_juive(static_cast<std::int16_t>(annee))->type, type) << annee;
}

// The fasts of every year with feasts, from the molad arithmetic: 13 Adar (Esther, 31 days before
// Pessah), 17 Tamouz (+91), 9 Av (+112) and 3 Tishri (Gdalia, +165), each moved off a Saturday
// (Esther to the Thursday before, the others to the Sunday after). Before the reform the days are
// Julian dates and the weekdays theirs.
TEST(Hebreu, JeunesConformesAuCalculDuMolad)
{
    const double ecart = jour_julien(2023, 9, 16) - static_cast<double>(jours_avant_tishri(5784));
    auto rosh_hashana = [&](long long h) { return static_cast<double>(jours_avant_tishri(h)) + ecart; };
    auto samedi = [](double jd) { return static_cast<long long>(jd + 1.5) % 7 == 6; };
    // The list's date of a Julian day: a Julian date before the reform, its 29 February kept.
    auto date_liste = [](double jd) { return jma_de_jour_julien(jd); };
    struct Jeune {
        std::string_view nom;
        int jours, si_samedi;
    };
    const Jeune jeunes[] = {
        {"Jeûne d'Esther", -31, -33},
        {"Jeûne de Tamouz", 91, 92},
        {"Tisha be Av (Jeûne d'Ab)", 112, 113},
        {"Jeûne de Gdalia", 165, 166},
    };
    for (int y = premiere_annee_fetes_juives; y <= 4000; ++y) {
        const double pessah = rosh_hashana(y + 3761) - 163;
        std::map<std::string_view, Jma> trouvees;
        for (const FeteJuive& f : fetes_juives(static_cast<std::int16_t>(y)))
            trouvees[f.nom] = f.date;
        for (const Jeune& j : jeunes) {
            const double jour = pessah + (samedi(pessah + j.jours) ? j.si_samedi : j.jours);
            ASSERT_EQ(trouvees.at(j.nom), date_liste(jour)) << y << " " << j.nom;
        }
    }
}

TEST(Hebreu, Pessah)
{
    const std::pair<int, const char*> cas[] = {
        {2021, "28/03/2021"}, {2023, "6/04/2023"}, {2024, "23/04/2024"}, {1582, "7/04/1582"}, // Julian calendar
        {3430, "1/05/3430"}, // past 30 April, carried into May
        {4000, "2/05/4000"},
    };
    for (const auto& [annee, attendu] : cas)
        EXPECT_EQ(date_pessah(static_cast<std::int16_t>(annee)), attendu);
    // Every year of the calendar has a real Pessah day.
    for (std::int16_t y = 1; y <= 4000; ++y)
        ASSERT_TRUE(pessah(y)) << y;
}

TEST(Hebreu, TypeEtLongueurDeLAnnee)
{
    const auto a5783 = donnees_annee_juive(2023);
    ASSERT_TRUE(a5783);
    EXPECT_EQ(a5783->annee_hebraique, 5783);
    EXPECT_EQ(a5783->longueur, 355);
    EXPECT_EQ(a5783->type, "Année Commune (Commune Complète)");
    EXPECT_EQ(a5783->rosh_hashana_suivante, date_civile(16, 9, 2023));
    const auto a5784 = donnees_annee_juive(2024);
    EXPECT_EQ(a5784->longueur, 383);
    EXPECT_EQ(a5784->type, "Année Embolismique (Embolismique Déficiente)");
    EXPECT_EQ(type_annee_juive(5783, 365), "Année Commune");
    // In the Gregorian era only the six lengths occur, and the 19-year cycle agrees with them.
    for (std::int16_t y = 1584; y <= 4000; ++y) {
        const int l = donnees_annee_juive(y)->longueur;
        ASSERT_TRUE((l >= 353 && l <= 355) || (l >= 383 && l <= 385)) << y << " " << l;
        EXPECT_EQ(l > 360, annee_embolismique(y + 3760)) << y;
    }
}

// Both fasts of 10 Tevet and both first days of Hannouka of a civil year (hebcal: 10 Tevet 5780
// and 5781 on 7 January and 25 December 2020, 5785 and 5786 on 10 January and 30 December 2025;
// 25 Kislev 6792 and 6793 on 1 January and 19 December 3032).
TEST(Hebreu, JeuneDeTevetEtHannouka)
{
    EXPECT_EQ(texte(dates_jeune_tevet(2023)), "03/01/2023 22/12/2023");
    EXPECT_EQ(texte(dates_jeune_tevet(2000)), "N");
    EXPECT_EQ(texte(dates_jeune_tevet(2024)), "N");
    EXPECT_EQ(texte(dates_jeune_tevet(2020)), "07/01/2020 25/12/2020");
    EXPECT_EQ(texte(dates_jeune_tevet(2025)), "10/01/2025 30/12/2025");
    EXPECT_EQ(texte(dates_hannouka(3032)), "01/01/3032 19/12/3032");
    EXPECT_EQ(texte(dates_hannouka(2021)), "29/11/2021");
    EXPECT_EQ(texte(dates_hannouka(2023)), "08/12/2023");
    EXPECT_EQ(texte(dates_hannouka(2024)), "26/12/2024");
    EXPECT_EQ(texte(dates_hannouka(1582)), "20/12/1582"); // 25 Kislev 5343, counted across the reform
    const auto f = fetes_juives(2020);
    EXPECT_EQ(std::count_if(f.begin(), f.end(), [](const FeteJuive& x) { return x.nom == "Jeûne de Tevet"; }), 2);
}

// The searches agree with the laid-out years: the 10 Tevet and 25 Kislev of a year are all the days
// its Hebrew years put there, none when none; in the Julian years too, and across the reform.
TEST(Hebreu, RecherchesConformesAuxAnnees)
{
    std::map<int, std::vector<Jma>> tevet, kislev;
    for (std::int16_t a = premiere_annee_fetes_juives; a <= 4002; ++a) {
        const auto annee = annee_juive(a, 0);
        ASSERT_TRUE(annee);
        const Jma t = jma(annee->cases[100].date), k = jma(annee->cases[85].date);
        tevet[t.annee].push_back(t);
        kislev[k.annee].push_back(k);
    }
    for (std::int16_t y = premiere_annee_fetes_juives + 1; y <= 4000; ++y) {
        EXPECT_EQ(dates_jeune_tevet(y), tevet[y]) << y;
        EXPECT_EQ(dates_hannouka(y), kislev[y]) << y;
    }
}

TEST(Hebreu, FetesEtJoursDeLaSemaine)
{
    const auto f = fetes_juives(2023);
    ASSERT_EQ(f.size(), 18u); // 10 Tevet twice: 3 January and 22 December
    EXPECT_EQ(f[0].nom, "Jeûne d'Esther");
    EXPECT_EQ(f[0].date, (Jma{6, 3, 2023}));
    EXPECT_EQ(jour_semaine_jma(f[0].date), 2); // Monday
    EXPECT_EQ(ligne_fete_juive(f[9]), "16/09/23>Rosh Hashana ");
    EXPECT_EQ(jour_semaine_jma(f[9].date), 7); // Saturday
    EXPECT_EQ(ligne_fete_juive(f[11]), "25/09/23>Yom Kippour ");
    EXPECT_EQ(jour_semaine_jma(f[11].date), 2);
    EXPECT_EQ(ligne_fete_juive(f[6]), "26/05/23>Shavou'ot  ");
    // The fasts move off the Sabbath, Yom Haatzmaout off Friday and Saturday (and Monday from 2004).
    for (std::int16_t y = 1950; y <= 4000; ++y)
        for (const FeteJuive& fete : fetes_juives(y)) {
            const int j = jour_semaine_jma(fete.date);
            if (fete.nom.starts_with("Jeûne") || fete.nom.starts_with("Tisha")) {
                EXPECT_NE(j, 7) << y << " " << fete.nom;
            }
            if (fete.nom.starts_with("Yom H")) {
                EXPECT_TRUE(j != 6 && j != 7 && (j != 2 || y < 2004)) << y;
            }
        }
}

TEST(Hebreu, YomHaatzmaout)
{
    auto lignes = [](std::int16_t y) {
        std::vector<std::string> r;
        for (const FeteJuive& f : fetes_juives(y))
            if (f.nom.starts_with("Yom H"))
                r.push_back(ligne_fete_juive(f));
        return r;
    };
    EXPECT_TRUE(lignes(1947).empty());
    // Kept off the Sabbath from 1950 (5 Iyar a Saturday); 1948 keeps the Friday of the declaration;
    // undecorated until 1952.
    EXPECT_EQ(lignes(1948), std::vector<std::string>{"14/05/48>Yom Haatzmaout (indépendance)"});
    EXPECT_EQ(lignes(1949), std::vector<std::string>{"04/05/49>Yom Haatzmaout (indépendance)"});
    EXPECT_EQ(lignes(1950), std::vector<std::string>{"20/04/50>Yom Haatzmaout (indépendance)"});
    EXPECT_EQ(lignes(1952), std::vector<std::string>{"30/04/52>Yom Haatzmaout (indépendance)"});
    EXPECT_EQ(lignes(1953), std::vector<std::string>{"20/04/53>Yom Haatzmaout (indépendance) "});
    EXPECT_EQ(lignes(2023), std::vector<std::string>{"26/04/23>Yom Haatzmaout (indépendance) "});
    // 5 Iyar on a Monday: kept on the Monday before 2004 (1997), on the Tuesday since (2024).
    EXPECT_EQ(lignes(1997), std::vector<std::string>{"12/05/97>Yom Haatzmaout (indépendance) "});
    EXPECT_EQ(lignes(2024), std::vector<std::string>{"14/05/24>Yom Haatzmaout (indépendance) "});
}

// Yom Haatzmaout of 1949 to 2100 as hebcal 4.31 lists it ("hebcal YEAR", line "Yom HaAtzma'ut"),
// as {day, month, year}.
constexpr Jma haatzmaout_hebcal[] = {
    {4, 5, 1949},  {20, 4, 1950}, {10, 5, 1951}, {30, 4, 1952}, {20, 4, 1953}, {6, 5, 1954},  {27, 4, 1955},
    {16, 4, 1956}, {6, 5, 1957},  {24, 4, 1958}, {13, 5, 1959}, {2, 5, 1960},  {20, 4, 1961}, {9, 5, 1962},
    {29, 4, 1963}, {16, 4, 1964}, {6, 5, 1965},  {25, 4, 1966}, {15, 5, 1967}, {2, 5, 1968},  {23, 4, 1969},
    {11, 5, 1970}, {29, 4, 1971}, {19, 4, 1972}, {7, 5, 1973},  {25, 4, 1974}, {16, 4, 1975}, {5, 5, 1976},
    {21, 4, 1977}, {11, 5, 1978}, {2, 5, 1979},  {21, 4, 1980}, {7, 5, 1981},  {28, 4, 1982}, {18, 4, 1983},
    {7, 5, 1984},  {25, 4, 1985}, {14, 5, 1986}, {4, 5, 1987},  {21, 4, 1988}, {10, 5, 1989}, {30, 4, 1990},
    {18, 4, 1991}, {7, 5, 1992},  {26, 4, 1993}, {14, 4, 1994}, {4, 5, 1995},  {24, 4, 1996}, {12, 5, 1997},
    {30, 4, 1998}, {21, 4, 1999}, {10, 5, 2000}, {26, 4, 2001}, {17, 4, 2002}, {7, 5, 2003},  {27, 4, 2004},
    {12, 5, 2005}, {3, 5, 2006},  {24, 4, 2007}, {8, 5, 2008},  {29, 4, 2009}, {20, 4, 2010}, {10, 5, 2011},
    {26, 4, 2012}, {16, 4, 2013}, {6, 5, 2014},  {23, 4, 2015}, {12, 5, 2016}, {2, 5, 2017},  {19, 4, 2018},
    {9, 5, 2019},  {29, 4, 2020}, {15, 4, 2021}, {5, 5, 2022},  {26, 4, 2023}, {14, 5, 2024}, {1, 5, 2025},
    {22, 4, 2026}, {12, 5, 2027}, {2, 5, 2028},  {19, 4, 2029}, {8, 5, 2030},  {29, 4, 2031}, {15, 4, 2032},
    {4, 5, 2033},  {25, 4, 2034}, {15, 5, 2035}, {1, 5, 2036},  {21, 4, 2037}, {11, 5, 2038}, {28, 4, 2039},
    {18, 4, 2040}, {7, 5, 2041},  {24, 4, 2042}, {14, 5, 2043}, {3, 5, 2044},  {20, 4, 2045}, {10, 5, 2046},
    {1, 5, 2047},  {16, 4, 2048}, {6, 5, 2049},  {27, 4, 2050}, {18, 4, 2051}, {2, 5, 2052},  {23, 4, 2053},
    {13, 5, 2054}, {4, 5, 2055},  {20, 4, 2056}, {9, 5, 2057},  {30, 4, 2058}, {17, 4, 2059}, {5, 5, 2060},
    {26, 4, 2061}, {16, 5, 2062}, {3, 5, 2063},  {22, 4, 2064}, {12, 5, 2065}, {29, 4, 2066}, {20, 4, 2067},
    {8, 5, 2068},  {25, 4, 2069}, {16, 4, 2070}, {5, 5, 2071},  {21, 4, 2072}, {11, 5, 2073}, {2, 5, 2074},
    {18, 4, 2075}, {7, 5, 2076},  {28, 4, 2077}, {19, 4, 2078}, {4, 5, 2079},  {24, 4, 2080}, {14, 5, 2081},
    {5, 5, 2082},  {22, 4, 2083}, {10, 5, 2084}, {1, 5, 2085},  {18, 4, 2086}, {7, 5, 2087},  {27, 4, 2088},
    {14, 4, 2089}, {4, 5, 2090},  {24, 4, 2091}, {13, 5, 2092}, {30, 4, 2093}, {21, 4, 2094}, {10, 5, 2095},
    {26, 4, 2096}, {17, 4, 2097}, {7, 5, 2098},  {23, 4, 2099}, {13, 5, 2100},
};

TEST(Hebreu, YomHaatzmaoutCommeHebcal)
{
    for (const Jma& attendu : haatzmaout_hebcal) {
        std::vector<Jma> trouves;
        for (const FeteJuive& f : fetes_juives(static_cast<std::int16_t>(attendu.annee)))
            if (f.nom.starts_with("Yom H"))
                trouves.push_back(f.date);
        EXPECT_EQ(trouves, std::vector<Jma>{attendu}) << attendu.annee;
    }
}

namespace {

// The Hebrew calendar by its own rules, apart from the Pessah formula: days from the epoch to
// 1 Tishri of year h by the molad of Tishri (in parts of 1/25920 day) and the postponements.
std::int64_t jours_ecoules(std::int64_t h)
{
    const std::int64_t mois = (235 * h - 234) / 19;
    const std::int64_t parties = 12084 + 13753 * mois;
    const std::int64_t jour = 29 * mois + parties / 25920;
    return (3 * (jour + 1)) % 7 < 3 ? jour + 1 : jour;
}

// 1 Tishri of year h as a day count from 1 January of year 1 (day 1, a Monday).
std::int64_t nouvel_an_hebreu(std::int64_t h)
{
    const std::int64_t avant = jours_ecoules(h - 1), ici = jours_ecoules(h), apres = jours_ecoules(h + 1);
    const std::int64_t correction = apres - ici == 356 ? 2 : ici - avant == 382 ? 1 : 0;
    return -1373427 + ici + correction;
}

} // namespace

TEST(Hebreu, YomHaatzmaoutDepuis2004)
{
    // Israel's rule: 5 Iyar, moved to the Thursday before from a Friday or a Saturday, and since
    // 2004 to the Tuesday from a Monday. 5 Iyar of year h lies 143 days before 1 Tishri of h + 1.
    for (std::int16_t y = 2004; y <= 2030; ++y) {
        const std::int64_t iyar5 = nouvel_an_hebreu(y + 3761) - 143;
        const std::int64_t semaine = iyar5 % 7; // 0 Sunday .. 6 Saturday
        const std::int64_t jour = iyar5 + (semaine == 5 ? -1 : semaine == 6 ? -2 : semaine == 1 ? 1 : 0);
        std::vector<Jma> trouves;
        for (const FeteJuive& f : fetes_juives(y))
            if (f.nom.starts_with("Yom H"))
                trouves.push_back(f.date);
        // Civil day 0 is 30 December 1899, day 693594 of the count.
        EXPECT_EQ(trouves, std::vector<Jma>{jma(static_cast<DateCivile>(jour - 693594))}) << y;
    }
}

TEST(AnneeJuive, OuvertureEtDonneesDeLAnnee)
{
    const DateCivile premier_aout = date_civile(1, 8, 2023);
    EXPECT_EQ(annee_gregorienne_ouverture(premier_aout), 2023);
    const auto a = annee_juive(2023, premier_aout);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->donnees.annee_hebraique, 5783);
    EXPECT_EQ(a->annees, "2022 - 2023");
    EXPECT_EQ(a->donnees.longueur, 355);
    EXPECT_EQ(a->donnees.type, "Année Commune (Commune Complète)");
    EXPECT_EQ(a->jour_pessah, "jeudi 06 avril 2023");
    EXPECT_EQ(a->texte_pessah_precedente, "16/04/2022");
    EXPECT_EQ(a->texte_rosh_hashana, "26/09/2022");
    EXPECT_EQ(a->texte_rosh_hashana_suivante, "16/09/2023");
    EXPECT_FALSE(a->veadar);
    EXPECT_EQ(a->couleur_veadar, gris_veadar);
    for (int i = 180; i <= 210; ++i)
        EXPECT_FALSE(a->cases[static_cast<std::size_t>(i)].visible) << i;
    EXPECT_EQ(a->date_du_jour, "14 Av");
    EXPECT_TRUE(a->cases[static_cast<std::size_t>(a->case_aujourdhui)].aujourdhui);
    EXPECT_EQ(date_juive_du_jour(premier_aout), "14 Av");

    // After Rosh Hashana the window moves on to the next Hebrew year.
    const DateCivile premier_octobre = date_civile(1, 10, 2023);
    EXPECT_EQ(annee_gregorienne_ouverture(premier_octobre), 2024);
    const auto b = annee_juive(2024, premier_octobre);
    EXPECT_EQ(b->donnees.annee_hebraique, 5784);
    EXPECT_EQ(b->annees, "2023 - 2024");
    EXPECT_EQ(b->donnees.type, "Année Embolismique (Embolismique Déficiente)");
    EXPECT_TRUE(b->veadar);
    EXPECT_EQ(b->couleur_veadar, noir);
    const std::array<int, 14> longueurs = {0, 30, 29, 29, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29};
    EXPECT_EQ(b->longueurs_mois, longueurs);
    // 1 Tishri is 16/09/23, and shows the feast that falls on it.
    EXPECT_EQ(b->cases[1].date, date_civile(16, 9, 2023));
    EXPECT_EQ(b->cases[1].texte, "Rosh Hashana ");
    EXPECT_EQ(b->cases[2].texte, "17/09/23");
    EXPECT_EQ(b->cases[225].texte, "Pessah ");
    EXPECT_EQ(b->cases[225].infobulle, "Pessah ");
    EXPECT_EQ(b->cases[225].date, date_civile(23, 4, 2024));
    EXPECT_EQ(b->cases[225].couleur_jour, bleu);
    EXPECT_EQ(b->cases[225].couleur_date, bleu);
    EXPECT_EQ(b->cases[100].couleur_date, bleu);
    EXPECT_EQ(b->cases[2].couleur_date, noir);
    // The 30th of a month names that month; today in another century is not today.
    EXPECT_EQ(annee_juive(2024, date_civile(15, 10, 2023))->date_du_jour, "30 Tishri");
    EXPECT_EQ(annee_juive(1924, date_civile(15, 10, 2023))->date_du_jour, "");
}

// Every Hebrew year lays out as many visible slots as it has days, one after the other, its
// months as long as its length says: the Julian years and the year of the reform too.
TEST(AnneeJuive, CasesVisiblesEtFetes)
{
    for (std::int16_t y = 1; y <= 4000; ++y) {
        const auto a = annee_juive(y, 0);
        int visibles = 0;
        DateCivile derniere = 0;
        for (const CaseJuive& c : a->cases)
            if (c.visible) {
                ++visibles;
                EXPECT_EQ(c.numero, visibles);
                derniere = c.date;
            }
        ASSERT_EQ(visibles, a->donnees.longueur) << y;
        int jours = 0;
        for (const int l : a->longueurs_mois)
            jours += l;
        ASSERT_EQ(jours, a->donnees.longueur) << y;
        ASSERT_EQ(a->cases[1].date, a->donnees.rosh_hashana) << y;
        ASSERT_EQ(jour_julien_propre(derniere) + 1, jour_julien_propre(a->donnees.rosh_hashana_suivante)) << y;
    }
    // 5343 (1583) starts on 17 September 1582, Julian; 4 October 1582 is followed by 15 October.
    const auto a1583 = annee_juive(1583, 0);
    EXPECT_EQ(a1583->texte_rosh_hashana, "17/09/1582");
    EXPECT_EQ(a1583->cases[18].texte, "04/10/82");
    EXPECT_EQ(a1583->cases[19].texte, "15/10/82");
    const std::array<int, 14> longueurs_1583 = {0, 30, 30, 30, 29, 30, 29, 0, 30, 29, 30, 29, 30, 29};
    EXPECT_EQ(a1583->longueurs_mois, longueurs_1583);
    // 3860 (100) holds the Julian 29 February of 100, between 28 February and 1 March.
    const auto a100 = annee_juive(100, 0);
    std::vector<std::string> textes;
    for (const CaseJuive& c : a100->cases)
        if (c.visible)
            textes.push_back(c.texte);
    const auto fevrier = std::find(textes.begin(), textes.end(), "28/02/00");
    ASSERT_GE(std::distance(fevrier, textes.end()), 3);
    EXPECT_EQ(*(fevrier + 1), "29/02/00");
    EXPECT_EQ(*(fevrier + 2), "01/03/00");
    EXPECT_TRUE(annee_juive(325, 0)->fetes.empty());
    const auto a326 = annee_juive(326, 0);
    EXPECT_FALSE(a326->fetes.empty());
    EXPECT_EQ(a326->fetes.front().substr(9), "Jeûne d'Esther ");
}

TEST(Hebreu, JeunesReportesDuSabbat)
{
    // Fasts that fell on a Saturday, as they were kept: Tamouz and Av on the Sunday after,
    // Gdalia on the Sunday after, Esther on the Thursday before.
    struct Cas {
        std::int16_t annee;
        std::string_view debut_nom;
        Jma date;
    };
    const Cas cas[] = {
        {2019, "Jeûne de Tamouz", {21, 7, 2019}},
        {2019, "Tisha be Av", {11, 8, 2019}},
        {2013, "Jeûne de Gdalia", {8, 9, 2013}},
        {2024, "Jeûne d'Esther", {21, 3, 2024}},
    };
    for (const Cas& c : cas) {
        bool trouve = false;
        for (const FeteJuive& f : fetes_juives(c.annee))
            if (f.nom.starts_with(c.debut_nom)) {
                EXPECT_EQ(f.date, c.date) << c.annee << " " << c.debut_nom;
                trouve = true;
            }
        EXPECT_TRUE(trouve) << c.annee << " " << c.debut_nom;
    }
}
