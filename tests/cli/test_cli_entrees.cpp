// What the command line reads: help per command, ISO 8601 days beside J/M/A, and the inputs it
// refuses.
#include "cli/cli_outils.h"

#include <gtest/gtest.h>

using orbilune::cli::Arguments;

namespace {

std::vector<orbilune::cli::Commande> toutes()
{
    std::vector<orbilune::cli::Commande> r;
    for (auto&& partie : {orbilune::cli::commandes_noyau(), orbilune::cli::commandes_astro(),
                          orbilune::cli::commandes_religieuses(), orbilune::cli::commandes_correspondances(),
                          orbilune::cli::commandes_curiosites(), orbilune::cli::commandes_mois()})
        r.insert(r.end(), partie.begin(), partie.end());
    return r;
}

} // namespace

TEST(CliEntrees, AideDeChaqueCommande)
{
    for (const auto& c : toutes()) {
        for (const Arguments& l : {Arguments{c.nom, "--help"}, Arguments{c.nom, "2025", "-h"}}) {
            const auto r = lance_cli(l);
            EXPECT_EQ(r.statut, 0) << c.nom;
            EXPECT_EQ(r.sortie, "Usage : orbilune-cli " + c.usage + "\n" + c.description + "\n");
            EXPECT_EQ(r.erreurs, "");
        }
    }
}

TEST(CliEntrees, DatesIsoCommeDatesFrancaises)
{
    const std::pair<Arguments, Arguments> cas[] = {
        {{"pataphysique", "2025-09-08"}, {"pataphysique", "8/9/2025"}},
        {{"pataphysique", "-0044-03-15"}, {"pataphysique", "15/3/-44"}},
        {{"pataphysique", "0000-02-29"}, {"pataphysique", "29/2/0"}},
        {{"phase", "2", "2025-08-15"}, {"phase", "2", "15/08/2025"}},
        {{"correspondances", "--date", "2025-09-08"}, {"correspondances", "--date", "8/9/2025"}},
        {{"correspondances", "--date", "-0044-03-15"}, {"correspondances", "--date", "15/3/-44"}},
        {{"correspondances", "--date", "5785-13-01", "--calendrier", "1"},
         {"correspondances", "--date", "1/13/5785", "--calendrier", "1"}},
        {{"jour-julien", "2000-01-01"}, {"jour-julien", "2000", "1", "1"}},
        {{"jour-julien", "1500-02-29"}, {"jour-julien", "1500", "2", "29"}},
        {{"jour-julien", "-4712-01-01"}, {"jour-julien", "-4712", "1", "1"}},
    };
    for (const auto& [iso, francaise] : cas) {
        const auto a = lance_cli(iso);
        EXPECT_EQ(a.statut, 0) << iso[1] << a.erreurs;
        EXPECT_FALSE(a.sortie.empty());
        EXPECT_EQ(a.sortie, lance_cli(francaise).sortie) << iso[1];
    }
    EXPECT_EQ(lance_cli({"jour-julien", "2000-01-01"}).sortie, "2451544.5 Samedi\n");
}

TEST(CliEntrees, DatesIsoRefusees)
{
    for (const char* d : {"2025-9-8", "25-09-08", "2025-02-29", "2025-13-01", "2025-09-08x", "2025/09/08",
                          "+-2025-01-01", "2025-09-08T10:00", "-2025--09-08", "2025-09", "", "-"}) {
        for (const Arguments& l : {Arguments{"pataphysique", d}, Arguments{"phase", "0", d}}) {
            const auto r = lance_cli(l);
            EXPECT_EQ(r.statut, 2) << l[0] << " " << d;
            EXPECT_TRUE(r.sortie.empty());
        }
    }
    EXPECT_EQ(lance_cli({"jour-julien", "2000-02-30"}).statut, 2);
    EXPECT_EQ(lance_cli({"correspondances", "--date", "40000-01-01"}).statut, 2);
}

TEST(CliEntrees, EntreesLachesRefusees)
{
    const std::string long_arg(131000, '7');
    const std::pair<Arguments, std::string> cas[] = {
        // A sign after a sign.
        {{"date-jour-julien", "+-5"}, "Jour julien invalide : « +-5 »"},
        {{"paques", "+-5"}, "Année invalide : « +-5 »"},
        {{"jour-julien", "2000", "1", "+-5"}, "Jour invalide : « +-5 »"},
        {{"correspondances", "--jj", "+-5"}, "Jour julien invalide : « +-5 »"},
        {{"repartition", "--julien", "--depart", "+-5"}, "Année de départ invalide : « +-5 »"},
        {{"soleil", "1", "1", "--lat", "+-5", "--lon", "0", "--decalage", "1"}, "Latitude invalide : « +-5 »"},
        // A long argument is quoted cut at 40 characters.
        {{"paques", long_arg}, "Année invalide : « " + std::string(40, '7') + "… » (de 0 à 4000)."},
        {{"inconnue" + long_arg}, "Commande inconnue : « inconnue" + std::string(32, '7') + "… »."},
        {{"pataphysique", std::string(50, 'e') + "é"}, "« " + std::string(40, 'e') + "… »"},
        // The place of the Sun: time zones and longitudes of the Earth only.
        {{"soleil", "1", "1", "--lat", "49", "--lon", "0", "--decalage", "15"}, "Décalage invalide : « 15 »"},
        {{"soleil", "1", "1", "--lat", "49", "--lon", "0", "--decalage", "-15"}, "Décalage invalide : « -15 »"},
        {{"soleil", "1", "1", "--lat", "49", "--lon", "0", "--decalage", "32746"}, "Décalage invalide"},
        {{"soleil", "1", "1", "--lat", "49", "--lon", "180.5", "--decalage", "1"}, "Longitude invalide : « 180.5 »"},
        {{"soleil", "1", "1", "--lat", "49", "--lon", "-181", "--decalage", "1"}, "Longitude invalide"},
        {{"soleil", "1", "1", "--lat", "49", "--lon", "inf", "--decalage", "1"}, "Longitude invalide"},
        {{"soleil", "1", "1", "--lat", "49", "--lon", "nan", "--decalage", "1"}, "Longitude invalide"},
        {{"soleil", "1", "1", "--lat", "91", "--lon", "0", "--decalage", "1"}, "Latitude invalide"},
        {{"mois", "2025", "6", "--soleil", "--lat", "49", "--lon", "0", "--decalage", "15"}, "Décalage invalide"},
        {{"mois", "2025", "6", "--soleil", "--lat", "49", "--lon", "1e300", "--decalage", "1"}, "Longitude invalide"},
        // Extra arguments are named.
        {{"aide", "extra"}, "Argument en trop : « extra »."},
        {{"--version", "extra"}, "Argument en trop : « extra »."},
        {{"paques", "2025", "extra"}, "Argument en trop : « extra »."},
        {{"jour-julien", "2000", "1", "1", "extra"}, "Argument en trop : « extra »."},
        {{"saisons", "2025", "extra"}, "Argument en trop : « extra »."},
        {{"soleil", "1", "1", "--lat", "49", "--lon", "0", "--decalage", "1", "extra"},
         "Argument en trop : « extra »."},
        {{"phase", "0", "2025-01-01", "extra"}, "Argument en trop : « extra »."},
        {{"date-jour-julien", "0", "extra"}, "Argument en trop : « extra »."},
        {{"hebreu", "2025", "2026", "extra"}, "Argument en trop : « extra »."},
        {{"islam", "1445", "extra"}, "Argument en trop : « extra »."},
        {{"orthodoxe", "2000", "--gregorien", "extra"}, "Argument en trop : « extra »."},
        {{"orthodoxe", "2000", "extra"}, "Argument en trop : « extra »."},
        {{"correspondances", "--jj", "0", "1", "extra"}, "Argument en trop : « extra »."},
        {{"pataphysique", "2025-01-01", "extra"}, "Argument en trop : « extra »."},
        {{"pataphysique", "--annee-imprimee", "2000", "extra"}, "Argument en trop : « extra »."},
        {{"fetes", "2025", "2026", "extra"}, "Argument en trop : « extra »."},
        {{"ics", "2025", "--toutes", "extra"}, "Argument en trop : « extra »."},
        {{"mois", "2025", "6", "extra"}, "Argument en trop : « extra »."},
    };
    for (const auto& [ligne, message] : cas) {
        const auto r = lance_cli(ligne);
        const std::string nom = ligne[0].substr(0, 40);
        EXPECT_EQ(r.statut, 2) << nom << " " << message;
        EXPECT_TRUE(r.sortie.empty()) << nom;
        EXPECT_NE(r.erreurs.find(message), std::string::npos) << r.erreurs.substr(0, 200);
        // The message and the usage, never the whole long argument.
        EXPECT_LT(r.erreurs.size(), 10000u) << nom;
    }
    // The bounds themselves are taken.
    EXPECT_EQ(lance_cli({"soleil", "1", "1", "--lat", "-90", "--lon", "-180", "--decalage", "-14"}).statut, 0);
    EXPECT_EQ(lance_cli({"soleil", "1", "1", "--lat", "90", "--lon", "180", "--decalage", "+14"}).statut, 0);
    EXPECT_EQ(lance_cli({"paques", "+2025"}).sortie, lance_cli({"paques", "2025"}).sortie);
}

TEST(CliEntrees, OutilsDeTexte)
{
    using namespace orbilune::cli;
    EXPECT_EQ(cite("2025x"), "« 2025x »");
    EXPECT_EQ(cite(std::string(40, 'a')), "« " + std::string(40, 'a') + " »");
    // Forty characters, not forty bytes: a multibyte character is never cut.
    std::string e;
    for (int i = 0; i < 45; ++i)
        e += "é";
    EXPECT_EQ(cite(e), "« " + e.substr(0, 80) + "… »");

    EXPECT_EQ(champ_csv("Pâques"), "Pâques");
    EXPECT_EQ(champ_csv("a,b"), "\"a,b\"");
    EXPECT_EQ(champ_csv("dit \"le Grand\""), "\"dit \"\"le Grand\"\"\"");
    EXPECT_EQ(champ_csv("une\nligne"), "\"une\nligne\"");
    EXPECT_EQ(ligne_csv("2025-04-20", "a, b", "c"), "2025-04-20,\"a, b\",c\r\n");

    EXPECT_EQ(date_iso({8, 9, 2025}), "2025-09-08");
    EXPECT_EQ(date_iso({15, 3, -44}), "-0044-03-15");
    EXPECT_EQ(date_iso({1, 1, 0}), "0000-01-01");
    EXPECT_EQ(date_iso({1, 1, 12345}), "+12345-01-01");
    EXPECT_EQ(lire_date_iso("-0044-03-15"), (orbilune::Jma{15, 3, -44}));
    EXPECT_EQ(lire_date_iso("+12345-01-01"), (orbilune::Jma{1, 1, 12345}));
    EXPECT_EQ(lire_date_iso("2025-9-08"), std::nullopt);
}
