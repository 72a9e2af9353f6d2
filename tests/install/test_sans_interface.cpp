// install --sans-interface on hostile media, each run in a temporary tree where the home,
// the desktop's folders, the all-users folders and the system folder are redirected: no
// crash, no hang, the right status, and nothing written or deleted outside the tree.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX declares environ in no header, so it is declared here; execute walks it to copy the test's
// own environment for the child.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes, so CRLF and non-UTF-8 bytes come back unchanged. A path that
// does not exist or cannot be opened gives an empty string, not an error. The wait loop in
// DossierAvecPourcent relies on this while lance.txt is not there yet.
std::string lit(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Makes every missing parent folder first, so a case can write a deep path such as
// maison(".config/autostart/Ephem.desktop") in one call. Binary mode keeps the CRLF line ends of
// Install.inf as written.
void ecrit(const fs::path& p, const std::string& octets)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << octets;
}

// The outcome of one child run: its status and what it wrote on standard error and standard
// output.
struct Resultat {
    int statut = -1; // -1: killed after hanging
    // sortie stays empty when the child could not start or hung; erreurs then holds "lancement
    // impossible" or "bloqué" in place of the child's output.
    std::string erreurs, sortie;
};

// What a tree holds: each path with its kind, its permissions and its bytes or link target.
using Photo = std::map<std::string, std::string>;

// Lists the tree below racine, without the root itself. symlink_status keeps links as links, and
// the iterator does not descend into a linked folder, so a link leading out of the tree is
// recorded by its target path only. Owners and times are not recorded, so the lchown before each
// run leaves a listing unchanged, while any change of bytes, kind or mode bits shows. Errors are
// swallowed: a missing root gives an empty map.
Photo photo(const fs::path& racine)
{
    Photo p;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(racine, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& c = it->path();
        const auto s = fs::symlink_status(c, ec);
        // Example: a regular file of mode 0644 holding "lune" gives its kind's number, then 420
        // (0644 in decimal), then "lune". A folder gets only the first two fields, so a change
        // inside it shows under its children's keys.
        std::string v = std::to_string(static_cast<int>(s.type())) + " "
            + std::to_string(static_cast<unsigned>(s.permissions())) + " ";
        if (fs::is_symlink(s))
            v += fs::read_symlink(c, ec).string();
        else if (fs::is_regular_file(s))
            v += lit(c);
        // Keys are relative to racine, e.g. "maison/Ephem/lune.txt" when racine is base_. This is
        // the form that permis prefixes and comme_avant's paths use.
        p[fs::relative(c, racine).string()] = v;
    }
    return p;
}

class SansInterface : public ::testing::Test {
public:
    void SetUp() override
    {
        // The process id keeps test binaries running at once from sharing a tree. remove_all
        // clears what an earlier crashed run with the same id left.
        base_ = fs::temp_directory_path() / ("orbilune-sans-interface-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        // Five roots: the medium, the home, the all-users folders, the system folder, and dehors
        // for files nothing may touch. execute points the installer's variables at the first four.
        for (const char* d : {"support", "maison", "communs", "systeme", "dehors"})
            fs::create_directories(base_ / d);
        // The medium: a description in Windows-1252, a program that notes it ran, its help, a file.
        ecrit(support("Install.inf"), inf());
        // The script writes to $HOME, and execute sets HOME to the tree's home. A launch through a
        // launcher therefore leaves maison/lance.txt, which DossierAvecPourcent waits for.
        ecrit(support("ephem"), "#!/bin/sh\necho lancé > \"$HOME/lance.txt\"\n");
        // Mode 0755 is set after writing, since ofstream creates the file without execute bits.
        fs::permissions(support("ephem"),
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read | fs::perms::group_exec
                            | fs::perms::others_exec);
        ecrit(support("ephem.chm"), "aide");
        ecrit(support("lune.txt"), "lune");
        // The world outside the installation: files that links of the medium or the home point at.
        ecrit(dehors("cible.desktop"), "[Desktop Entry]\nName=à moi\n");
        fs::permissions(dehors("cible.desktop"), fs::perms::owner_read | fs::perms::owner_write);
        // Target of the medium's link in LienVersUnSecret and of the image in the Info1 HTML case;
        // its bytes and mode must stay as they are.
        ecrit(dehors("x"), "précieux");
    }
    // Closes the held descriptors first so their flock locks go, then removes the tree with an
    // error code so a failure does not throw. SupportsHostiles calls this between cases, and gtest
    // calls it once more at the end.
    void TearDown() override
    {
        for (int fd : verrous_)
            ::close(fd);
        verrous_.clear();
        std::error_code ec;
        fs::remove_all(base_, ec);
    }

    // Builds the default Install.inf: CRLF lines, a [Général] section, one file lune.txt, and an
    // empty [FichiersSystem] section last. Text appended to the result, such as "Fs1=...",
    // therefore lands in that last section. general_en_plus goes at the end of [Général], and
    // programme replaces the Programme value.
    static std::string inf(const std::string& general_en_plus = "", const std::string& programme = "ephem")
    {
        // Each literal piece ends right after a \x escape that a letter such as 'f' would follow.
        // A hex escape takes every following hex digit, so "\xE9faut" would swallow "fa" into the
        // escape.
        return "[G\xE9n\xE9ral]\r\nDisqueInstallD\xE9"
               "faut=C\r\nR\xE9pertoireInstallD\xE9"
               "faut=Ephem\r\n"
               "NomGroupeD\xE9"
               "faut=\xC9ph\xE9m\xE9rides\r\nProgramme="
            + programme
            + "\r\nNomProgramme=Ephem\r\n"
              "NomAide=ephem.chm\r\nEspaceRequis=1Mo\r\nRaccourciWEB=oui\r\nURLRaccourciWEB=https://example.org/"
              "ephem\r\n"
              "NomRaccourciWEB=Site Ephem\r\nInfo2=Bonne lecture\r\n"
            + general_en_plus + "[Fichiers]\r\nF1=lune.txt\r\n[FichiersSystem]\r\n";
    }
    fs::path support(const char* f) const { return base_ / "support" / f; }
    // With no argument, this is the home folder itself; rien_dans_la_maison and the closed-home
    // case use that form.
    fs::path maison(const std::string& f = "") const { return f.empty() ? base_ / "maison" : base_ / "maison" / f; }
    fs::path dehors(const char* f) const { return base_ / "dehors" / f; }

    // Runs install with these arguments (behind `devant`, a command that runs it), in the
    // tree's environment.
    Resultat lance(const std::vector<std::string>& arguments, std::vector<std::string> devant = {})
    {
        // Runs switched by setpriv cannot touch root's files. Before each run, everything under
        // base_ is handed to that user, except the paths autrui_ keeps as root's. lchown changes a
        // link itself, not what it points at.
        if (!utilisateur_.empty()) {
            // Everything the test wrote belongs to that user, as a home does.
            std::error_code ec;
            for (const auto& e : fs::recursive_directory_iterator(base_, ec))
                if (!a_autrui(e.path()))
                    ::lchown(e.path().c_str(), 65534, 65534);
            ::chown(base_.c_str(), 65534, 65534);
            // The command runs in this order: setpriv and its options, then devant (strace or a
            // shell), then install and its arguments. The wrappers therefore also run as the
            // ordinary user.
            devant.insert(devant.begin(), utilisateur_.begin(), utilisateur_.end());
        }
        // The program's path comes from the ORBILUNE_PROGRAMME_INSTALL macro. devant is a copy, so
        // pushing to it leaves the caller's vector alone.
        devant.push_back(ORBILUNE_PROGRAMME_INSTALL);
        devant.insert(devant.end(), arguments.begin(), arguments.end());
        return execute(devant);
    }

    // Runs a command in the tree's environment; killed after 30 seconds.
    Resultat execute(std::vector<std::string> arguments)
    {
        // The child's environment is the test's own minus HOME, the XDG folder variables and every
        // ORBILUNE_ variable. A setting such as ORBILUNE_LECTEUR_EN_PANNE in the tester's shell
        // cannot steer a run. rfind(r, 0) == 0 is a starts-with test.
        std::vector<std::string> env;
        static const char* const remplaces[] = {
            "HOME=", "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "XDG_DESKTOP_DIR=", "ORBILUNE_"};
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            bool garde = true;
            for (const char* r : remplaces)
                garde = garde && v.rfind(r, 0) != 0;
            if (garde)
                env.push_back(v);
        }
        // maison_env_ lets HOME name the home through a link, while the listings still read the
        // real folder.
        const fs::path m = maison_env_.empty() ? maison() : maison_env_;
        // Each pair becomes NAME=path. ORBILUNE_LECTEURS is the home followed by
        // lecteurs_en_plus_, so ":<base>/partage" yields "<home>:<base>/partage" and offers the
        // shared root as a second choice.
        for (const auto& [k, v] : {std::pair{"HOME", m}, std::pair{"ORBILUNE_DOSSIER_INSTALLATEUR", base_ / "support"},
                                   std::pair{"ORBILUNE_LECTEURS", fs::path(m.string() + lecteurs_en_plus_)},
                                   std::pair{"ORBILUNE_DOSSIER_SYSTEME", base_ / "systeme"},
                                   std::pair{"ORBILUNE_DOSSIERS_COMMUNS", base_ / "communs"}})
            env.push_back(std::string(k) + "=" + v.string());
        // The pointers point into the strings of arguments and env, which outlive the spawn. Both
        // arrays end with the null pointer posix_spawn needs.
        std::vector<char*> argv, envp;
        for (auto& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        // The output files sit inside base_ but are deleted after the run, so whole-tree listings
        // taken before and after a run never hold them.
        const fs::path sortie = base_ / "sortie.txt", erreurs = base_ / "erreurs.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard input is /dev/null, so anything the installer would read from the terminal gets
        // end of file at once instead of waiting.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        // Unlike posix_spawnp, posix_spawn does not search PATH. argv[0] must be a full path,
        // which is why every wrapper is written as /usr/bin/... or /bin/sh.
        const int r = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        Resultat res;
        // Spawn failed: statut keeps -1, and the case's message search fails on "lancement
        // impossible".
        if (r != 0) {
            res.erreurs = "lancement impossible";
            return res;
        }
        // Polls every 10 ms without blocking. Past 30 seconds the child gets SIGKILL and is reaped
        // so no zombie is left; statut stays -1.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int etat = 0;
        while (::waitpid(pid, &etat, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limite) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &etat, 0);
                res.erreurs = "bloqué";
                return res;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The exit status, or 128 plus the signal for a child killed by one: SIGKILL, 9, gives
        // 137.
        res.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
        res.erreurs = lit(erreurs);
        res.sortie = lit(sortie);
        fs::remove(sortie);
        fs::remove(erreurs);
        return res;
    }

    // As root, the runs that follow are an ordinary user's (setpriv); "" when that is
    // possible, else why not.
    std::string en_utilisateur_ordinaire()
    {
        // Not root: the runs already belong to an ordinary user, so nothing changes and no reason
        // is returned.
        if (::geteuid() != 0)
            return {};
        const char* setpriv = "/usr/bin/setpriv";
        // Each non-empty return is a reason that the callers hand to GTEST_SKIP.
        if (::access(setpriv, X_OK) != 0)
            return "exécuté en root sans setpriv : impossible de tester en utilisateur ordinaire";
        // A build tree in a folder closed to others (root's home) cannot be run by that user.
        const std::string essai = std::string(setpriv)
            + " --reuid=65534 --regid=65534 --clear-groups /usr/bin/test -x '" + ORBILUNE_PROGRAMME_INSTALL + "'";
        // Asks, as that user, whether the program can be run; std::system returns 0 only when test
        // -x succeeds.
        if (std::system(essai.c_str()) != 0)
            return "le programme n'est pas accessible à un utilisateur ordinaire depuis ce dossier";
        // From here on, lance prefixes every run with these words. The fixture object lives for
        // one test only, so the switch does not carry into the next test.
        utilisateur_ = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
        return {};
    }

    // Paths that stay another user's (root's) when the runs are an ordinary user's, with what lies below them.
    bool a_autrui(const fs::path& p) const
    {
        // The "/" appended to a prefix stops "<base>/partage" from also matching
        // "<base>/partage2". A path equal to an entry matches too.
        for (const auto& a : autrui_)
            if (p == a || p.string().rfind(a.string() + "/", 0) == 0)
                return true;
        return false;
    }

    fs::path base_;
    std::vector<fs::path> autrui_;         // kept another user's, see a_autrui
    std::string lecteurs_en_plus_;         // ":" and more roots offered beside the home
    fs::path maison_env_;                  // the home as the environment names it, when not maison()
    std::vector<std::string> utilisateur_; // runs as that user (setpriv), when set
    std::vector<int> verrous_;             // locks this process holds, as another installer would

    // Holds a lock on that path until the end of the case, as another run would.
    void verrouille(const fs::path& p)
    {
        // O_RDONLY opens a folder as well as a file. O_CLOEXEC keeps the descriptor out of the
        // spawned installer, so the lock stays this process's alone.
        const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0) << p;
        // With LOCK_NB, the call fails at once instead of waiting when someone else holds the
        // lock. The ASSERTs leave only verrouille; the caller learns of it through
        // HasFatalFailure.
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        // Kept until TearDown closes it, which is what ends the lock.
        verrous_.push_back(fd);
    }
};

// Replaces the first occurrence only. de must be present: otherwise find gives npos, and
// std::string::replace throws std::out_of_range for a position past the end.
std::string remplace(std::string s, const std::string& de, const std::string& par)
{
    return s.replace(s.find(de), de.size(), par);
}

// One hostile medium. It holds how to spoil the fresh tree, the arguments added after
// --sans-interface, the expected status, a piece of standard error, and a check afterwards.
struct Cas {
    const char* nom;
    std::function<void(SansInterface&)> prepare;
    std::vector<std::string> arguments;
    int statut;
    std::string message; // a line of standard error holds it
    // Called for every case without a test first, so each case supplies one, even an empty lambda.
    std::function<void()> verifie;
};

} // namespace

TEST_F(SansInterface, SupportsHostiles)
{
    // Captures the bytes by value, because the returned preparer runs later, after medium's
    // argument is gone.
    const auto medium = [&](const std::string& octets) {
        return [this, octets](SansInterface&) { ecrit(support("Install.inf"), octets); };
    };
    // The home must hold no entry at all, hidden ones included, so nothing was created.
    const auto rien_dans_la_maison = [&] { EXPECT_TRUE(fs::is_empty(maison())); };
    // Each message is searched anywhere in standard error, so a piece of a sentence is enough to
    // pin a case.
    const Cas cas[] = {
        {"Install.inf absent",
         [&](SansInterface&) { fs::remove(support("Install.inf")); },
         {},
         2,
         "Installation impossible, le fichier Install.INF est absent",
         rien_dans_la_maison},
        {"Install.inf est un dossier",
         [&](SansInterface&) {
             // A folder stands where the description should be, and the expected message names it
             // as a folder.
             fs::remove(support("Install.inf"));
             fs::create_directory(support("Install.inf"));
         },
         {},
         2,
         "le fichier Install.INF ne peut pas être lu : c'est un dossier.",
         rien_dans_la_maison},
        {"Install.inf est un tube",
         [&](SansInterface&) {
             fs::remove(support("Install.inf"));
             // Opening a FIFO for reading blocks until a writer appears. A run that did so would
             // hit execute's 30-second limit and end with status -1.
             ASSERT_EQ(::mkfifo(support("Install.inf").c_str(), 0600), 0);
         },
         {},
         2,
         "le fichier Install.INF ne peut pas être lu : ce n'est pas un fichier ordinaire.",
         rien_dans_la_maison},
        {"un fichier à copier est un tube",
         [&](SansInterface&) {
             // A FIFO stands in place of a file to copy. The rest still installs, and the run ends
             // with status 1.
             fs::remove(support("lune.txt"));
             ASSERT_EQ(::mkfifo(support("lune.txt").c_str(), 0600), 0);
         },
         {},
         1,
         "lune.txt : ce n'est pas un fichier ordinaire",
         [&] {
             EXPECT_TRUE(fs::is_regular_file(maison("Ephem/ephem")));
             EXPECT_FALSE(fs::exists(maison("Ephem/lune.txt")));
         }},
        {"Programme=../../x",
         medium(inf("", "../../x")),
         {},
         1,
         "« ../../x » n'est pas un simple nom de fichier",
         [&] {
             // No launcher at all points at a program that is not there.
             EXPECT_FALSE(fs::exists(maison("Desktop/Ephem.desktop")));
             // The help's launcher in the group folder must still be written; only the program's
             // launchers are absent.
             EXPECT_FALSE(fs::exists(maison(".local/share/applications/Éphémérides/Ephem.desktop")));
             EXPECT_TRUE(fs::exists(maison(".local/share/applications/Éphémérides/Aide d'Éphémérides.desktop")));
             // "../../x" taken from the Ephem folder under the home would lead to base_/x, so
             // nothing may appear there.
             EXPECT_FALSE(fs::exists(base_ / "x"));
         }},
        {"un lien où va le lanceur du bureau",
         [&](SansInterface&) {
             // A link with the launcher's name leads into dehors. The run must leave both the link
             // and cible.desktop alone, which the dehors listing after the case checks.
             fs::create_directories(maison("Desktop"));
             fs::create_symlink(dehors("cible.desktop"), maison("Desktop/Ephem.desktop"));
         },
         {},
         1,
         "/Desktop/Ephem.desktop n'est pas écrit : un fichier que cet installateur n'a pas écrit porte déjà ce nom.",
         [&] {
             EXPECT_TRUE(fs::is_symlink(maison("Desktop/Ephem.desktop")));
             EXPECT_TRUE(fs::is_regular_file(maison("Desktop/Ephem.lnk")));
         }},
        {"un fichier à la place du dossier d'installation",
         [&](SansInterface&) { ecrit(maison("Ephem"), "à moi"); },
         {},
         2,
         "/maison/Ephem est un fichier, pas un répertoire : l'installation n'y est pas possible. Rien n'a été créé.",
         [&] {
             // The file keeps its bytes and stays the home's only entry.
             EXPECT_EQ(lit(maison("Ephem")), "à moi");
             EXPECT_EQ(std::distance(fs::directory_iterator(maison()), fs::directory_iterator()), 1);
         }},
        {"un lien à la place du dossier d'installation",
         [&](SansInterface&) { fs::create_directory_symlink(base_ / "dehors", maison("Ephem")); },
         {},
         2,
         "est atteint par un lien symbolique",
         [] {}},
        {"un octet Latin-1 égaré dans un fichier UTF-8",
         medium("[Général]\r\nRépertoireInstallDéfaut=Ephem\r\nNomGroupeDéfaut=Éph\r\nProgramme=ephem\r\n"
                "NomProgramme=Ephem\r\nInfo2=Caf\xE9\r\n[Fichiers]\r\nF1=lune.txt\r\n"),
         {},
         0,
         "Installation terminée dans",
         [&] { EXPECT_TRUE(fs::is_regular_file(maison("Ephem/ephem"))); }},
        {"Info1 en HTML",
         medium(inf("Info1=<h1>Titre</h1><img src=\"" + dehors("x").string() + "\">\r\n")),
         {},
         0,
         "Installation terminée",
         [] {}},
        {"le dossier est la maison",
         nullptr,
         {"--dossier", "."},
         2,
         "est le dossier personnel lui-même",
         rien_dans_la_maison},
        {"le dossier est absolu",
         nullptr,
         {"--dossier", (base_ / "dehors").string()},
         2,
         "ni chemin absolu",
         rien_dans_la_maison},
        {"le dossier est un dossier spécial",
         nullptr,
         {"--dossier", "Desktop"},
         2,
         "est un dossier spécial du bureau ou en contient un",
         rien_dans_la_maison},
        {"une racine non proposée",
         nullptr,
         {"--lecteur", "/"},
         2,
         "la racine « / » n'est pas proposée",
         rien_dans_la_maison},
        {"pas assez de place",
         medium(remplace(inf(), "EspaceRequis=1Mo", "EspaceRequis=99999999999Mo")),
         {},
         2,
         "sans interface, la réponse est non.",
         rien_dans_la_maison},
        {"un argument inconnu", nullptr, {"--bureau"}, 2, "argument inconnu : --bureau.", rien_dans_la_maison},
        {"une option sans valeur",
         nullptr,
         {"--dossier"},
         2,
         "l'option --dossier demande une valeur.",
         rien_dans_la_maison},
    };
    // The fixture sets the tree up once per TEST_F, so each case resets it by hand. The first pass
    // also redoes gtest's own SetUp, which is harmless.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        if (c.prepare)
            c.prepare(*this);
        // Listed after prepare, so only what the run itself does to dehors can differ at the end.
        const Photo avant = photo(base_ / "dehors");
        std::vector<std::string> arguments{"--sans-interface"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Resultat r = lance(arguments);
        EXPECT_EQ(r.statut, c.statut) << r.erreurs;
        EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
        // rfind(..., 0) == 0 demands that standard error begin with the program's prefix.
        EXPECT_EQ(r.erreurs.rfind("install : ", 0), 0u) << r.erreurs;
        c.verifie();
        EXPECT_EQ(photo(base_ / "dehors"), avant);
    }
}

TEST_F(SansInterface, InstalleEtDesinstalleSansRienLaisser)
{
    // For the user, then for all users with the startup shortcut: every run ends with status 0,
    // and the uninstallation leaves the tree as it was.
    fs::create_directories(base_ / "communs/usr/local/share/applications");
    fs::create_directories(base_ / "communs/etc/xdg/autostart");
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--tous-utilisateurs", "--demarrage"}}) {
        // Traces 0 for the user's pass and 2 for the all-users pass.
        SCOPED_TRACE(options.size());
        // Listed anew in each pass. The first pass's uninstall must already have restored the tree
        // for the second pass to start alike.
        const Photo avant = photo(base_);
        std::vector<std::string> installe{"--sans-interface"};
        installe.insert(installe.end(), options.begin(), options.end());
        const Resultat r = lance(installe);
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        EXPECT_EQ(r.erreurs, "install : Installation terminée dans " + maison("Ephem").string() + ".\n");
        EXPECT_EQ(lit(maison("Ephem/lune.txt")), "lune");
        // This system has no all-users desktop: the desktop shortcut is the user's only.
        EXPECT_EQ(fs::exists(maison("Desktop/Ephem.desktop")), options.empty());
        EXPECT_TRUE(fs::exists(maison(".local/share/Favoris/Site Ephem.url")));
        // Only the all-users pass, which has --demarrage, writes the shared autostart launcher.
        EXPECT_EQ(fs::exists(base_ / "communs/etc/xdg/autostart/Ephem.desktop"), options.size() == 2);
        EXPECT_NE(photo(base_), avant);

        const Resultat d = lance({"--sans-interface", "--desinstaller"});
        EXPECT_EQ(d.statut, 0) << d.erreurs;
        EXPECT_EQ(d.erreurs, "install : Désinstallation terminée.\n");
        // Equal listings mean more than the installed files being gone. Every created folder
        // (Ephem, Desktop, .local and the rest) is gone as well, and every mode is back.
        EXPECT_EQ(photo(base_), avant);
    }
}

TEST_F(SansInterface, MaisonAtteinteParUnLien)
{
    // A home reached through a link of the system: installed and uninstalled where the link
    // leads, without leaving anything.
    fs::create_directory_symlink(maison(), base_ / "lien-maison");
    maison_env_ = base_ / "lien-maison";
    const Photo avant = photo(base_);
    const Resultat r = lance({"--sans-interface"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    // Read through the real folder: the run wrote where the link leads.
    EXPECT_EQ(lit(maison("Ephem/lune.txt")), "lune");
    const Resultat d = lance({"--sans-interface", "--desinstaller"});
    EXPECT_EQ(d.statut, 0) << d.erreurs;
    EXPECT_EQ(photo(base_), avant);
}

TEST_F(SansInterface, LanceurEtrangerSurvit)
{
    // A launcher of the same name that this installation did not write, in the user's and in
    // all users' autostart folders: the installation leaves it, the uninstallation too.
    const std::string etranger = "[Desktop Entry]\nType=Application\nName=Ephem\nExec=/usr/bin/ephem\n";
    ecrit(base_ / "communs/etc/xdg/autostart/Ephem.desktop", etranger);
    ecrit(maison(".config/autostart/Ephem.desktop"), etranger);
    EXPECT_EQ(lance({"--sans-interface"}).statut, 0);
    const Resultat d = lance({"--sans-interface", "--desinstaller"});
    EXPECT_EQ(d.statut, 0) << d.erreurs;
    // Both foreign launchers keep their bytes after the install and the uninstall.
    EXPECT_EQ(lit(base_ / "communs/etc/xdg/autostart/Ephem.desktop"), etranger);
    EXPECT_EQ(lit(maison(".config/autostart/Ephem.desktop")), etranger);
    // The uninstall removed the Ephem folder and the Desktop folder that the install had made.
    EXPECT_FALSE(fs::exists(maison("Ephem")));
    EXPECT_FALSE(fs::exists(maison("Desktop")));
}

TEST_F(SansInterface, DesinstallationSansDossier)
{
    // The folder gone: the shortcuts and settings still go; the failure is named, status 1.
    ASSERT_EQ(lance({"--sans-interface"}).statut, 0);
    // Removes the whole installation folder, its record included, after a successful install.
    fs::remove_all(maison("Ephem"));
    const Resultat d = lance({"--sans-interface", "--desinstaller"});
    EXPECT_EQ(d.statut, 1);
    EXPECT_NE(d.erreurs.find("n'existe plus, la désinstallation n'est pas possible"), std::string::npos) << d.erreurs;
    // The desktop launcher goes even though the folder is gone.
    EXPECT_FALSE(fs::exists(maison("Desktop/Ephem.desktop")));
    // A folder refused: nothing deleted at all, status 2.
    const Resultat refus = lance({"--sans-interface", "--desinstaller", "--dossier", "."});
    EXPECT_EQ(refus.statut, 2) << refus.erreurs;
}

TEST_F(SansInterface, DossierEnLectureSeule)
{
    // As an ordinary user, a read-only installation folder: the record cannot be written, so
    // nothing is copied; the reason is named, no shortcut is written, status 1.
    fs::create_directories(maison("Ephem"));
    // Mode 0555 makes the folder readable and searchable by all and writable by none. Root ignores
    // that, which is why the run must be an ordinary user's.
    fs::permissions(maison("Ephem"),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                        | fs::perms::others_read | fs::perms::others_exec);
    // The skip check comes after the folder is made: only the run is the ordinary user's, not the
    // setup.
    if (const std::string pourquoi = en_utilisateur_ordinaire(); !pourquoi.empty())
        GTEST_SKIP() << pourquoi;
    const Resultat r = lance({"--sans-interface"});
    EXPECT_EQ(r.statut, 1) << r.erreurs;
    EXPECT_NE(r.erreurs.find("Impossible d'écrire la trace de l'installation "
                             + maison("Ephem/desinstallation.lst").string()
                             + " : accès refusé. L'installation s'arrête sans rien copier"),
              std::string::npos)
        << r.erreurs;
    EXPECT_FALSE(fs::exists(maison("Desktop/Ephem.desktop")));
    EXPECT_TRUE(fs::is_empty(maison("Ephem")));
}

TEST_F(SansInterface, DossierAvecPourcent)
{
    // A folder name with "%": the launcher the desktop reads starts the program.
    const Resultat r = lance({"--sans-interface", "--dossier", "Ephem 100%"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    const std::string gio = "/usr/bin/gio";
    if (::access(gio.c_str(), X_OK) != 0)
        GTEST_SKIP() << "gio absent : le lanceur n'est pas démarré";
    for (const char* lanceur : {"Desktop/Ephem.desktop", ".local/share/applications/Éphémérides/Ephem.desktop"}) {
        // Removed so that a file found afterwards comes from this launch, not the previous one.
        fs::remove(maison("lance.txt"));
        // execute, not lance, so that gio gets the tree's environment and the started script
        // writes under the tree's home.
        execute({gio, "launch", maison(lanceur).string()});
        // The launched program may have made the file and not written it yet: wait for the text.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (lit(maison("lance.txt")) != "lancé\n" && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(lit(maison("lance.txt")), "lancé\n") << lanceur;
    }
}

TEST_F(SansInterface, VersionEtAide)
{
    // --version needs no --sans-interface and prints on standard output.
    const Resultat v = lance({"--version"});
    EXPECT_EQ(v.statut, 0);
    // ORBILUNE_VERSION comes from a macro, like the program's path.
    EXPECT_EQ(v.sortie, std::string("install (Orbilune) ") + ORBILUNE_VERSION + "\n");
    for (const char* aide : {"--aide", "--help"}) {
        const Resultat a = lance({aide});
        EXPECT_EQ(a.statut, 0);
        // The help names the unattended uninstall form and writes nothing on standard error.
        EXPECT_NE(a.sortie.find("install --sans-interface --desinstaller"), std::string::npos) << a.sortie;
        EXPECT_EQ(a.erreurs, "");
    }
    // Options of the unattended mode without it: refused with the usage.
    const Resultat r = lance({"--demarrage"});
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.erreurs.rfind("install : ces options demandent --sans-interface.\n\nUsage :", 0), 0u) << r.erreurs;
    // The refusal creates nothing in the home.
    EXPECT_TRUE(fs::is_empty(maison()));
}

namespace {

// The paths whose entry differs between two listings of a tree.
std::vector<std::string> differences(const Photo& avant, const Photo& apres)
{
    // Gives first the paths changed or gone, then the new ones, each group in the map's sorted
    // order. Before {a:1, b:2} and after {a:1, b:3, c:4} give {"b", "c"}.
    std::vector<std::string> r;
    for (const auto& [k, v] : avant)
        if (!apres.count(k) || apres.at(k) != v)
            r.push_back(k);
    for (const auto& [k, v] : apres)
        if (!avant.count(k))
            r.push_back(k);
    return r;
}

using Etape = std::function<void(SansInterface&)>;

// A case of the record: what the tree holds first (the installations already made), the run,
// its status and message ("{maison}" stands for the home's path), and the only paths (prefixes
// of the tree) it may change.
struct CasTrace {
    const char* id; // the test's name
    const char* nom;
    // Runs in the fresh tree before the "before" listing, so what it makes is not counted against
    // permis.
    Etape prepare;
    std::vector<std::string> arguments;
    int statut;
    std::string message;
    // Prefixes of paths under base_, in photo's form. An empty list means the run may change
    // nothing at all.
    std::vector<std::string> permis;
    // Receives the listing taken before prepare, so it can compare the end with the tree before
    // any installation.
    std::function<void(SansInterface&, const Photo& origine)> verifie = {};
    std::vector<std::string> devant = {}; // a command that runs install (a shell setting a limit)
    // Such a case is skipped unless the test runs as root.
    bool autre_utilisateur = false;       // the case needs files of another user: root's
};

// A case names itself when it fails.
[[maybe_unused]] void PrintTo(const CasTrace& c, std::ostream* os)
{
    *os << c.id;
}

} // namespace

// One Registre test runs for each CasTrace; SansInterface provides the tree and the runs.
class Registre : public SansInterface, public ::testing::WithParamInterface<CasTrace> { };

namespace {

// A preparing step that installs through lance, so it runs as the same ordinary user after the
// same chown. A statut of -1 accepts any end, as the runs killed on purpose need.
Etape installe(std::vector<std::string> en_plus = {}, std::vector<std::string> devant = {}, int statut = 0)
{
    return [en_plus, devant, statut](SansInterface& t) {
        std::vector<std::string> a{"--sans-interface"};
        a.insert(a.end(), en_plus.begin(), en_plus.end());
        const Resultat r = t.lance(a, devant);
        if (statut >= 0) {
            // The ASSERT leaves only this lambda; the test sees the failure through
            // HasFatalFailure before its own run.
            ASSERT_EQ(r.statut, statut) << r.erreurs;
        }
    };
}

// b runs even when a fatal assertion stopped a, since that returns from a alone. The test then
// stops before its run.
Etape puis(Etape a, Etape b)
{
    return [a, b](SansInterface& t) {
        a(t);
        b(t);
    };
}

Etape medium(const std::string& octets)
{
    // Overwrites the medium's description with these bytes; nothing is run.
    return [octets](SansInterface& t) { ecrit(t.support("Install.inf"), octets); };
}

// Relative to base_, in the form of photo's keys, so it serves both as a path and as a permitted
// prefix.
const std::string reglages = "maison/.config/Ephem/reglages.ini";

void avec_reglages(SansInterface& t)
{
    // A settings file of the user's; DossierDisparu checks that a failed uninstall leaves it.
    ecrit(t.base_ / reglages, "[Lieu]\nVille=Paris\n");
}

// The tree as it was before any installation, but for the user's own files (and the medium).
std::function<void(SansInterface&, const Photo&)> comme_avant(std::vector<std::string> a_moi = {})
{
    // Compares the tree before any preparation with now. Paths under support are ignored, since
    // preparations rewrite the medium. So are the user's files in a_moi and the folders above
    // them: for {"maison/Ephem/note.txt"}, the new entries "maison/Ephem" and
    // "maison/Ephem/note.txt" are both excused.
    return [a_moi](SansInterface& t, const Photo& origine) {
        std::vector<std::string> d = differences(origine, photo(t.base_));
        std::erase_if(d, [&](const std::string& p) {
            // "support" with no slash also matches the folder's own entry.
            if (p.rfind("support", 0) == 0)
                return true;
            for (const auto& m : a_moi)
                if (p == m || m.rfind(p + "/", 0) == 0)
                    return true;
            return false;
        });
        EXPECT_EQ(d, std::vector<std::string>{});
    };
}

// Adds lines to the record just before its closing line.
Etape dans_la_trace(std::string lignes)
{
    return [lignes](SansInterface& t) {
        const fs::path p = t.maison("Ephem/desinstallation.lst");
        std::string r = lit(p);
        // rfind finds the last "fin\n", the closing line. The record must hold one, or insert
        // throws std::out_of_range at position npos.
        r.insert(r.rfind("fin\n"), lignes);
        ecrit(p, r);
    };
}

// strace running install with these options; the leak checker of a sanitizer build, which
// cannot work under a tracer, is off in the traced program.
std::vector<std::string> sous_strace(std::vector<std::string> options)
{
    // -f follows the install's child processes, and -qq silences strace's own notes. -E puts the
    // variable in the traced program's environment only.
    std::vector<std::string> r{"/usr/bin/strace", "-f", "-qq", "-E", "ASAN_OPTIONS=detect_leaks=0"};
    r.insert(r.end(), options.begin(), options.end());
    return r;
}

// A run killed at its n-th rename, in the middle of its copies (strace delivers the signal).
std::vector<std::string> tue_au_renommage(int n)
{
    // Traces only the rename calls and discards the log. SIGKILL is sent at the n-th such call, so
    // the run dies part way through its renames.
    return sous_strace({"-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
                        "inject=rename,renameat,renameat2:signal=KILL:when=" + std::to_string(n)});
}

// The folder left open to everyone: as another user would have made it.
void ouvert_a_tous(const fs::path& p)
{
    // perms::all is mode 0777, the figure the refusal messages quote.
    fs::permissions(p, fs::perms::all);
}

// The default description with the first occurrence of de replaced.
std::string inf_avec(const std::string& de, const std::string& par)
{
    return remplace(SansInterface::inf(), de, par);
}

const std::string long_nom(248, 'n');

// gtest makes a fresh fixture, and so a fresh tree, for each case. "{maison}" and "{base}" in
// arguments and messages are replaced before use.
const CasTrace cas_registre[] = {
    {"DocumentsSansTrace",
     "désinstaller Documents, que rien n'a installé",
     puis(avec_reglages, [](SansInterface& t) { ecrit(t.maison("Documents/these.odt"), "thèse"); }),
     {"--desinstaller", "--dossier", "Documents"},
     2,
     "/maison/Documents ne contient aucune trace d'une installation d'Ephem (desinstallation.lst) : la "
     "désinstallation n'y supprime rien, ni raccourci ni réglage.",
     {}},
    {"NoteAjoutee",
     "une note ajoutée après une installation et une réinstallation",
     puis(puis(installe(), installe()), [](SansInterface& t) { ecrit(t.maison("Ephem/note.txt"), "à moi"); }),
     {"--desinstaller"},
     0,
     "install : gardé, ajouté ou modifié depuis l'installation : {maison}/Ephem/note.txt\ninstall : Désinstallation "
     "terminée.\n",
     {"maison"},
     comme_avant({"maison/Ephem/note.txt"})},
    {"FichierChange",
     "un fichier installé que l'utilisateur a changé",
     puis(installe(), [](SansInterface& t) { ecrit(t.maison("Ephem/lune.txt"), "ma lune"); }),
     {"--desinstaller"},
     0,
     "gardé, ajouté ou modifié depuis l'installation : {maison}/Ephem/lune.txt",
     {"maison"},
     comme_avant({"maison/Ephem/lune.txt"})},
    {"ContenuChangeMemeTailleMemeDate",
     "un fichier installé changé d'un octet, sa taille et sa date gardées à la nanoseconde",
     puis(installe(),
          [](SansInterface& t) {
              // Changes "lune" to "lone", which keeps the same 4 bytes. utimensat then puts the
              // access and modification times back to the nanosecond, so only the content can
              // reveal the change.
              const fs::path p = t.maison("Ephem/lune.txt");
              struct stat st { };
              ASSERT_EQ(::stat(p.c_str(), &st), 0);
              ecrit(p, "lone");
              const struct timespec temps[2] = {st.st_atim, st.st_mtim};
              ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), temps, 0), 0);
          }),
     {"--desinstaller"},
     0,
     "gardé, ajouté ou modifié depuis l'installation : {maison}/Ephem/lune.txt",
     {"maison"},
     [](SansInterface& t, const Photo& origine) {
         comme_avant({"maison/Ephem/lune.txt"})(t, origine);
         EXPECT_EQ(lit(t.maison("Ephem/lune.txt")), "lone");
     }},
    {"DossierDeFichiersALUtilisateur",
     "un dossier qui tient les fichiers de l'utilisateur",
     [](SansInterface& t) { ecrit(t.maison("Ephem/Villes.txt"), "mes villes"); },
     {},
     2,
     "/maison/Ephem contient déjà 1 élément(s) (Villes.txt) et aucune trace d'une installation d'Ephem : "
     "l'installation n'y est pas possible sans interface. Rien n'a été créé.",
     {}},
    {"SupportVisantSsh",
     "un support hostile qui vise .ssh",
     puis(medium(inf_avec("faut=Ephem", "faut=.ssh") + "F2=authorized_keys\r\n"),
          [](SansInterface& t) {
              // Places a key on the medium and the user's own key in the target folder. The run
              // must stop with status 2, and the empty permis forbids any change.
              ecrit(t.support("authorized_keys"), "clé du support");
              ecrit(t.maison(".ssh/authorized_keys"), "ma clé");
          }),
     {},
     2,
     "/maison/.ssh passe par le dossier caché « .ssh » : l'installation n'y est pas possible.",
     {}},
    {"DesinstallerSsh",
     "désinstaller .ssh, sans trace",
     [](SansInterface& t) { ecrit(t.maison(".ssh/authorized_keys"), "ma clé"); },
     {"--desinstaller", "--dossier", ".ssh"},
     2,
     "/maison/.ssh passe par le dossier caché « .ssh » : la désinstallation complète n'y supprime aucun fichier.",
     {}},
    {"TildeTelQuel", "« ~ » écrit tel quel", nullptr, {"--dossier", "~/Ephem"}, 2, "contient « ~ » écrit tel quel", {}},
    {"NomPasUtf8",
     "un nom qui n'est pas de l'UTF-8",
     nullptr,
     {"--dossier", "Eph\xE9m"},
     2,
     "a un nom qui n'est pas écrit en UTF-8",
     {}},
    {"DossierDisparu",
     "désinstaller un dossier qui n'existe plus",
     puis(puis(installe(), avec_reglages), [](SansInterface& t) { fs::remove_all(t.maison("Ephem")); }),
     {"--desinstaller"},
     1,
     "n'existe plus, la désinstallation n'est pas possible",
     {"maison/.local", "maison/Desktop"},
     [](SansInterface& t, const Photo&) { EXPECT_EQ(lit(t.base_ / reglages), "[Lieu]\nVille=Paris\n"); }},
    {"DesinstallerUnCheminAbsolu",
     "désinstaller un chemin absolu",
     puis(installe(), [](SansInterface& t) { ecrit(t.dehors("a-moi.txt"), "à moi"); }),
     {"--desinstaller", "--dossier", "{base}/dehors"},
     2,
     "Le répertoire : {base}/dehors n'est pas sous la racine de l'installation : la désinstallation complète n'y "
     "supprime aucun fichier.",
     {}},
    {"DossierPersonnelLuiMeme",
     "le dossier personnel lui-même",
     nullptr,
     {"--dossier", "."},
     2,
     "est le dossier personnel lui-même : l'installation n'y est pas possible.",
     {}},
    {"LienVersUnSecret",
     "un fichier du support qui est un lien vers un secret",
     [](SansInterface& t) {
         // The medium's file becomes a link to the secret in dehors; the other files are still
         // copied.
         fs::remove(t.support("lune.txt"));
         fs::create_symlink(t.dehors("x"), t.support("lune.txt"));
     },
     {},
     1,
     "lune.txt : c'est un lien symbolique",
     {"maison"},
     [](SansInterface& t, const Photo&) {
         EXPECT_FALSE(fs::exists(t.maison("Ephem/lune.txt")));
         EXPECT_TRUE(fs::is_regular_file(t.maison("Ephem/ephem")));
     }},
    {"FichierCacheEtNomLong",
     "un fichier caché et un nom de 248 octets, installés puis désinstallés",
     puis(medium(inf_avec("F1=lune.txt", "F1=.donnees\r\nF2=" + long_nom)),
          puis(
              [](SansInterface& t) {
                  // Written after the description changes and before the install, so the install
                  // finds both files on the medium.
                  ecrit(t.support(".donnees"), "d");
                  ecrit(t.base_ / "support" / long_nom, "long");
              },
              installe())),
     {"--desinstaller"},
     0,
     "install : Désinstallation terminée.\n",
     {"maison"},
     comme_avant()},
    {"SupportEcrivantLaTrace",
     "un support dont un fichier porte le nom de la trace",
     puis(medium(inf_avec("F1=lune.txt", "F1=lune.txt\r\nF2=desinstallation.lst")),
          [](SansInterface& t) {
              // A file on the medium that looks like a record. The check below wants the installed
              // record to hold the installer's own file lines, which this one lacks.
              ecrit(t.support("desinstallation.lst"), "trace d'installation 2\nprogramme\tEphem\n");
          }),
     {},
     1,
     "desinstallation.lst : c'est le nom de la trace de l'installation",
     {"maison"},
     [](SansInterface& t, const Photo&) {
         EXPECT_NE(lit(t.maison("Ephem/desinstallation.lst")).find("fichier\tinstallation"), std::string::npos);
     }},
    {"RestesDUneCopieTuee",
     "les restes d'une copie tuée",
     puis(installe(),
          puis([](SansInterface& t) { ecrit(t.maison("Ephem/.inst-Xy12ab"), std::string(100000, 'g')); },
               dans_la_trace("en_cours\tinstallation\t.inst-Xy12ab\n"))),
     {"--desinstaller"},
     0,
     "install : Désinstallation terminée.\n",
     {"maison"},
     comme_avant()},
    {"CopieTueeDesinstallee",
     "une installation tuée pendant ses copies, puis désinstallée",
     installe({}, tue_au_renommage(3), -1),
     {"--desinstaller"},
     0,
     "install : Désinstallation terminée.\n",
     {"maison"},
     comme_avant()},
    {"CopieTueeReprisePuisDesinstallee",
     "une installation tuée pendant ses copies, reprise, puis désinstallée",
     puis(installe({}, tue_au_renommage(3), -1), installe()),
     {"--desinstaller"},
     0,
     "install : Désinstallation terminée.\n",
     {"maison"},
     comme_avant()},
    {"TraceTronquee",
     "une trace coupée au milieu d'une ligne",
     puis(installe(),
          [](SansInterface& t) {
              // Keeps the record up to "\nfichier" plus 4 bytes: the newline, the 7 letters and
              // the next 4 bytes. Its last line is cut, and no closing line follows.
              const fs::path p = t.maison("Ephem/desinstallation.lst");
              const std::string r = lit(p);
              fs::resize_file(p, r.find("\nfichier") + 12);
          }),
     {"--desinstaller"},
     1,
     "était tronquée : le répertoire {maison}/Ephem reste",
     {"maison"},
     [](SansInterface& t, const Photo&) { EXPECT_TRUE(fs::exists(t.maison("Ephem"))); }},
    {"ReprendApresUneCopieTuee",
     "une installation qui reprend après une copie tuée : seuls les temporaires de la trace partent",
     puis(installe(),
          puis(
              [](SansInterface& t) {
                  // A 100 000-byte leftover that the record names, and four names close to the
                  // record's temporaries. Only ".desinstallation.lst.Ab3dEf", with six letters or
                  // digits after the dot, is expected to go. Seven or five characters, or a "-",
                  // keep the file.
                  ecrit(t.maison("Ephem/.inst-Xy12ab"), std::string(100000, 'g'));
                  for (const char* f : {".desinstallation.lst.Ab3dEf", ".desinstallation.lst.Ab3dEfG",
                                        ".desinstallation.lst.Ab-dEf", ".desinstallation.lst.Ab3dE"})
                      ecrit(t.maison("Ephem") / f, "à moi");
              },
              dans_la_trace("en_cours\tinstallation\t.inst-Xy12ab\n"))),
     {},
     0,
     "Installation terminée",
     {"maison"},
     [](SansInterface& t, const Photo&) {
         EXPECT_FALSE(fs::exists(t.maison("Ephem/.inst-Xy12ab")));
         EXPECT_FALSE(fs::exists(t.maison("Ephem/.desinstallation.lst.Ab3dEf")));
         for (const char* f :
              {".desinstallation.lst.Ab3dEfG", ".desinstallation.lst.Ab-dEf", ".desinstallation.lst.Ab3dE"})
             EXPECT_EQ(lit(t.maison("Ephem") / f), "à moi") << f;
         // The record written by the resumed install lists no temporary any more.
         EXPECT_EQ(lit(t.maison("Ephem/desinstallation.lst")).find("en_cours"), std::string::npos);
     }},
    {"TraceEcriteALaMain",
     "une trace écrite à la main qui nomme des fichiers et des dossiers hors de l'installation",
     [](SansInterface& t) {
         // These folders exist beforehand, and the handwritten record names them and a home file
         // by absolute path. permis allows changes only under maison/Ephem, so all of them must
         // survive the uninstall.
         for (const char* d : {"Desktop", ".config/autostart", ".local/share/applications"})
             fs::create_directories(t.maison(d));
         ecrit(t.maison(".inst-Ab12Cd"), "à moi");
         std::string r =
             "trace d'installation 1\nprogramme\tEphem\nen_cours\t" + t.maison(".inst-Ab12Cd").string() + "\n";
         for (const char* d : {"Desktop", ".config/autostart", ".local/share/applications", ".local/share"})
             r += "dossier\t" + t.maison(d).string() + "\n";
         ecrit(t.maison("Ephem/desinstallation.lst"), r);
     },
     {"--desinstaller"},
     0,
     "install : Désinstallation terminée.\n",
     {"maison/Ephem"}},
    {"DossierOuvertATous",
     "installer dans un dossier que tous peuvent modifier",
     puis(installe(), [](SansInterface& t) { ouvert_a_tous(t.maison("Ephem")); }),
     {},
     2,
     "/maison/Ephem peut être modifié par d'autres utilisateurs (droits 0777) : l'installation n'y est pas possible.",
     {}},
    {"DesinstallerUnDossierOuvertATous",
     "désinstaller un dossier que tous peuvent modifier",
     puis(installe(), [](SansInterface& t) { ouvert_a_tous(t.maison("Ephem")); }),
     {"--desinstaller"},
     2,
     "/maison/Ephem peut être modifié par d'autres utilisateurs (droits 0777) : la désinstallation complète n'y "
     "supprime aucun fichier.",
     {}},
    {"DossierDUnAutreUtilisateur",
     "une racine partagée où un autre utilisateur a fait le dossier et sa trace",
     [](SansInterface& t) {
         // A shared root with the sticky bit (mode 1777) holds an Ephem folder open to all, as
         // another user would leave it. autrui_ keeps it root's when lance hands the tree to the
         // ordinary user, and lecteurs_en_plus_ offers it as a root.
         const fs::path partage = t.base_ / "partage";
         fs::create_directories(partage / "Ephem");
         fs::permissions(partage, fs::perms::all | fs::perms::sticky_bit);
         ouvert_a_tous(partage / "Ephem");
         // The record's en_cours line names a file in the user's home, which must survive since
         // permis is empty.
         ecrit(t.maison(".inst-zzzzzz"), "à moi");
         ecrit(partage / "Ephem/desinstallation.lst",
               "trace d'installation 1\nprogramme\tEphem\nen_cours\t" + t.maison(".inst-zzzzzz").string() + "\n");
         t.autrui_ = {partage};
         t.lecteurs_en_plus_ = ":" + partage.string();
     },
     {"--lecteur", "{base}/partage"},
     2,
     "/partage/Ephem appartient à l'utilisateur root : l'installation n'y est pas possible.",
     {},
     {},
     {},
     true},
    {"TraceDUnAutreUtilisateur",
     "une trace d'un autre utilisateur dans le dossier de l'utilisateur",
     puis(installe(),
          [](SansInterface& t) {
              // Listed in autrui_ first so later runs leave the record root's. The lchown to uid 0
              // comes after the installing step's own chown.
              t.autrui_ = {t.maison("Ephem/desinstallation.lst")};
              ::lchown(t.maison("Ephem/desinstallation.lst").c_str(), 0, 0);
          }),
     {"--desinstaller"},
     2,
     "n'a pas de trace d'installation à laquelle se fier (la trace {maison}/Ephem/desinstallation.lst appartient à "
     "l'utilisateur root)",
     {},
     {},
     {},
     true},
    {"FichierSystemeCache",
     "un fichier partagé au nom caché déjà présent",
     puis(medium(SansInterface::inf() + "Fs1=.profile\r\n"),
          [](SansInterface& t) {
              // A hidden file already exists in the system folder. The install ends with status 0,
              // and the user's bytes stay.
              ecrit(t.support(".profile"), "du support");
              ecrit(t.base_ / "systeme/.profile", "à moi");
          }),
     {},
     0,
     "Installation terminée",
     {"maison"},
     [](SansInterface& t, const Photo&) { EXPECT_EQ(lit(t.base_ / "systeme/.profile"), "à moi"); }},
    {"FichierSystemeDesinstalle",
     "un fichier partagé installé puis désinstallé, un autre du même nom déjà présent gardé",
     puis(medium(SansInterface::inf() + "Fs1=libfoo.so\r\nFs2=libautre.so\r\n"),
          puis(
              [](SansInterface& t) {
                  // libautre.so already exists in the system folder with other bytes. The
                  // uninstall must restore the tree except that file, which keeps its own content.
                  ecrit(t.support("libfoo.so"), "foo");
                  ecrit(t.support("libautre.so"), "du support");
                  ecrit(t.base_ / "systeme/libautre.so", "à moi");
              },
              installe())),
     {"--desinstaller"},
     0,
     "install : Désinstallation terminée.\n",
     {"maison", "systeme"},
     [](SansInterface& t, const Photo& origine) {
         comme_avant({"systeme/libautre.so"})(t, origine);
         EXPECT_EQ(lit(t.base_ / "systeme/libautre.so"), "à moi");
     }},
    {"DesinstallerEnMemeTemps",
     "une désinstallation pendant qu'une autre installation tient le dossier",
     puis(installe(), [](SansInterface& t) { t.verrouille(t.maison("Ephem")); }),
     {"--desinstaller"},
     2,
     "/maison/Ephem est déjà en cours d'installation ou de désinstallation par un autre installateur",
     {}},
    {"InstallerEnMemeTemps",
     "une installation pendant qu'une autre installation tient le dossier",
     puis(installe(), [](SansInterface& t) { t.verrouille(t.maison("Ephem")); }),
     {},
     2,
     "/maison/Ephem est déjà en cours d'installation ou de désinstallation par un autre installateur",
     {}},
    {"SecondInstallateurDuSupport",
     "un second installateur du même support",
     [](SansInterface& t) { t.verrouille(t.support("Install.inf")); },
     {},
     2,
     "/support/Install.inf est déjà utilisé par un autre installateur",
     {}},
    {"ValeurTropLongue",
     "une valeur de plus de 32 767 caractères",
     medium(inf_avec("Info2=", "Info1=" + std::string(40000, 'i') + "\r\nInfo2=")),
     {},
     2,
     "la ligne de la clé « Info1 » finit au-delà du 32 767e caractère du fichier",
     {}},
    {"TroisMilleLignesAvant",
     "3 000 lignes avant [Général]",
     medium([] {
         // 3000 lines of 13 bytes ("commentaire" plus CR LF) put 39 000 bytes before [Général], so
         // the first key's line ends past the 32 767th character.
         std::string t;
         for (int i = 0; i < 3000; ++i)
             t += "commentaire\r\n";
         return t + SansInterface::inf();
     }()),
     {},
     2,
     "la ligne de la clé « DisqueInstallDéfaut » finit au-delà du 32 767e caractère",
     {}},
    {"LimiteDeTaille",
     "une limite de taille de fichier",
     [](SansInterface& t) { ecrit(t.support("lune.txt"), std::string(2 << 20, 'l')); },
     {},
     1,
     "lune.txt : fichier trop grand",
     {"maison"},
     [](SansInterface& t, const Photo&) {
         // devant's shell sets a file size limit and then execs install. The 2 << 20 = 2 097
         // 152-byte lune.txt exceeds 1024 blocks whether a block is 512 or 1024 bytes.
         EXPECT_FALSE(fs::exists(t.maison("Ephem/lune.txt")));
         // Temporary names begin with ".", so no leftover of the refused copy may stay.
         for (const auto& e : fs::directory_iterator(t.maison("Ephem")))
             EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
     },
     {"/bin/sh", "-c", "ulimit -f 1024; exec \"$0\" \"$@\""}},
    {"TousSansLeursDossiers",
     "tous les utilisateurs sans leurs dossiers",
     nullptr,
     {"--tous-utilisateurs"},
     1,
     "Non faits : les raccourcis pour tous les utilisateurs : le groupe",
     {"maison"}},
    {"TousVersUneMaisonFermee",
     "tous les utilisateurs vers une maison fermée aux autres",
     [](SansInterface& t) {
         // The all-users launcher folder exists, and the home gets mode 0700, so other users
         // cannot reach the installed folder. The all-users launchers must stay unwritten while
         // the user's desktop launcher is written.
         fs::create_directories(t.base_ / "communs/usr/local/share/applications");
         fs::permissions(t.maison(), fs::perms::owner_all);
     },
     {"--tous-utilisateurs"},
     1,
     "les autres utilisateurs ne peuvent pas ouvrir le répertoire {maison}/Ephem",
     {"maison"},
     [](SansInterface& t, const Photo&) {
         EXPECT_TRUE(fs::is_empty(t.base_ / "communs/usr/local/share/applications"));
         EXPECT_TRUE(fs::exists(t.maison("Desktop/Ephem.desktop")));
     }},
};

// "{maison}" and "{base}" replaced by the tree's paths.
std::string dans_l_arbre(std::string s, SansInterface& t)
{
    // Replaces every occurrence of each marker, looping until find fails. For example,
    // "{base}/dehors" becomes the tree's path followed by "/dehors".
    for (const auto& [de, par] :
         {std::pair{std::string("{maison}"), t.maison().string()}, std::pair{std::string("{base}"), t.base_.string()}})
        for (std::size_t p; (p = s.find(de)) != std::string::npos;)
            s.replace(p, de.size(), par);
    return s;
}

} // namespace

TEST_P(Registre, Cas)
{
    // Each case as an ordinary user in a fresh tree: the status, the message on standard
    // error, and a listing of the whole tree before and after the run.
    const CasTrace& c = GetParam();
    SCOPED_TRACE(c.nom);
    // Files of another user can be made only by root. en_utilisateur_ordinaire then makes the runs
    // an ordinary user's.
    if (c.autre_utilisateur && ::geteuid() != 0)
        GTEST_SKIP() << "les fichiers d'un autre utilisateur ne peuvent être faits que par root";
    // Called before prepare, so the preparing installs run as the same user as the case's run.
    if (const std::string pourquoi = en_utilisateur_ordinaire(); !pourquoi.empty())
        GTEST_SKIP() << pourquoi;
    // Only wrappers through strace need it; the shell wrapper of the size-limit case does not.
    if (!c.devant.empty() && c.devant[0] == "/usr/bin/strace" && ::access("/usr/bin/strace", X_OK) != 0)
        GTEST_SKIP() << "strace absent : la copie ne peut pas être tuée en son milieu";
    // origine is for verifie and avant is for permis, so what prepare did is never counted against
    // the case.
    const Photo origine = photo(base_);
    if (c.prepare)
        c.prepare(*this);
    // A failed ASSERT inside prepare ends the case here, before the run.
    if (HasFatalFailure())
        return;
    const Photo avant = photo(base_);
    std::vector<std::string> arguments{"--sans-interface"};
    // Markers in the arguments are replaced now that the tree exists.
    for (const auto& a : c.arguments)
        arguments.push_back(dans_l_arbre(a, *this));
    const Resultat r = lance(arguments, c.devant);
    EXPECT_EQ(r.statut, c.statut) << r.erreurs;
    EXPECT_NE(r.erreurs.find(dans_l_arbre(c.message, *this)), std::string::npos) << r.erreurs;
    // Every changed, new or gone path must equal a permitted prefix or sit below one.
    for (const auto& d : differences(avant, photo(base_))) {
        bool permis = false;
        for (const auto& p : c.permis)
            permis = permis || d == p || d.rfind(p + "/", 0) == 0;
        EXPECT_TRUE(permis) << d;
    }
    if (c.verifie)
        c.verifie(*this, origine);
}

// Each test is named by its case's id. gtest accepts only unique names made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Installations, Registre, ::testing::ValuesIn(cas_registre),
                         [](const ::testing::TestParamInfo<CasTrace>& i) { return std::string(i.param.id); });

TEST_F(SansInterface, ChaqueEcritureEstVideeAvantSonRenommage)
{
    // Every file the installer writes reaches the disk before it takes its name: in the system
    // calls of one installation, each renamed temporary was flushed (fsync or fdatasync) first.
    if (::access("/usr/bin/strace", X_OK) != 0)
        GTEST_SKIP() << "strace absent : les appels système ne peuvent pas être suivis";
    // Adds a shared file so that the system folder's copy is traced too.
    ecrit(support("Install.inf"), inf() + "Fs1=libfoo.so\r\n");
    ecrit(support("libfoo.so"), "foo");
    const fs::path journal = base_ / "appels.txt";
    // -y prints each descriptor's path between "<" and ">", which is how a flushed file is known
    // by name. Only the sync and rename calls are logged.
    const Resultat r =
        lance({"--sans-interface"},
              sous_strace({"-y", "-o", journal.string(), "-e", "trace=fsync,fdatasync,rename,renameat,renameat2"}));
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    std::vector<std::string> vides, manquants;
    int renommages = 0;
    std::istringstream lignes(lit(journal));
    for (std::string l; std::getline(lignes, l);) {
        // "PID fsync(3</chemin>) = 0", "PID rename(\"/de\", \"/vers\") = 0", renameat(AT_FDCWD, "/de", ...)
        if (const auto f = l.find("sync("); f != std::string::npos && l.find(") = 0") != std::string::npos) {
            const auto a = l.find('<', f), b = l.find(">)", f);
            if (a != std::string::npos && b != std::string::npos)
                vides.push_back(l.substr(a + 1, b - a - 1));
        } else if (l.find("rename") != std::string::npos && l.find(") = 0") != std::string::npos) {
            // The first quoted string is the source in rename and in renameat alike, since the
            // AT_FDCWD before it is not quoted. A rename line without two quotes stops the test.
            const auto a = l.find('"'), b = l.find('"', a + 1);
            ASSERT_NE(b, std::string::npos) << l;
            const std::string de = l.substr(a + 1, b - a - 1);
            ++renommages;
            // The source must appear among the flushes logged before this rename; a later flush
            // does not count.
            if (std::find(vides.begin(), vides.end(), de) == vides.end())
                manquants.push_back(de);
        }
    }
    EXPECT_GE(renommages, 5); // the record several times, the program, its help, a file, a shared file
    EXPECT_EQ(manquants, std::vector<std::string>{});
}
