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
