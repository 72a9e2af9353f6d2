#include "platform/reglages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace orbilune::plateforme;

namespace {
class Reglages : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier_ = fs::temp_directory_path() / ("orbilune-reglages-" + std::to_string(::getpid()));
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
        setenv("XDG_CONFIG_HOME", dossier_.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dossier_); }
    fs::path dossier_;
};
} // namespace

TEST_F(Reglages, EcritureLectureEtSuppression)
{
    EXPECT_EQ(lire_reglage("Orbilune", "Options", "JF", "1"), "1");
    EXPECT_TRUE(ecrire_reglage("Orbilune", "Options", "JF", "0"));
    EXPECT_TRUE(ecrire_reglage("Orbilune", "Coord", "Nom", "Saint-Étienne\\ = ligne\nsuite"));
    EXPECT_TRUE(ecrire_reglage("Orbilune", "options", "jf", "1")); // keys ignore case
    EXPECT_EQ(lire_reglage("Orbilune", "Options", "JF"), "1");
    EXPECT_EQ(lire_reglage("Orbilune", "Coord", "Nom"), "Saint-Étienne\\ = ligne\nsuite");
    EXPECT_TRUE(ecrire_reglage("Autre", "S", "K", "v"));
    EXPECT_TRUE(supprimer_reglages("Orbilune"));
    EXPECT_EQ(lire_reglage("Orbilune", "Options", "JF", "défaut"), "défaut");
    EXPECT_EQ(lire_reglage("Autre", "S", "K"), "v");
}

TEST_F(Reglages, NomsQuiSortiraientDuDossier)
{
    for (const char* nom : {"", "..", "../x", "a/b", "a\\b", ".cache"}) {
        EXPECT_FALSE(ecrire_reglage(nom, "S", "K", "v")) << nom;
        EXPECT_FALSE(supprimer_reglages(nom)) << nom;
        EXPECT_EQ(lire_reglage(nom, "S", "K", "d"), "d");
    }
    EXPECT_TRUE(fs::is_empty(dossier_));
}

TEST_F(Reglages, FichierIllisibleOuNonInscriptible)
{
    // A folder in place of the file: reads give defaults, writes fail without throwing.
    fs::create_directories(fs::path(fichier_reglages("Orbilune")));
    EXPECT_EQ(lire_reglage("Orbilune", "Options", "JF", "1"), "1");
    EXPECT_FALSE(ecrire_reglage("Orbilune", "Options", "JF", "0"));
    // Garbage lines are skipped.
    fs::create_directories(fs::path(fichier_reglages("Autre")).parent_path());
    std::ofstream(fichier_reglages("Autre")) << "n'importe quoi\n[Options\nJF=0\n[Options]\nCatho=0\n";
    EXPECT_EQ(lire_reglage("Autre", "Options", "Catho"), "0");
    EXPECT_EQ(lire_reglage("Autre", "Options", "JF", "1"), "1");
}
