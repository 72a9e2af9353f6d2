#include "install/icone.h"

#include <gtest/gtest.h>

using namespace orbilune::installateur;
using V = std::vector<std::string>;

TEST(Icone, FichiersEssayes)
{
    // A picture is its own icon; a program looks beside itself, with and without its extension.
    EXPECT_EQ(fichiers_icone("/m/logo.PNG"), V{"/m/logo.PNG"});
    EXPECT_EQ(fichiers_icone("/m/prog.ico"), V{"/m/prog.ico"});
    EXPECT_EQ(fichiers_icone("/m/prog"), (V{"/m/prog.ico", "/m/prog.png", "/m/prog.svg"}));
    EXPECT_EQ(
        fichiers_icone("/m/prog.exe"),
        (V{"/m/prog.exe.ico", "/m/prog.exe.png", "/m/prog.exe.svg", "/m/prog.ico", "/m/prog.png", "/m/prog.svg"}));
    EXPECT_EQ(fichiers_icone("/m.d/.cache"), (V{"/m.d/.cache.ico", "/m.d/.cache.png", "/m.d/.cache.svg"}));
    EXPECT_TRUE(fichiers_icone("").empty());
    EXPECT_TRUE(fichiers_icone("/m/").empty());
}
