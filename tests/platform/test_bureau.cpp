/*
 * Checks the desktop helpers against a temporary home: where each special folder resolves under
 * the defaults, the XDG variables and user-dirs.dirs, when a folder is created, the writing of a
 * recent-document link, and folder listing and deletion that refuse links. Each test runs in a
 * fixture that owns a folder named by the process id and points the environment at it.
 */
#include "platform/bureau.h"
#include "platform/fichiers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace orbilune::plateforme;

namespace {

// HOME points at "maison" and ORBILUNE_DOSSIERS_COMMUNS at "communs" under the fixture's folder,
// and the XDG variables are unset so that the host's own settings cannot change the results.
class Bureau : public ::testing::Test {
protected:
    void SetUp() override
    {
        base_ = fs::temp_directory_path() / ("orbilune-bureau-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_ / "maison");
        ::setenv("HOME", (base_ / "maison").c_str(), 1);
        ::setenv("ORBILUNE_DOSSIERS_COMMUNS", (base_ / "communs").c_str(), 1);
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR"})
            ::unsetenv(v);
    }
    // Only the folder is removed; the environment variables set during a test stay set.
    void TearDown() override { fs::remove_all(base_); }
    // Builds the absolute text path of a name under the fixture's folder.
    std::string p(const char* relatif) const { return (base_ / relatif).string(); }

    fs::path base_;
};

} // namespace

TEST_F(Bureau, DossiersSpeciaux)
{
    struct Cas {
        int id;
        std::string chemin;
    };
    // Ids 0 and 16 both resolve to the desktop; 23 and 24 fall under the all-users prefix; ids 25,
    // 31 and 5 give an empty path.
    const Cas par_defaut[] = {{0, p("maison/Desktop")},
                              {16, p("maison/Desktop")},
                              {2, p("maison/.local/share/applications")},
                              {6, p("maison/.local/share/Favoris")},
                              {7, p("maison/.config/autostart")},
                              {8, p("maison/.local/share/Documents récents")},
                              {23, p("communs/usr/local/share/applications")},
                              {24, p("communs/etc/xdg/autostart")},
                              {25, ""},
                              {31, ""},
                              {5, ""}};
    for (const Cas& c : par_defaut)
        EXPECT_EQ(dossier_special(c.id), c.chemin) << c.id;
    // Resolving a path without asking for creation leaves the folder absent.
    EXPECT_FALSE(fs::exists(p("maison/Desktop"))); // only asked for

    // The XDG variables move the user's folders; the desktop follows user-dirs.dirs.
    ::setenv("XDG_DATA_HOME", p("donnees").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", p("config").c_str(), 1);
    fs::create_directories(p("config"));
    // The desktop line's $HOME is expanded to the HOME set in SetUp, and lines starting with '#'
    // are skipped.
    std::ofstream(p("config/user-dirs.dirs")) << "# commentaire\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n";
    EXPECT_EQ(dossier_special(0), p("maison/Bureau"));
    // A second argument of true creates the folder it resolves.
    EXPECT_EQ(dossier_special(2, true), p("donnees/applications"));
    EXPECT_TRUE(fs::is_directory(p("donnees/applications")));
    EXPECT_EQ(dossier_special(7), p("config/autostart"));
    ::setenv("XDG_DESKTOP_DIR", p("ailleurs").c_str(), 1);
    // The XDG_DESKTOP_DIR variable takes precedence over the file for id 16.
    EXPECT_EQ(dossier_special(16), p("ailleurs"));
    // An all-users folder is never created.
    EXPECT_EQ(dossier_special(23, true), p("communs/usr/local/share/applications"));
    EXPECT_FALSE(fs::exists(p("communs")));
}

TEST_F(Bureau, DocumentRecent)
{
    // A link named after the target is written in the recent-documents folder; an empty name, a
    // bare relative name and a folder path are refused.
    EXPECT_TRUE(ajouter_document_recent(p("maison/prog")));
    EXPECT_TRUE(fs::file_size(p("maison/.local/share/Documents récents/prog.lnk")) > 76);
    for (const std::string cible : {"", "prog", "/opt/"})
        EXPECT_FALSE(ajouter_document_recent(cible)) << cible;
}

TEST_F(Bureau, DossierSansLien)
{
    // Files of a folder reached through a link are neither listed nor deleted; links and
    // hidden files in a plain folder are left too.
    fs::create_directories(p("vrai"));
    std::ofstream(p("vrai/a.txt")) << "a";
    std::ofstream(p("vrai/.cache")) << "c";
    // lien links to the folder vrai, and b.txt links to a.txt inside it.
    fs::create_symlink(p("vrai"), p("lien"));
    fs::create_symlink(p("vrai/a.txt"), p("vrai/b.txt"));
    EXPECT_TRUE(dossier_sans_lien(p("vrai")));
    EXPECT_FALSE(dossier_sans_lien(p("lien")));
    EXPECT_FALSE(fichiers_du_dossier(p("lien")));
    EXPECT_FALSE(supprimer_du_dossier(p("lien"), "a.txt"));
    // Only a.txt is listed: .cache is hidden and b.txt is a link.
    EXPECT_EQ(*fichiers_du_dossier(p("vrai")), std::vector<std::string>{"a.txt"});
    EXPECT_FALSE(supprimer_du_dossier(p("vrai"), "b.txt"));
    // A name with a path part is refused, even when it leads back into the same folder.
    EXPECT_FALSE(supprimer_du_dossier(p("vrai"), "../vrai/a.txt"));
    EXPECT_TRUE(fs::exists(p("vrai/a.txt")));
    EXPECT_TRUE(supprimer_du_dossier(p("vrai"), "a.txt"));
    EXPECT_FALSE(fs::exists(p("vrai/a.txt")));
    // "/" is the root of the file system and the fixture's folder is not.
    EXPECT_TRUE(racine_systeme_fichiers("/"));
    EXPECT_FALSE(racine_systeme_fichiers(p("vrai")));
}
