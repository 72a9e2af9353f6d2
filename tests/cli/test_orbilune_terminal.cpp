// orbilune asked for its usage or version from a terminal: it answers and quits without a window,
// and so without a display.
#include "cli/cli_outils.h"

#include <gtest/gtest.h>

namespace {

SortieCli lance_orbilune(const std::vector<std::string>& args, SortieProcessus sortie = SortieProcessus::lue)
{
    return lance_processus(ORBILUNE_GUI, args, sortie, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
}

} // namespace

TEST(OrbiluneTerminal, VersionEtAideSansFenetre)
{
    const auto v = lance_orbilune({"--version"});
    EXPECT_EQ(v.statut, 0) << v.erreurs;
    EXPECT_EQ(v.sortie,
              "orbilune (Orbilune) " ORBILUNE_VERSION "\n"
              "Licence GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>\n");
    EXPECT_EQ(v.erreurs, "");
    for (const char* option : {"--help", "-h"}) {
        const auto h = lance_orbilune({option});
        EXPECT_EQ(h.statut, 0) << option << h.erreurs;
        EXPECT_TRUE(h.sortie.starts_with("Usage : orbilune [--help | --version]\n")) << h.sortie;
        EXPECT_EQ(h.erreurs, "") << option;
    }
    const auto pleine = lance_orbilune({"--version"}, SortieProcessus::pleine);
    EXPECT_EQ(pleine.statut, 1);
    EXPECT_EQ(pleine.erreurs, "orbilune : impossible d'écrire la sortie.\n");
}

// Without a screen the program says why in French and ends with status 1, instead of the
// toolkit's abort; an option it does not know is refused with the usage, as on the command line.
TEST(OrbiluneTerminal, SansEcranEtOptionInconnue)
{
    for (const std::vector<std::string>& env :
         {std::vector<std::string>{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
          std::vector<std::string>{"DISPLAY=:9999", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"}}) {
        const auto r = lance_processus(ORBILUNE_GUI, {"--quitter-apres-demarrage"}, SortieProcessus::lue, env);
        EXPECT_EQ(r.statut, 1) << env[0] << r.erreurs;
        EXPECT_EQ(r.erreurs,
                  "orbilune : aucun écran n'est disponible pour afficher le calendrier (la variable DISPLAY ou "
                  "WAYLAND_DISPLAY ne désigne aucun écran joignable). Ses calculs restent accessibles en ligne de "
                  "commande : orbilune-cli.\n")
            << env[0];
        EXPECT_EQ(r.sortie, "");
    }
    for (const char* option : {"--inconnue", "--"}) {
        const auto r = lance_orbilune({option});
        EXPECT_EQ(r.statut, 2) << option;
        EXPECT_EQ(r.erreurs,
                  std::string("orbilune : option inconnue : « ") + option
                      + " ».\nUsage : orbilune [--help | --version]\n");
        EXPECT_EQ(r.sortie, "");
    }
}
