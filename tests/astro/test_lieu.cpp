/*
 * Google Test checks for the place code: reading numbers, showing degrees and minutes, the stored
 * text of a coordinate, the map projection, the clock sentence, and splitting a cities file into
 * countries and towns. The cities tests use a small inline file with awkward lines, the shipped
 * Villes.txt, and lines of megabytes. One test switches the C locale and then restores it.
 */
#include "astro/lieu.h"
#include "astro/villes.h"
#include "kernel/tri_francais.h"
#include "platform/dossiers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>

using namespace orbilune;

// The cases show that reading stops at the first character that cannot continue a number, ignores
// spaces even between digits, and gives 0 for no digits or an out-of-range 1e999; "48,85" stops at
// the comma.
TEST(Lieu, LectureDUnNombre)
{
    const struct {
        const char* texte;
        double attendu;
    } cas[] = {
        {"48850", 48850}, {" -2350 ", -2350}, {"12abc", 12}, {"abc", 0}, {"", 0},   {"1 2 3", 123}, {"4.5e1", 45},
        {"-.5", -0.5},    {"+7", 7},          {"3e", 3},     {"--3", 0}, {"e5", 0}, {"1e999", 0},   {"48,85", 48},
    };
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(lit_nombre(c.texte), c.attendu) << c.texte;
}

// The sign is dropped and the fraction becomes rounded minutes: 0.35×60 = 21, while 48.9999 gives
// 59.994 minutes, which rounds to 60 and carries into 49° 00'.
TEST(Lieu, DegresEtMinutes)
{
    const struct {
        double valeur;
        DegresMinutes attendu;
    } cas[] = {
        {48.85, {"48", "51"}},   {-2.35, {"2", "21"}},  {0, {"0", "00"}},
        {0.5, {"0", "30"}},      {-180, {"180", "00"}}, {48.9999, {"49", "00"}}, // 59.99 minutes round up and carry
        {45.0083, {"45", "00"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(degres_minutes(c.valeur), c.attendu) << c.valeur;
    // Nord/Sud and Est/Ouest: longitude 0 is "Ouest", as is latitude 0 "Nord".
    EXPECT_EQ(position_affichee(48.85, 2.35), (PositionAffichee{{"48", "51"}, false, {"2", "21"}, true}));
    // The first flag is set for a negative latitude and the second for a positive longitude:
    // 0.61×60 = 36.6 rounds to 37, and 0.38×60 = 22.8 rounds to 23.
    EXPECT_EQ(position_affichee(-34.61, -58.38), (PositionAffichee{{"34", "37"}, true, {"58", "23"}, false}));
    EXPECT_EQ(position_affichee(0, 0), (PositionAffichee{{"0", "00"}, false, {"0", "00"}, false}));
}

TEST(Lieu, SaisieEtReglages)
{
    // Degree and minute boxes give decimal degrees, negated when the flag is set: 2° 21' gives
    // -2.35, and unreadable degrees count as 0, so "abc" with 30 gives -0.5.
    EXPECT_DOUBLE_EQ(coordonnee_saisie("48", "51", false), 48.85);
    EXPECT_DOUBLE_EQ(coordonnee_saisie("2", "21", true), -2.35);
    EXPECT_DOUBLE_EQ(coordonnee_saisie("abc", "30", true), -0.5);
    EXPECT_DOUBLE_EQ(coordonnee_saisie("4", "60", false), 5); // 60 minutes add a degree
    EXPECT_DOUBLE_EQ(coordonnee_saisie("", "", false), 0);
    // A French user's decimal comma, or the point: the same place, in any locale.
    for (const char* degres : {"48,5", "48.5", " 48,50 ", "48,5°"})
        EXPECT_EQ(texte_coordonnee(coordonnee_saisie(degres, "", false)), "48500") << degres;
    EXPECT_EQ(texte_coordonnee(coordonnee_saisie("2", "7,5", true)), "-2125");

    // The stored text is the coordinate in rounded thousandths of a degree: 48 + 52/60 = 48.8667
    // gives 48867, and both negative zero and NaN give "0".
    EXPECT_EQ(texte_coordonnee(48.85), "48850");
    EXPECT_EQ(texte_coordonnee(-2.35), "-2350");
    EXPECT_EQ(texte_coordonnee(48 + 52 / 60.0), "48867");
    EXPECT_EQ(texte_coordonnee(-0.0), "0");
    EXPECT_EQ(texte_coordonnee(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_DOUBLE_EQ(lit_coordonnee("48850"), 48.85);
    EXPECT_DOUBLE_EQ(lit_coordonnee("-2350"), -2.35);
    EXPECT_DOUBLE_EQ(lit_coordonnee("n'importe quoi"), 0);
    // A stored place comes back as it was typed.
    const double lat = coordonnee_saisie("48", "52", false);
    EXPECT_EQ(degres_minutes(lit_coordonnee(texte_coordonnee(lat))), (DegresMinutes{"48", "52"}));
}

// On a 720×338 map the cases put longitude -180 at x 0 and 180 at x 720, and latitude 85 at the
// top and -84 at the bottom, two pixels a degree. The centre row is therefore latitude 0.5, and
// latitude 0 lies at 85/169 of the height; each case is also converted back.
TEST(Lieu, ProjectionDeLaCarte)
{
    const double l = 720, h = 338;
    const struct {
        double x, y, latitude, longitude;
    } cas[] = {
        {0, 0, 85, -180},
        {l, h, -84, 180},
        {l / 2, h / 2, 0.5, 0},
        {l / 4, h * 85 / 169, 0, -90},
    };
    for (const auto& c : cas) {
        const PointCarte p = point_carte(c.x, c.y, l, h);
        EXPECT_NEAR(p.latitude, c.latitude, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(p.longitude_est, c.longitude, 1e-9) << c.x << "," << c.y;
        const PixelCarte r = pixel_carte(c.latitude, c.longitude, l, h);
        EXPECT_NEAR(r.x, c.x, 1e-9);
        EXPECT_NEAR(r.y, c.y, 1e-9);
    }
}

// The offset is in minutes: 330 is 5 h 30 and -210 is -3 h 30, with unsigned minutes, while whole
// hours leave the minutes out.
TEST(Lieu, PhraseDeLHorloge)
{
    // Whole hours as before; half and three-quarter hour zones with their minutes.
    EXPECT_EQ(phrase_horloge(120), "L'horloge de votre système est 2 heure(s) en avance sur GMT");
    EXPECT_EQ(phrase_horloge(-300), "L'horloge de votre système est -5 heure(s) en avance sur GMT");
    EXPECT_EQ(phrase_horloge(0), "L'horloge de votre système est 0 heure(s) en avance sur GMT");
    EXPECT_EQ(phrase_horloge(330), "L'horloge de votre système est 5 heure(s) 30 minute(s) en avance sur GMT");
    EXPECT_EQ(phrase_horloge(345), "L'horloge de votre système est 5 heure(s) 45 minute(s) en avance sur GMT");
    EXPECT_EQ(phrase_horloge(-210), "L'horloge de votre système est -3 heure(s) 30 minute(s) en avance sur GMT");
}

namespace {

// A country opens with ";Name", its spaces trimmed. Town lines include a trailing \r, extra
// spaces, non-numeric coordinates and a missing name, and only the readable ones are expected as
// towns.
const std::vector<std::string> fichier = {
    ";France",
    "48.85 -2.35 FR Paris\r",
    "  49.44   -1.10  FR  Rouen  ",
    "nord -2.35 FR Pas un nombre",
    "48.85abc -2.35 FR Pas un nombre non plus",
    "48.85 -2.35 FR",
    "",
    "50.63 -3.06 FR Lille",
    "45.04 -3.88 FR Le Puy-en-Velay",
    ";",
    "; Égypte ",
    ";",
    "30.06 -31.25 EG Le Caire",
    ";",
    ";Espagne",
    "40.4165 3.70256 ES Madrid",
    ";Eswatini",
    "-26.32 -31.13 SZ Mbabane",
    ";",
};

std::vector<std::string> noms(const std::vector<LigneVille>& v)
{
    std::vector<std::string> n;
    for (const auto& x : v)
        n.push_back(x.nom);
    return n;
}

} // namespace

TEST(Villes, PaysEtVilles)
{
    EXPECT_EQ(pays_villes(fichier), (std::vector<std::string>{"France", "Égypte", "Espagne", "Eswatini"}));
    const auto france = villes_du_pays(fichier, "France");
    EXPECT_EQ(noms(france), (std::vector<std::string>{"Paris", "Rouen", "Lille", "Le Puy-en-Velay"}));
    EXPECT_EQ(france[0].ligne, "48.85 -2.35 FR Paris");
    // A ";" before any town does not end the block; the next country does.
    EXPECT_EQ(noms(villes_du_pays(fichier, "Égypte")), (std::vector<std::string>{"Le Caire"}));
    EXPECT_EQ(noms(villes_du_pays(fichier, "Espagne")), (std::vector<std::string>{"Madrid"}));
    EXPECT_TRUE(villes_du_pays(fichier, "Atlantide").empty());
    EXPECT_TRUE(villes_du_pays({}, "France").empty());
    // Names are sorted in French order, ignoring case and accents at first: "abbeville" comes
    // before "Eu", then Eu, Évry, Ézy by their second letter.
    EXPECT_EQ(noms_tries({{"", "Évry"}, {"", "Paris"}, {"", "Eu"}, {"", "abbeville"}, {"", "Ézy"}}),
              (std::vector<std::string>{"abbeville", "Eu", "Évry", "Ézy", "Paris"}));
}

TEST(Villes, LigneDUneVille)
{
    // A town line holds latitude, longitude, a code of any word and a name, which is the rest of
    // the line with its inner spaces kept.
    auto v = lit_ligne_ville("48.85 -2.35 FR Paris");
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->latitude, 48.85);
    EXPECT_DOUBLE_EQ(v->longitude_ouest, -2.35);
    EXPECT_EQ(v->code, "FR");
    EXPECT_EQ(v->nom, "Paris");
    // Fields of any width; the name keeps its inner spaces.
    v = lit_ligne_ville("-34.6037 58.3816 AR Buenos Aires");
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->longitude_ouest, 58.3816);
    EXPECT_EQ(v->nom, "Buenos Aires");
    v = lit_ligne_ville("5 120 Philippines Ville  de  test");
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->longitude_ouest, 120);
    EXPECT_EQ(v->nom, "Ville  de  test");
    for (const char* mauvaise : {"", ";France", "48.85 -2.35 FR", "48.85 -2.35", "Paris", "48.85 ouest FR Paris",
                                 "1e999 2 FR Trop loin", "48.85 -2.35 FR    "})
        EXPECT_FALSE(lit_ligne_ville(mauvaise)) << mauvaise;
}

// Under the French locale the C library wants a decimal comma; the towns are read the same.
TEST(Villes, LocaleFrancaise)
{
    const auto lignes = plateforme::lire_lignes(ORBILUNE_DONNEES_SOURCE "/Villes.txt", taille_max_villes);
    ASSERT_TRUE(lignes);
    // The locale name is copied because a later setlocale call may overwrite the string it
    // returned.
    const std::string avant = std::setlocale(LC_ALL, nullptr);
    auto france = [&](const char* locale) {
        if (!std::setlocale(LC_ALL, locale))
            return std::vector<std::string>{};
        std::vector<std::string> r;
        for (const auto& v : villes_du_pays(*lignes, "France"))
            if (const auto ville = lit_ligne_ville(v.ligne))
                r.push_back(v.nom + " " + texte_coordonnee(ville->latitude) + " "
                            + texte_coordonnee(ville->longitude_ouest));
        return r;
    };
    const auto c = france("C.UTF-8");
    const auto fr = france("fr_FR.UTF-8");
    std::setlocale(LC_ALL, avant.c_str());
    // An empty list can also come from a French locale that reads no town, so the test skips only
    // when the locale really cannot be set, and then restores the locale again.
    if (fr.empty() && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "locale fr_FR.UTF-8 absente (scripts/installe-dependances la génère)";
    std::setlocale(LC_ALL, avant.c_str());
    ASSERT_GT(c.size(), 1500u);
    EXPECT_EQ(c.front(), "Abbeville 50110 -1840");
    EXPECT_EQ(fr, c);
}

// The cities file shipped with the program: France first, then the countries in French order,
// every town line readable and every name unique in its country (a town is found by its name).
TEST(Villes, FichierLivre)
{
    const auto lignes = plateforme::lire_lignes(ORBILUNE_DONNEES_SOURCE "/Villes.txt", taille_max_villes);
    ASSERT_TRUE(lignes);
    const auto pays = pays_villes(*lignes);
    ASSERT_GT(pays.size(), 200u);
    EXPECT_EQ(pays.front(), "France");
    // Starting at 2 leaves France, placed first, out of the comparison; the strictly increasing
    // order also rules out duplicate countries.
    for (std::size_t i = 2; i < pays.size(); ++i)
        EXPECT_LT(compare_francais(pays[i - 1], pays[i]), 0) << pays[i - 1] << " / " << pays[i];
    std::size_t lignes_villes = 0, villes = 0;
    // Every non-empty line not starting with ';' is a town line, so the totals match only if each
    // one is read and falls in some country.
    for (const auto& l : *lignes)
        lignes_villes += !l.empty() && l[0] != ';';
    for (const auto& p : pays) {
        const auto v = villes_du_pays(*lignes, p);
        EXPECT_FALSE(v.empty()) << p;
        std::set<std::string> uniques;
        for (const auto& x : v)
            EXPECT_TRUE(uniques.insert(x.nom).second) << p << " : " << x.nom;
        villes += v.size();
    }
    EXPECT_EQ(villes, lignes_villes);
    const auto france = villes_du_pays(*lignes, "France");
    EXPECT_GT(france.size(), 1500u);
    const auto paris = std::find_if(france.begin(), france.end(), [](const LigneVille& v) { return v.nom == "Paris"; });
    ASSERT_NE(paris, france.end());
    EXPECT_EQ(paris->ligne, "48.85 -2.35 FR Paris");
}

// A damaged file with a line of megabytes: the line is no town nor country, the others stay.
TEST(Villes, LigneDeMegaoctetsSautee)
{
    // A giant header and a giant blank line ending in ';' give no country, and Le Puy-en-Velay
    // after them stays French.
    const std::string nom_geant(5'000'000, 'x');
    const std::vector<std::string> lignes = {";France",
                                             "48.85 -2.35 FR Paris",
                                             "48 2 FR " + nom_geant,
                                             "50.63 -3.06 FR Lille",
                                             ";" + nom_geant,
                                             std::string(5'000'000, ' ') + ";",
                                             "45.04 -3.88 FR Le Puy-en-Velay",
                                             ";"};
    EXPECT_EQ(pays_villes(lignes), (std::vector<std::string>{"France"}));
    EXPECT_EQ(noms(villes_du_pays(lignes, "France")), (std::vector<std::string>{"Paris", "Lille", "Le Puy-en-Velay"}));
    EXPECT_FALSE(lit_ligne_ville(lignes[2]));
    // The bound leaves room for any real town line.
    const std::string longue = "48 2 FR " + std::string(longueur_max_ligne_ville - 8, 'y');
    EXPECT_TRUE(lit_ligne_ville(longue));
    EXPECT_FALSE(lit_ligne_ville(longue + "y"));
}

TEST(Lieu, LieuEnregistreEtLieuSaisi)
{
    // Nothing saved yet: the place the grid assumes, 49° N 2° 12' E.
    EXPECT_EQ(lieu_enregistre("", "", ""), Lieu{});
    EXPECT_EQ(position_affichee(Lieu{}.latitude, -Lieu{}.longitude_ouest),
              (PositionAffichee{{"49", "00"}, false, {"2", "12"}, true}));
    EXPECT_EQ(lieu_enregistre("48853", "-2349", "Paris"), (Lieu{48.853, -2.349, "Paris"}));
    EXPECT_EQ(lieu_enregistre("0", "0", ""), (Lieu{0, 0, ""}));
    // A missing longitude falls back to the default one alone: -2.2 west-positive, which is 2° 12'
    // E (0.2×60 = 12).
    EXPECT_EQ(lieu_enregistre("10000", "", ""), (Lieu{10, -2.2, ""}));

    // The boxes show degrees and minutes: a town stays chosen while they still read its place.
    const Lieu paris{48.853, -2.349, "Paris"};
    struct Cas {
        double latitude, longitude_ouest;
        Lieu garde;
    };
    // The town is kept while the typed position shows the same degrees and minutes on the same
    // sides; Paris shows 48° 51' (0.853×60 = 51.18) and 2° 21' (0.349×60 = 20.94). A minute off or
    // a changed side gives an unnamed place at the typed values.
    const Cas cas[] = {
        {48 + 51 / 60.0, -(2 + 21 / 60.0), paris},                                  // as shown
        {48 + 52 / 60.0, -(2 + 21 / 60.0), {48 + 52 / 60.0, -(2 + 21 / 60.0), ""}}, // a minute north
        {48 + 51 / 60.0, -(2 + 20 / 60.0), {48 + 51 / 60.0, -(2 + 20 / 60.0), ""}}, // a minute west
        {10, -(2 + 21 / 60.0), {10, -(2 + 21 / 60.0), ""}},
        {-(48 + 51 / 60.0), -(2 + 21 / 60.0), {-(48 + 51 / 60.0), -(2 + 21 / 60.0), ""}}, // Sud
        {48 + 51 / 60.0, 2 + 21 / 60.0, {48 + 51 / 60.0, 2 + 21 / 60.0, ""}},             // Ouest
    };
    for (const auto& c : cas)
        EXPECT_EQ(lieu_saisi(paris, c.latitude, c.longitude_ouest), c.garde) << c.latitude << " " << c.longitude_ouest;
}
