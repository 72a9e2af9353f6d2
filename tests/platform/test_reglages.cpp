#include "platform/reglages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace orbilune::plateforme;
using orbilune::plateforme::Reglages;

namespace {

std::string contenu(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void ecrit(const fs::path& p, const std::string& texte)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << texte;
}

unsigned mode(const fs::path& p)
{
    struct stat st { };
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

class MagasinReglages : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier_ = fs::temp_directory_path() / ("orbilune-reglages-" + std::to_string(::getpid()));
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
        setenv("XDG_CONFIG_HOME", dossier_.c_str(), 1);
        fichier_ = fichier_reglages("Orbilune");
    }
    void TearDown() override { fs::remove_all(dossier_); }
    fs::path dossier_;
    fs::path fichier_;
};

} // namespace

TEST_F(MagasinReglages, EcritureLectureEtSuppression)
{
    EXPECT_EQ(fichier_, dossier_ / "Orbilune" / "reglages.ini");
    EXPECT_EQ(lire_reglage("Orbilune", "Options", "JF", "1"), "1");
    EXPECT_TRUE(ecrire_reglage("Orbilune", "Options", "JF", "0"));
    EXPECT_TRUE(ecrire_reglage("Orbilune", "Coord", "Nom", "Saint-Étienne\\ = ligne\nsuite"));
    EXPECT_TRUE(ecrire_reglage("Orbilune", "options", "jf", "1")); // keys ignore case
    EXPECT_EQ(lire_reglage("Orbilune", "Options", "JF"), "1");
    EXPECT_EQ(lire_reglage("Orbilune", "Coord", "Nom"), "Saint-Étienne\\ = ligne\nsuite");
    EXPECT_EQ(contenu(fichier_), "[Options]\nJF=1\n\n[Coord]\nNom=Saint-Étienne\\\\ = ligne\\nsuite\n");
    EXPECT_TRUE(ecrire_reglage("Autre", "S", "K", "v"));
    EXPECT_TRUE(supprimer_reglages("Orbilune"));
    EXPECT_FALSE(fs::exists(dossier_ / "Orbilune"));
    EXPECT_EQ(lire_reglage("Orbilune", "Options", "JF", "défaut"), "défaut");
    EXPECT_EQ(lire_reglage("Autre", "S", "K"), "v");
}

TEST_F(MagasinReglages, NomsQuiSortiraientDuDossier)
{
    for (const char* nom : {"", "..", "../x", "a/b", "a\\b", ".cache"}) {
        EXPECT_FALSE(ecrire_reglage(nom, "S", "K", "v")) << nom;
        EXPECT_FALSE(supprimer_reglages(nom)) << nom;
        EXPECT_EQ(lire_reglage(nom, "S", "K", "d"), "d");
    }
    for (const char* section : {"", "[x]", "a\nb"})
        EXPECT_FALSE(ecrire_reglage("Orbilune", section, "K", "v")) << section;
    for (const char* cle : {"", "a=b", ";K", "#K", "[K"})
        EXPECT_FALSE(ecrire_reglage("Orbilune", "S", cle, "v")) << cle;
    EXPECT_TRUE(fs::is_empty(dossier_));
}

// A session reads the file once and writes it once; the lines it does not change stay as they
// are, byte for byte, and a save with nothing changed writes nothing.
TEST_F(MagasinReglages, UneLectureUneEcritureLignesGardees)
{
    const std::string avant = "; mes réglages\r\n"
                              "[options]\r\n"
                              "jf=1\r\n"
                              "# JF=0\r\n"
                              "Ortho = 1\r\n"
                              "n'importe quoi\r\n"
                              "\r\n"
                              "[Autre]\r\n"
                              "Clé=valeur\\\\\r\n"
                              "[Options]\r\n"
                              "Islam=1";
    ecrit(fichier_, avant);
    {
        Reglages r("Orbilune");
        fs::remove(fichier_); // read at the start: the session no longer looks at the file
        EXPECT_EQ(r.lire("Options", "JF"), "1");
        EXPECT_EQ(r.lire("Options", "Islam"), "1");             // a second section of the same name
        EXPECT_EQ(r.lire("Options", "Ortho ", "absent"), " 1"); // nothing is trimmed
        EXPECT_EQ(r.lire("Autre", "clé"), "valeur\\");          // case is ASCII's only
        EXPECT_EQ(r.lire("Autre", "Clé"), "valeur\\");
        EXPECT_EQ(r.enregistrer(), Enregistrement::rien_a_faire);
        EXPECT_FALSE(fs::exists(fichier_));
        ecrit(fichier_, avant);
        EXPECT_TRUE(r.ecrire("Options", "JF", "1"));
        EXPECT_EQ(r.enregistrer(), Enregistrement::rien_a_faire); // the same value changes nothing
        EXPECT_TRUE(r.ecrire("Options", "JF", "0"));
        EXPECT_TRUE(r.ecrire("Options", "Catho", "1"));
        EXPECT_TRUE(r.ecrire("Options", "Islam", "0"));
        EXPECT_TRUE(r.ecrire("Coord", "Lat", "48850"));
        EXPECT_TRUE(r.ecrire("Coord", "Nom", "Paris"));
        EXPECT_EQ(r.enregistrer(), Enregistrement::fait);
        EXPECT_FALSE(r.a_signaler());
    }
    EXPECT_EQ(contenu(fichier_),
              "; mes réglages\r\n"
              "[options]\r\n"
              "jf=0\r\n"
              "# JF=0\r\n"
              "Ortho = 1\r\n"
              "Catho=1\r\n"
              "n'importe quoi\r\n"
              "\r\n"
              "[Autre]\r\n"
              "Clé=valeur\\\\\r\n"
              "[Options]\r\n"
              "Islam=0\r\n"
              "\r\n"
              "[Coord]\r\n"
              "Lat=48850\r\n"
              "Nom=Paris\r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(fichier_.parent_path()), fs::directory_iterator()), 1);
}

// Written through a symbolic link (a user's dotfiles): the link stays, its target is replaced,
// with its mode; a link to a file not made yet makes it.
TEST_F(MagasinReglages, LienSymboliqueEtMode)
{
    const fs::path vrai = dossier_ / "dotfiles" / "orbilune.ini";
    ecrit(vrai, "; à moi\n[Options]\nJF=1\n");
    fs::permissions(vrai, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(fichier_.parent_path());
    fs::create_symlink("../dotfiles/orbilune.ini", fichier_);
    EXPECT_TRUE(ecrire_reglage("Orbilune", "Options", "JF", "0"));
    EXPECT_TRUE(fs::is_symlink(fichier_));
    EXPECT_EQ(fs::read_symlink(fichier_), "../dotfiles/orbilune.ini");
    EXPECT_EQ(contenu(vrai), "; à moi\n[Options]\nJF=0\n");
    EXPECT_EQ(mode(vrai), 0600u);
    EXPECT_EQ(std::distance(fs::directory_iterator(vrai.parent_path()), fs::directory_iterator()), 1);

    fs::permissions(vrai, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(ecrire_reglage("Orbilune", "Options", "JF", "1"));
    EXPECT_EQ(mode(vrai), 0640u);

    fs::remove(vrai);
    EXPECT_TRUE(ecrire_reglage("Orbilune", "Options", "Juif", "1"));
    EXPECT_TRUE(fs::is_symlink(fichier_));
    EXPECT_EQ(contenu(vrai), "[Options]\nJuif=1\n");

    // A loop of links cannot be written.
    fs::remove(vrai);
    fs::create_symlink("../Orbilune/reglages.ini", vrai);
    EXPECT_FALSE(ecrire_reglage("Orbilune", "Options", "JF", "0"));
    EXPECT_TRUE(fs::is_symlink(fichier_));
}

// A file that exists but cannot be read: reads give the defaults, every write of the session
// refuses and the file stays as it was; the refusal is to be told once.
TEST_F(MagasinReglages, FichierIllisible)
{
    // A folder, then a named pipe, in place of the file (unreadable even to root).
    fs::create_directories(fichier_);
    {
        Reglages r("Orbilune");
        EXPECT_TRUE(r.illisible());
        EXPECT_EQ(r.lire("Options", "JF", "1"), "1");
        EXPECT_FALSE(r.ecrire("Options", "JF", "0"));
        EXPECT_EQ(r.enregistrer(), Enregistrement::refuse);
        EXPECT_TRUE(r.a_signaler());
        EXPECT_FALSE(r.a_signaler());
        EXPECT_EQ(r.enregistrer(), Enregistrement::refuse);
        EXPECT_FALSE(r.a_signaler());
    }
    EXPECT_TRUE(fs::is_directory(fichier_));
    fs::remove(fichier_);
    ASSERT_EQ(::mkfifo(fichier_.c_str(), 0600), 0);
    EXPECT_FALSE(ecrire_reglage("Orbilune", "Options", "JF", "0"));
    EXPECT_EQ(fs::status(fichier_).type(), fs::file_type::fifo);
    fs::remove(fichier_);

    // Garbage lines are skipped.
    ecrit(fichier_, "n'importe quoi\n[Options\nJF=0\n[Options]\nCatho=0\n");
    EXPECT_EQ(lire_reglage("Orbilune", "Options", "Catho"), "0");
    EXPECT_EQ(lire_reglage("Orbilune", "Options", "JF", "1"), "1");

    // Its mode forbids reading: only an ordinary user meets it (root reads anyway).
    if (::geteuid() == 0)
        return; // the window test runs the program as an ordinary user for this case
    ecrit(fichier_, "[Options]\nJF=0\n");
    fs::permissions(fichier_, fs::perms::owner_write);
    Reglages r("Orbilune");
    EXPECT_TRUE(r.illisible());
    EXPECT_FALSE(r.ecrire("Options", "JF", "1"));
    EXPECT_EQ(r.enregistrer(), Enregistrement::refuse);
    fs::permissions(fichier_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(contenu(fichier_), "[Options]\nJF=0\n");
}

// Without XDG_CONFIG_HOME nor HOME the home folder is the password database's, never the
// current folder; relative values are ignored.
TEST_F(MagasinReglages, DossierPersonnel)
{
    const std::string maison = getpwuid(::getuid())->pw_dir;
    const char* home = std::getenv("HOME");
    const std::string ancien_home = home ? home : "";
    setenv("HOME", "/une/maison", 1);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(fichier_reglages("Orbilune"), "/une/maison/.config/Orbilune/reglages.ini");
    setenv("XDG_CONFIG_HOME", "relatif", 1);
    EXPECT_EQ(fichier_reglages("Orbilune"), "/une/maison/.config/Orbilune/reglages.ini");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    EXPECT_EQ(fichier_reglages("Orbilune"), maison + "/.config/Orbilune/reglages.ini");
    setenv("HOME", "", 1);
    EXPECT_EQ(fichier_reglages("Orbilune"), maison + "/.config/Orbilune/reglages.ini");
    if (home)
        setenv("HOME", ancien_home.c_str(), 1);
    else
        unsetenv("HOME");
}

// Two sessions of the same user, each changing its own keys: a save writes only what its session
// changed, into the file as the other left it.
TEST_F(MagasinReglages, DeuxSessionsGardentChacuneSesChangements)
{
    ecrit(fichier_, "; à moi\n[Options]\nJuif=0\nIslam=0\n[Coord]\nNom=Paris\n");
    Reglages a("Orbilune"), b("Orbilune");
    EXPECT_TRUE(a.ecrire("Options", "Juif", "1"));
    EXPECT_TRUE(b.ecrire("Options", "Islam", "1"));
    EXPECT_TRUE(b.ecrire("Coord", "Nom", "Lyon"));
    EXPECT_EQ(a.enregistrer(), Enregistrement::fait);
    EXPECT_EQ(b.enregistrer(), Enregistrement::fait);
    EXPECT_EQ(contenu(fichier_), "; à moi\n[Options]\nJuif=1\nIslam=1\n[Coord]\nNom=Lyon\n");
    EXPECT_EQ(b.lire("Options", "Juif"), "1"); // after a save the session reads what the file holds
    // Saved keys are not written again: a later change by the other session stays.
    EXPECT_TRUE(b.ecrire("Options", "Juif", "0"));
    EXPECT_EQ(b.enregistrer(), Enregistrement::fait);
    EXPECT_EQ(a.enregistrer(), Enregistrement::rien_a_faire);
    EXPECT_EQ(lire_reglage("Orbilune", "Options", "Juif"), "0");
}

// A save cut short leaves ".reglages.ini.PID.N": the next save removes those of processes that are
// gone, and leaves other files and the temporary files of live processes alone.
TEST_F(MagasinReglages, RestesDesEnregistrementsInterrompus)
{
    ecrit(fichier_, "[Options]\nJF=1\n");
    const fs::path d = fichier_.parent_path();
    pid_t mort = ::fork();
    if (mort == 0)
        ::_exit(0);
    ::waitpid(mort, nullptr, 0);
    const std::string vivant = std::to_string(::getppid());
    for (const std::string& nom : std::vector<std::string>{
             ".reglages.ini." + std::to_string(mort) + ".0", ".reglages.ini." + std::to_string(mort) + ".7",
             ".reglages.ini." + vivant + ".0", ".reglages.ini.abc.0", "reglages.ini.sauvegarde"})
        ecrit(d / nom, std::string(1000, 'x'));
    EXPECT_TRUE(ecrire_reglage("Orbilune", "Options", "JF", "0"));
    std::vector<std::string> restants;
    for (const auto& e : fs::directory_iterator(d))
        restants.push_back(e.path().filename().string());
    std::sort(restants.begin(), restants.end());
    EXPECT_EQ(restants,
              (std::vector<std::string>{".reglages.ini." + vivant + ".0", ".reglages.ini.abc.0", "reglages.ini",
                                        "reglages.ini.sauvegarde"}));
}

// A file the user made read-only (no write permission for anyone) is left as it is, and the user
// is told once; root meets it the same way, since the mode is what the user chose.
TEST_F(MagasinReglages, FichierEnLectureSeule)
{
    const std::string avant = "[Options]\nJuif=0\n";
    ecrit(fichier_, avant);
    fs::permissions(fichier_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Reglages r("Orbilune");
    EXPECT_FALSE(r.illisible());
    EXPECT_TRUE(r.ecrire("Options", "Juif", "1"));
    EXPECT_EQ(r.enregistrer(), Enregistrement::refuse);
    EXPECT_TRUE(r.lecture_seule());
    EXPECT_TRUE(r.a_signaler());
    EXPECT_TRUE(r.ecrire("Options", "Islam", "1"));
    EXPECT_EQ(r.enregistrer(), Enregistrement::refuse);
    EXPECT_FALSE(r.a_signaler());
    EXPECT_EQ(mode(fichier_), 0444u);
    EXPECT_EQ(contenu(fichier_), avant);
}

// Past the process's file-size limit, with the signal it sends ignored as the calendar does, a
// save fails with EFBIG; the file and the folder are as they were.
TEST_F(MagasinReglages, LimiteDeTailleDesFichiers)
{
    const std::string avant = "[Options]\nJF=1\n";
    ecrit(fichier_, avant);
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        Reglages r("Orbilune");
        r.ecrire("Coord", "Nom", std::string(10000, 'x'));
        const bool ok = r.enregistrer() == Enregistrement::echec && r.erreur() == EFBIG && r.a_signaler();
        ::_exit(ok ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    EXPECT_EQ(contenu(fichier_), avant);
    EXPECT_EQ(std::distance(fs::directory_iterator(fichier_.parent_path()), fs::directory_iterator()), 1);
}
