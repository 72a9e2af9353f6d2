// What the command line reads: help per command, ISO 8601 days beside J/M/A, and the inputs it
// refuses.
#include "cli/cli_outils.h"
#include "kernel/date_civile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using orbilune::cli::Arguments;

namespace {

// Joins the six command tables into one list so that every command is covered by the help test.
// The order of the groups does not matter.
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
        // Help is tested both right after the name and after an ordinary argument. Every command
        // must answer "2025 -h" with status 0 even where 2025 is not a valid argument, as for a
        // day in soleil, so help is detected before the arguments are read.
        for (const Arguments& l : {Arguments{c.nom, "--help"}, Arguments{c.nom, "2025", "-h"}}) {
            const auto r = lance_cli(l);
            EXPECT_EQ(r.statut, 0) << c.nom;
            // Help goes to standard output and consists of exactly the usage line and the
            // description, each ending with a newline.
            EXPECT_EQ(r.sortie, "Usage : orbilune-cli " + c.usage + "\n" + c.description + "\n");
            EXPECT_EQ(r.erreurs, "");
        }
    }
}

TEST(CliEntrees, DatesIsoCommeDatesFrancaises)
{
    // ISO years keep four digits with a sign for negatives, so -0044 is the French -44 and 0000 is
    // year 0. Month 13 is accepted by calendar 1 in both forms.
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
    // The ISO and French forms must give the same output and succeed.
    for (const auto& [iso, francaise] : cas) {
        // The Julian 29 February of 1500 comes with the kernel's rule of the calendar in force.
        if (iso[1] == "1500-02-29" && !orbilune::date_valide(29, 2, 1500))
            continue;
        const auto a = lance_cli(iso);
        EXPECT_EQ(a.statut, 0) << iso[1] << a.erreurs;
        EXPECT_FALSE(a.sortie.empty());
        EXPECT_EQ(a.sortie, lance_cli(francaise).sortie) << iso[1];
    }
    // Midnight at the start of 1 January 2000 is Julian day 2451544.5, a Saturday.
    EXPECT_EQ(lance_cli({"jour-julien", "2000-01-01"}).sortie, "2451544.5 Samedi\n");
}

TEST(CliEntrees, DatesIsoRefusees)
{
    // Refused spellings: a one-digit month or day, a two-digit year, a day missing in that year,
    // month 13, trailing text or a time, slashes, two signs, doubled dashes, a missing day, and an
    // empty string or a lone dash.
    for (const char* d : {"2025-9-8", "25-09-08", "2025-02-29", "0500-02-29", "2025-13-01", "2025-09-08x", "2025/09/08",
                          "+-2025-01-01", "2025-09-08T10:00", "-2025--09-08", "2025-09", "", "-"}) {
        // Each string is fed both to pataphysique and, as the date argument, to phase.
        for (const Arguments& l : {Arguments{"pataphysique", d}, Arguments{"phase", "0", d}}) {
            const auto r = lance_cli(l);
            EXPECT_EQ(r.statut, 2) << l[0] << " " << d;
            EXPECT_TRUE(r.sortie.empty());
        }
    }
    EXPECT_EQ(lance_cli({"jour-julien", "2000-02-30"}).statut, 2);
    // A five-digit ISO year parses, but 40000 lies outside the range correspondances accepts.
    EXPECT_EQ(lance_cli({"correspondances", "--date", "40000-01-01"}).statut, 2);
}

// jour-julien's two forms take and refuse the same days, on both sides of each month's end, of
// the Julian and Gregorian leap rules and of the years' range; a fraction of a day counts by its
// whole part.
TEST(CliEntrees, JourJulienDeuxFormesAccord)
{
    // One day in both spellings, with existe saying whether it must be accepted.
    struct Cas {
        const char* iso;
        Arguments nombres;
        bool existe;
    };
    // The cases sit on both sides of each rule. 1500 keeps 29 February under the Julian rule, and
    // 1700 does not under the Gregorian one. 10000 is divisible by 400, unlike 10100. -10100 is a
    // Julian leap year, unlike -10101. 32767 and -32768 are the ends of the signed 16-bit range. 5
    // to 14 October 1582 were dropped by the reform.
    const Cas cas[] = {
        {"2025-01-01", {"2025", "1", "1"}, true},      {"2025-01-00", {"2025", "1", "0"}, false},
        {"2025-01-31", {"2025", "1", "31"}, true},     {"2025-01-32", {"2025", "1", "32"}, false},
        {"2025-02-28", {"2025", "2", "28"}, true},     {"2025-02-29", {"2025", "2", "29"}, false},
        {"2024-02-29", {"2024", "2", "29"}, true},     {"2024-02-30", {"2024", "2", "30"}, false},
        {"2025-04-30", {"2025", "4", "30"}, true},     {"2025-04-31", {"2025", "4", "31"}, false},
        {"1500-02-29", {"1500", "2", "29"}, true},     {"1500-02-30", {"1500", "2", "30"}, false},
        {"1700-02-29", {"1700", "2", "29"}, false},    {"9999-12-31", {"9999", "12", "31"}, true},
        {"10000-02-29", {"10000", "2", "29"}, true},   {"10100-02-29", {"10100", "2", "29"}, false},
        {"-10100-02-29", {"-10100", "2", "29"}, true}, {"-10101-02-29", {"-10101", "2", "29"}, false},
        {"32767-12-31", {"32767", "12", "31"}, true},  {"32768-01-01", {"32768", "1", "1"}, false},
        {"-32768-01-01", {"-32768", "1", "1"}, true},  {"-32769-12-31", {"-32769", "12", "31"}, false},
        {"1582-10-04", {"1582", "10", "4"}, true},     {"1582-10-05", {"1582", "10", "5"}, false},
        {"1582-10-14", {"1582", "10", "14"}, false},   {"1582-10-15", {"1582", "10", "15"}, true},
    };
    // Both forms must share their status and output, and output is empty exactly when the day is
    // refused.
    for (const auto& [iso, nombres, existe] : cas) {
        Arguments trois{"jour-julien"};
        trois.insert(trois.end(), nombres.begin(), nombres.end());
        const auto a = lance_cli({"jour-julien", iso});
        const auto b = lance_cli(trois);
        EXPECT_EQ(a.statut, existe ? 0 : 2) << iso << a.erreurs;
        EXPECT_EQ(b.statut, existe ? 0 : 2) << iso << b.erreurs;
        EXPECT_EQ(a.sortie, b.sortie) << iso;
        EXPECT_EQ(a.sortie.empty(), !existe) << iso;
    }
    // The reform's dropped days are refused with their reason in both forms.
    for (const Arguments& forme :
         {Arguments{"jour-julien", "1582-10-10"}, Arguments{"jour-julien", "1582", "10", "10.5"}})
        EXPECT_NE(lance_cli(forme).erreurs.find("n'ont pas existé"), std::string::npos) << forme.back();
    // A fractional day counts by its whole part in February 2025. 1.5 is day 1, 0.5 and -0.5 are
    // day 0 (refused), 28.99 is day 28, 29.5 is the missing 29th, and a comma decimal is read like
    // a point.
    const std::pair<const char*, bool> fractions[] = {
        {"1.5", true}, {"0.5", false}, {"-0.5", false}, {"28.99", true}, {"29.5", false}, {"28,5", true},
    };
    for (const auto& [jour, existe] : fractions)
        EXPECT_EQ(lance_cli({"jour-julien", "2025", "2", jour}).statut, existe ? 0 : 2) << jour;
    // Day 1.5 of January 2000 adds half a day to 2451544.5, giving 2451545, still a Saturday.
    EXPECT_EQ(lance_cli({"jour-julien", "2000", "1", "1.5"}).sortie, "2451545 Samedi\n");
}

// A day that does not exist in the calendar in force is refused by every command that reads a
// date, with the same message, never carried over into another day; the same day that exists is
// taken in each form.
TEST(CliEntrees, JoursInexistantsRefusesPartout)
{
    // Every command quotes the offending text in « » at the very start of its message. With
    // several dates, only the bad one is named, as 31/4/2025 after a valid 1/1/2025.
    const std::pair<Arguments, std::string> refus[] = {
        {{"correspondances", "--date", "2025/01/01"}, "Date invalide : « 2025/01/01 »"},
        {{"correspondances", "--date", "2025-02-30"}, "Date invalide : « 2025-02-30 »"},
        {{"correspondances", "--date", "2025-13-01"}, "Date invalide : « 2025-13-01 »"},
        {{"correspondances", "--date", "0/1/2025"}, "Date invalide : « 0/1/2025 »"},
        {{"correspondances", "--date", "-1/1/2025"}, "Date invalide : « -1/1/2025 »"},
        {{"correspondances", "--date", "2025-00-00"}, "Date invalide : « 2025-00-00 »"},
        {{"correspondances", "--date", "29/2/2025", "--csv"}, "Date invalide : « 29/2/2025 »"},
        {{"correspondances", "--date", "1/1/2025", "31/4/2025"}, "Date invalide : « 31/4/2025 »"},
        {{"correspondances", "--date", "31/2/2025", "--calendrier", "12"}, "Date invalide : « 31/2/2025 »"},
        {{"correspondances", "--date", "30/2/1446", "--calendrier", "13"}, "Date invalide : « 30/2/1446 »"},
        {{"correspondances", "--date", "30/12/1446", "--calendrier", "22"}, "Date invalide : « 30/12/1446 »"},
        {{"correspondances", "--date", "6/13/5785", "--calendrier", "1"}, "Date invalide : « 6/13/5785 »"},
        {{"jour-julien", "2025-02-29"}, "Date invalide : « 2025-02-29 » (AAAA-MM-JJ)."},
        {{"jour-julien", "2025-04-31"}, "Date invalide : « 2025-04-31 »"},
        {{"pataphysique", "29/2/2025"}, "Date invalide : « 29/2/2025 »"},
        {{"pataphysique", "0/1/2025"}, "Date invalide : « 0/1/2025 »"},
        {{"phase", "0", "2025-02-29"}, "Date invalide : « 2025-02-29 »"},
        {{"phase", "0", "-1/1/2025"}, "Date invalide : « -1/1/2025 »"},
        {{"phase", "4", "2025-01-01"}, "Code de phase invalide : « 4 » (0 nouvelle lune, 1 premier quartier"},
        {{"phase", "-1", "2025-01-01"}, "Code de phase invalide : « -1 »"},
        {{"soleil", "30", "2", "--lat", "49", "--lon", "0", "--decalage", "1"}, "Jour invalide : « 30 »"},
    };
    for (const auto& [ligne, message] : refus) {
        const auto r = lance_cli(ligne);
        EXPECT_EQ(r.statut, 2) << ligne[1] << " " << message << " " << r.sortie.substr(0, 200);
        EXPECT_TRUE(r.sortie.empty()) << message;
        // The message must open the error text, and the usage must follow after a newline.
        EXPECT_TRUE(r.erreurs.starts_with(message)) << r.erreurs.substr(0, 300);
        EXPECT_NE(r.erreurs.find("\nUsage : orbilune-cli "), std::string::npos) << message;
    }
    // The same days that exist, in each spelling and calendar, must be accepted and produce
    // output.
    const Arguments valides[] = {
        {"correspondances", "--date", "2024-02-29"},
        {"correspondances", "--date", "29/2/2024"},
        {"correspondances", "--date", "29/02/2024", "1/3/2024", "--csv"},
        {"correspondances", "--date", "5/13/5785", "--calendrier", "1"},
        {"correspondances", "--date", "29/2/1446", "--calendrier", "13"},
        {"correspondances", "--date", "30/12/1445", "--calendrier", "22"},
        {"jour-julien", "2024-02-29"},
        {"pataphysique", "2024-02-29"},
        {"pataphysique", "29/2/2024"},
        {"phase", "3", "29/02/2024"},
        {"phase", "0", "2024-02-29"},
    };
    for (const auto& ligne : valides) {
        const auto r = lance_cli(ligne);
        EXPECT_EQ(r.statut, 0) << ligne[1] << " " << ligne[2] << " " << r.erreurs;
        EXPECT_FALSE(r.sortie.empty());
    }
}

// Every day the conversion engine writes in a calendar, typed back as a date of that calendar, is
// taken: the check refuses only days that do not exist. Over a year and more, so that each
// calendar's month ends, leap days and extra months come by.
TEST(CliEntrees, ChaqueJourDeChaqueCalendrierAccepte)
{
    // 2460310 to 2460720 spans 411 days. The loop below assumes that each day gives 22 CSV lines,
    // one per calendar in order, which is why k % 22 + 1 gives the calendar number.
    const auto a = lance_cli({"correspondances", "--jj", "2460310", "2460720", "--csv"});
    ASSERT_EQ(a.statut, 0);
    std::istringstream lignes(a.sortie);
    std::string l;
    std::getline(lignes, l); // the header
    int vus = 0;
    for (int k = 0; std::getline(lignes, l); ++k) {
        const int calendrier = k % 22 + 1;
        // "…(d/m/y)" or "d/m/y" ends the text field; the Pataphysical calendar is no starting point.
        const auto fin = l.rfind(',');
        // The text field lies between the first and the last comma. When it ends with ')', only
        // the inside of the last parentheses is kept. For "Nom (1/2/3)", size 11 and '(' at 4 give
        // substr(5, 5) = "1/2/3".
        std::string texte = l.substr(l.find(',') + 1, fin - l.find(',') - 1);
        if (!texte.empty() && texte.back() == ')')
            texte = texte.substr(texte.rfind('(') + 1, texte.size() - texte.rfind('(') - 2);
        // Only plain "d/m/y" texts with exactly two slashes and no space are typed back. Names and
        // other formats are skipped.
        if (calendrier == 21 || std::count(texte.begin(), texte.end(), '/') != 2
            || texte.find(' ') != std::string::npos)
            continue;
        const auto r = lance_cli({"correspondances", "--date", texte, "--calendrier", std::to_string(calendrier)});
        ASSERT_EQ(r.statut, 0) << "calendrier " << calendrier << " : " << texte << " " << r.erreurs;
        ++vus;
    }
    // 400 × 18 = 7200 demands that most days of at least 18 calendars were checked, so a parse
    // that silently skips everything fails.
    EXPECT_GT(vus, 400 * 18);
}

// The same fault is told the same way by every command.
TEST(CliEntrees, MemesFautesMemesMessages)
{
    // Repeated, missing and unknown options across commands. A value that is itself an option, as
    // "--lon" after "--lat", counts as missing.
    const std::pair<Arguments, std::string> cas[] = {
        {{"derive", "--ans", "100", "--ans", "200"}, "Option répétée : « --ans »."},
        {{"correspondances", "--csv", "--jj", "0", "--csv"}, "Option répétée : « --csv »."},
        {{"fetes", "2025", "--csv", "--csv"}, "Option répétée : « --csv »."},
        {{"soleil", "1", "1", "--lat", "49", "--lat", "48", "--decalage", "1"}, "Option répétée : « --lat »."},
        {{"mois", "2025", "6", "--soleil", "--lat", "49", "--lon", "0", "--lon", "1", "--decalage", "1"},
         "Option répétée : « --lon »."},
        {{"derive", "--ans"}, "Valeur manquante après « --ans »."},
        {{"repartition", "--julien", "--depart"}, "Valeur manquante après « --depart »."},
        {{"correspondances", "--date"}, "Valeur manquante après « --date »."},
        {{"correspondances", "--date", "--csv"}, "Valeur manquante après « --date »."},
        {{"mois", "2025", "6", "--soleil", "--lon", "0", "--decalage", "1", "--lat"},
         "Valeur manquante après « --lat »."},
        {{"soleil", "1", "1", "--lat", "--lon", "--lon", "0", "--decalage", "1"}, "Valeur manquante après « --lat »."},
        {{"derive", "--x"}, "Option inconnue : « --x »."},
        {{"repartition", "--julien", "--x"}, "Option inconnue : « --x »."},
        {{"soleil", "1", "1", "--lat", "49", "--x", "0", "--decalage", "1"}, "Option inconnue : « --x »."},
        {{"mois", "2025", "6", "--x"}, "Option inconnue : « --x »."},
    };
    for (const auto& [ligne, message] : cas) {
        const auto r = lance_cli(ligne);
        EXPECT_EQ(r.statut, 2) << message;
        EXPECT_TRUE(r.sortie.empty()) << message;
        // The message must be followed at once by a newline and the usage.
        EXPECT_TRUE(r.erreurs.starts_with(message + "\nUsage : orbilune-cli ")) << r.erreurs.substr(0, 300);
    }
    // "aide --help" asks for the usage, as after any command.
    for (const Arguments& l : {Arguments{"aide", "--help"}, Arguments{"aide", "-h"}, Arguments{"--help", "--help"}}) {
        // "aide" followed by a help flag, and "--help" twice, must print exactly what "aide" alone
        // prints, with status 0.
        const auto r = lance_cli(l);
        EXPECT_EQ(r.statut, 0) << l[0] << r.erreurs;
        EXPECT_EQ(r.sortie, lance_cli({"aide"}).sortie);
        EXPECT_EQ(r.erreurs, "");
    }
}

TEST(CliEntrees, EntreesLachesRefusees)
{
    // 131000 characters, far more than any message, so the size bound below shows the argument is
    // not echoed whole.
    const std::string long_arg(131000, '7');
    // Cases fall into four groups: two signs in a row, long arguments quoted only in part, values
    // off the Earth's offsets and coordinates, including inf and nan, and a trailing extra
    // argument for each command.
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
        // One command name is itself the long argument, so it is cut to 40 characters before it
        // goes into a failure message.
        const std::string nom = ligne[0].substr(0, 40);
        EXPECT_EQ(r.statut, 2) << nom << " " << message;
        EXPECT_TRUE(r.sortie.empty()) << nom;
        EXPECT_NE(r.erreurs.find(message), std::string::npos) << r.erreurs.substr(0, 200);
        // The message and the usage, never the whole long argument.
        EXPECT_LT(r.erreurs.size(), 10000u) << nom;
    }
    // The bounds themselves are taken.
    EXPECT_EQ(lance_cli({"soleil", "1", "1", "--lat", "-90", "--lon", "-180", "--decalage", "-14"}).statut, 0);
    // The exact bounds ±90 latitude, ±180 longitude and ±14 hours are accepted.
    EXPECT_EQ(lance_cli({"soleil", "1", "1", "--lat", "90", "--lon", "180", "--decalage", "+14"}).statut, 0);
    // A leading + on a year is accepted and means the same year.
    EXPECT_EQ(lance_cli({"paques", "+2025"}).sortie, lance_cli({"paques", "2025"}).sortie);
}

TEST(CliEntrees, OutilsDeTexte)
{
    using namespace orbilune::cli;
    // cite wraps the text in « » with spaces inside the quotes.
    EXPECT_EQ(cite("2025x"), "« 2025x »");
    // Exactly 40 characters are kept whole, with no ellipsis.
    EXPECT_EQ(cite(std::string(40, 'a')), "« " + std::string(40, 'a') + " »");
    // Forty characters, not forty bytes: a multibyte character is never cut.
    std::string e;
    for (int i = 0; i < 45; ++i)
        e += "é";
    // In UTF-8, é takes two bytes, so 40 characters are 80 bytes. Forty-five are cut to those 80
    // bytes followed by an ellipsis.
    EXPECT_EQ(cite(e), "« " + e.substr(0, 80) + "… »");

    // A field is quoted only when it holds a comma, a quote or a newline. Inner quotes are
    // doubled, and the newline stays inside the quotes.
    EXPECT_EQ(champ_csv("Pâques"), "Pâques");
    EXPECT_EQ(champ_csv("a,b"), "\"a,b\"");
    EXPECT_EQ(champ_csv("dit \"le Grand\""), "\"dit \"\"le Grand\"\"\"");
    EXPECT_EQ(champ_csv("une\nligne"), "\"une\nligne\"");
    // Fields are joined with commas, quoted as needed, and the line ends with CRLF.
    EXPECT_EQ(ligne_csv("2025-04-20", "a, b", "c"), "2025-04-20,\"a, b\",c\r\n");

    // The year is padded to four digits, with '-' for negatives. A five-digit year gets a leading
    // '+'.
    EXPECT_EQ(date_iso({8, 9, 2025}), "2025-09-08");
    EXPECT_EQ(date_iso({15, 3, -44}), "-0044-03-15");
    EXPECT_EQ(date_iso({1, 1, 0}), "0000-01-01");
    EXPECT_EQ(date_iso({1, 1, 12345}), "+12345-01-01");
    // lire_date_iso returns the day, month and year on success and std::nullopt on a refused
    // spelling.
    EXPECT_EQ(lire_date_iso("-0044-03-15"), (orbilune::Jma{15, 3, -44}));
    EXPECT_EQ(lire_date_iso("+12345-01-01"), (orbilune::Jma{1, 1, 12345}));
    // Four or five digits for the year, two for the month and the day, no fewer and no more.
    for (const char* refusee : {"2025-9-08", "2025-009-08", "2025-09-8", "2025-09-008", "202-09-08", "+123456-01-01"})
        EXPECT_EQ(lire_date_iso(refusee), std::nullopt) << refusee;
}
