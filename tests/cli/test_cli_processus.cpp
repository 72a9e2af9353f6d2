// orbilune-cli run as a process: what a shell or a script sees of its output, its errors and its
// exit status.
#include "cli/cli_outils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// By default the process's output is read back (SortieProcessus::lue); the first test also passes
// pleine and fermee and expects status 1 with a message about the output for each.
SortieCli cli(const std::vector<std::string>& args, SortieProcessus sortie = SortieProcessus::lue)
{
    // TZ and LC_ALL pin the time zone and locale, and ORBILUNE_MAINTENANT is given a fixed
    // timestamp, so every run gets the same environment whatever the machine's settings.
    return lance_processus(ORBILUNE_CLI, args, sortie,
                           {"ORBILUNE_MAINTENANT=2025-03-01T12:00:00", "TZ=UTC", "LC_ALL=C.UTF-8"});
}

// One command line of every command that writes, and the start of what it writes.
const std::map<std::string, std::pair<std::vector<std::string>, std::string>> une_ligne_par_commande{
    {"aide", {{"aide"}, "Usage : orbilune-cli COMMANDE [arguments]\n"}},
    {"--version", {{"--version"}, "orbilune-cli (Orbilune) " ORBILUNE_VERSION "\n"}},
    {"paques", {{"paques", "2025"}, "Calendrier Grégorien\n"}},
    {"jour-julien", {{"jour-julien", "2000-01-01"}, "2451544.5 Samedi\n"}},
    {"date-jour-julien", {{"date-jour-julien", "2451545"}, "1/1/2000\n"}},
    {"saisons", {{"saisons", "2023"}, "20/03/2023 à 21:25\n"}},
    {"soleil", {{"soleil", "21", "6", "--lat", "49", "--lon", "-2.2", "--decalage", "2"}, "   Soleil   \n"}},
    {"phase", {{"phase", "3", "2044-01-20"}, "21/01/2044 à 23:46:49\n"}},
    {"hebreu", {{"hebreu", "2023"}, "Pessah: 6/04/2023\n"}},
    {"islam", {{"islam", "1445"}, "Année 1445: Abondante, 2023 - 2024\n"}},
    {"orthodoxe", {{"orthodoxe", "2000"}, "Pâques russe dans le calendrier julien (abandonné"}},
    {"correspondances", {{"correspondances", "--jj", "2460000"}, "Egyptien\t :  13 Epiphi 2771"}},
    {"pataphysique", {{"pataphysique", "2023-07-13"}, "29 Gidouille 150\n"}},
    {"repartition", {{"repartition", "--julien", "--depart", "2023"}, "22/03\t4\n"}},
    {"derive", {{"derive"}, "De -44 à 456\n"}},
    {"fetes", {{"fetes", "2025", "--csv"}, "date,nom,famille\r\n2025-01-01,Jour de l'an,"}},
    {"ics", {{"ics", "2025", "2026", "--toutes"}, "BEGIN:VCALENDAR\r\n"}},
    {"mois", {{"mois", "2025", "6", "--saints"}, "7\t1 St Justin\tvert\tAL(6)\n"}},
};

} // namespace

TEST(CliProcessus, ChaqueCommandeSignaleUneSortieImpossible)
{
    // Every command of the list has its line here.
    std::vector<orbilune::cli::Commande> commandes;
    // The six command lists are joined into one vector, so a command added to any of them without
    // an entry in une_ligne_par_commande fails the check below.
    for (auto&& partie : {orbilune::cli::commandes_noyau(), orbilune::cli::commandes_astro(),
                          orbilune::cli::commandes_religieuses(), orbilune::cli::commandes_correspondances(),
                          orbilune::cli::commandes_curiosites(), orbilune::cli::commandes_mois()})
        commandes.insert(commandes.end(), partie.begin(), partie.end());
    // The check runs from the lists to the map only; an entry of the map that is in no list is not
    // flagged here.
    for (const auto& c : commandes)
        EXPECT_TRUE(une_ligne_par_commande.contains(c.nom)) << c.nom;

    // Each entry's command line is run three times: with a readable output, with a full one and
    // with a closed one.
    for (const auto& [nom, cas] : une_ligne_par_commande) {
        const auto& [args, debut] = cas;
        const auto lue = cli(args);
        EXPECT_EQ(lue.statut, 0) << nom << lue.erreurs;
        // Only the start of the output is compared; substr(0, 80) keeps the failure message short.
        EXPECT_TRUE(lue.sortie.starts_with(debut)) << nom << ": " << lue.sortie.substr(0, 80);
        EXPECT_EQ(lue.erreurs, "") << nom;

        const auto pleine = cli(args, SortieProcessus::pleine);
        // Status 1 marks an output that could not be written, apart from status 2 for a bad
        // argument, which the last check shows wins even on a full output.
        EXPECT_EQ(pleine.statut, 1) << nom;
        EXPECT_EQ(pleine.erreurs, "orbilune-cli : impossible d'écrire la sortie (plus de place sur le périphérique).\n")
            << nom;

        const auto fermee = cli(args, SortieProcessus::fermee);
        EXPECT_EQ(fermee.statut, 1) << nom;
        EXPECT_EQ(fermee.erreurs, "orbilune-cli : impossible d'écrire la sortie (sortie fermée).\n") << nom;
    }
    // A bad argument keeps its status 2 whatever the output.
    EXPECT_EQ(cli({"paques", "2025", "extra"}, SortieProcessus::pleine).statut, 2);
}

TEST(CliProcessus, VersionEtAide)
{
    const auto v = cli({"--version"});
    EXPECT_EQ(v.statut, 0);
    EXPECT_EQ(v.sortie,
              "orbilune-cli (Orbilune) " ORBILUNE_VERSION "\n"
              "Licence GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>\n");
    const auto ics = cli({"ics", "--help"});
    EXPECT_EQ(ics.statut, 0);
    EXPECT_TRUE(ics.sortie.starts_with("Usage : orbilune-cli ics ANNEE [ANNEE_FIN]")) << ics.sortie;
    EXPECT_EQ(ics.erreurs, "");
    const auto trop = cli({"paques", "2025", "extra"});
    EXPECT_EQ(trop.statut, 2);
    EXPECT_EQ(trop.sortie, "");
    EXPECT_EQ(trop.erreurs, "Argument en trop : « extra ».\nUsage : orbilune-cli paques ANNEE\n");
}

TEST(CliProcessus, MilleJoursJuliensEnUnProcessus)
{
    // Both ends are inclusive: 2460000 to 2460999 is 1000 days.
    const auto r = cli({"correspondances", "--jj", "2460000", "2460999"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    std::size_t blocs = 0;
    // p moves one past each hit, so every occurrence is counted once; the expected 1000 means one
    // "\nJour julien: " per day, the first block included.
    for (std::size_t p = 0; (p = r.sortie.find("\nJour julien: ", p)) != std::string::npos; ++p)
        ++blocs;
    EXPECT_EQ(blocs, 1000u);
    // The first and the last blocks are those of the days alone.
    const auto premier = cli({"correspondances", "--jj", "2460000"});
    const auto dernier = cli({"correspondances", "--jj", "2460999"});
    // Blocks are separated by one blank line: the single-day output ends in "\n", and one more
    // "\n" follows it before the next block.
    EXPECT_TRUE(r.sortie.starts_with(premier.sortie + "\n"));
    EXPECT_TRUE(r.sortie.ends_with("\n\n" + dernier.sortie));
}

// An argument holding bytes that are not UTF-8 is quoted with those bytes written "\xNN": the
// message is text, whatever the user typed; valid UTF-8 and the cut after 40 characters stay.
TEST(CliProcessus, MessagesRestentDuTexte)
{
    // "20\xFF" and "25" are two literals because a hex escape takes every following hex digit:
    // written together, "\xFF25" would be a single out-of-range escape.
    const std::pair<std::vector<std::string>, std::string> cas[] = {
        {{"paques",
          "20\xFF"
          "25"},
         "Année invalide : « 20\\xFF25 » (de 0 à 4000).\n"},
        {{"paques", "2025", "\xC3"}, "Argument en trop : « \\xC3 ».\n"},
        {{"paques", "2025", "\xC3\xA9t\xE9"}, "Argument en trop : « ét\\xE9 ».\n"},
        {{"paques", "2025", "\xED\xA0\x80"}, "Argument en trop : « \\xED\\xA0\\x80 ».\n"},
        {{"commande\x80"}, "Commande inconnue : « commande\\x80 ».\n"},
        {{"fetes", "2025", "--\xFE"}, "Option inconnue : « --\\xFE ».\n"},
        {{"paques", std::string(39, 'a') + "\xFF" + "b"},
         "Année invalide : « " + std::string(39, 'a') + "\\xFF… » (de 0 à 4000).\n"},
    };
    for (const auto& [args, message] : cas) {
        const auto r = cli(args);
        EXPECT_EQ(r.statut, 2);
        // Only the start is compared, since the message may be followed by the usage.
        EXPECT_TRUE(r.erreurs.starts_with(message)) << r.erreurs.substr(0, 200);
    }
}
