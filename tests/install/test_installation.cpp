#include "install/installation.h"
#include "install/desinstallation.h"
#include "install/empreinte.h"
#include "install/fichiers_raccourci.h"
#include "platform/bureau.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace orbilune::installateur;

namespace {

// Records what the installation shows and answers its questions from a list (Yes when empty).
struct Temoin : Interlocuteur {
    std::vector<Boite> boites;
    std::vector<std::string> fichiers;
    std::string bulle, compte;
    std::deque<Reponse> reponses;
    int etapes = 0;
    bool termine = false;

    Reponse demande(const Boite& b) override
    {
        boites.push_back(b);
        if (reponses.empty())
            return b.boutons == BoutonsBoite::ok ? Reponse::ok : Reponse::oui;
        const Reponse r = reponses.front();
        reponses.pop_front();
        return r;
    }
    void fichier_en_cours(const std::string& t) override { fichiers.push_back(t); }
    void bulle_fichier(const std::string& t) override { bulle = t; }
    void compte_copies(const std::string& t) override { compte = t; }
    void debut_copie() override { }
    void progression(int n, float) override { etapes = n; }
    void sablier(bool) override { }
    bool evenements() override { return true; }
    void installation_terminee() override { termine = true; }
};

// The desktop's folders in the temporary tree; the shell's link written at once.
struct BureauTemp : ServicesBureau {
    fs::path base;
    std::string dossier(Emplacement e, bool creer) override
    {
        const fs::path d = base / ("special" + std::to_string(static_cast<int>(e)));
        if (creer)
            fs::create_directories(d);
        return d.string();
    }
    std::string dossier_documents_recents(bool creer) override
    {
        const fs::path d = base / "recents";
        if (creer)
            fs::create_directories(d);
        return d.string();
    }
    bool ajouter_document_recent(const std::string& cible) override
    {
        std::ofstream(fs::path(dossier_documents_recents(true)) / (nom_fichier(cible) + ".lnk"))
            << orbilune::plateforme::lien_shell(cible);
        return true;
    }
};

class Moteur : public ::testing::Test {
protected:
    void SetUp() override
    {
        base_ = fs::temp_directory_path() / ("orbilune-installation-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        for (const char* d : {"support", "racine", "systeme"})
            fs::create_directories(base_ / d);
        for (const char* f : {"prog", "aide.chm", "a.txt", "b.txt", "partage.so", "commun.dll"})
            std::ofstream(base_ / "support" / f) << f;
        unsetenv("ORBILUNE_LECTEUR_EN_PANNE");

        inst_.desc.repertoire = "Prog/Donnees";
        inst_.desc.programme = "prog";
        inst_.desc.nom_programme = "Programme";
        inst_.desc.nom_aide = "aide.chm";
        inst_.desc.fichiers = {"a.txt", "", "b.txt", "commun.dll"};
        inst_.desc.fichiers_systeme = {"partage.so", "commun.dll"};
        inst_.dossier_source = (base_ / "support").string() + "/";
        inst_.lecteur = (base_ / "racine").string();
        inst_.dossier_systeme = (base_ / "systeme").string();
    }
    void TearDown() override { fs::remove_all(base_); }

    FinInstallation installe(std::string reper)
    {
        reper_ = reper;
        return inst_.installe(reper_, t_);
    }
    bool installe_dans(const char* f) const { return fs::is_regular_file(base_ / "racine" / "Prog/Donnees" / f); }

    fs::path base_;
    Installation inst_;
    Temoin t_;
    std::string reper_;
};

} // namespace

TEST(EspaceLibre, ArrondisEtDepassements)
{
    struct Cas {
        std::uint64_t bloc, libres;
        bool lu;
        double requis;
        std::int32_t mo;
    };
    for (const Cas& c : {Cas{4096, 1000, true, 0, 4},      // 4 kB a block, 4000 kB
                         Cas{1536, 1024, true, 0, 2},      // 1.5 kB rounds to 2
                         Cas{2560, 1024, true, 0, 2},      // 2.5 kB rounds to 2 (halves to even)
                         Cas{1024, 512, true, 0, 0},       // half a megabyte rounds to 0...
                         Cas{1024, 512, true, 7.5, 8},     // ... which gives the required space
                         Cas{4096, 600000000, true, 3, 3}, // 2.4e9 kB does not fit in 32 bits
                         Cas{4096, 1000, false, 2.5, 2}})  // the system did not answer
        EXPECT_EQ(espace_libre_mo(c.bloc, c.libres, c.lu, c.requis), c.mo) << c.bloc << " " << c.libres;
}

TEST_F(Moteur, InstallationComplete)
{
    ASSERT_EQ(installe("Prog/Donnees"), FinInstallation::terminee);
    EXPECT_TRUE(t_.boites.empty());
    EXPECT_TRUE(t_.termine);
    // The two levels of the default folder are made; the program, its help and its files are there,
    // except commun.dll, which the system folder holds once the shared files are copied.
    for (const char* f : {"prog", "aide.chm", "a.txt", "b.txt"})
        EXPECT_TRUE(installe_dans(f)) << f;
    EXPECT_FALSE(installe_dans("commun.dll"));
    EXPECT_TRUE(fs::is_regular_file(base_ / "systeme" / "partage.so"));
    EXPECT_EQ(inst_.nb_copies, 4);
    EXPECT_EQ(t_.compte, "4 fichier(s) copié(s)");
    EXPECT_EQ(t_.fichiers.front(), "partage.so");
    EXPECT_EQ(t_.fichiers.back(), "Installation terminée");
    EXPECT_EQ(t_.fichiers[t_.fichiers.size() - 2], "b.txt..");
    EXPECT_EQ(inst_.dossier_installe, (base_ / "racine" / "Prog/Donnees").string());
    EXPECT_EQ(inst_.desc.nb_fichiers, 8);
    EXPECT_EQ(t_.etapes, 11);

    // Again: the program (same date) and the help file are not copied; shared files are present.
    Temoin deuxieme;
    std::string reper = "Prog/Donnees";
    ASSERT_EQ(inst_.installe(reper, deuxieme), FinInstallation::terminee);
    EXPECT_EQ(std::count(deuxieme.fichiers.begin(), deuxieme.fichiers.end(), "Programme"), 0);
    EXPECT_EQ(std::count(deuxieme.fichiers.begin(), deuxieme.fichiers.end(), "Fichier aide"), 0);
    EXPECT_EQ(deuxieme.compte, "2 fichier(s) copié(s)");
    // A newer program on the medium is copied again.
    fs::last_write_time(base_ / "support" / "prog",
                        fs::last_write_time(base_ / "support" / "prog") + std::chrono::hours(1));
    Temoin troisieme;
    ASSERT_EQ(inst_.installe(reper, troisieme), FinInstallation::terminee);
    EXPECT_EQ(std::count(troisieme.fichiers.begin(), troisieme.fichiers.end(), "Programme"), 1);
    EXPECT_EQ(troisieme.bulle, inst_.dossier_source + "/prog  ---> " + inst_.dossier_installe + "/prog");
}

TEST_F(Moteur, SystemeAvecSaPaire32)
{
    // Beside a system folder not ending in "32", each shared file also goes into its "32"
    // sibling and counts twice; a folder ending in "32" gets it once.
    for (const auto& [dossier, copies] : {std::pair{"systeme", 6}, std::pair{"systeme32", 4}}) {
        for (const char* d : {"systeme", "systeme32", "racine/Prog"})
            fs::remove_all(base_ / d);
        fs::create_directories(base_ / "systeme");
        fs::create_directories(base_ / "systeme32");
        inst_.paire_32 = true;
        inst_.dossier_systeme = (base_ / dossier).string();
        ASSERT_EQ(installe("Prog/Donnees"), FinInstallation::terminee);
        EXPECT_EQ(inst_.nb_copies, copies) << dossier;
        EXPECT_TRUE(fs::is_regular_file(base_ / "systeme32" / "commun.dll"));
        EXPECT_FALSE(installe_dans("commun.dll"));
    }
}

TEST_F(Moteur, DossiersProfondsEtDossierSaisi)
{
    // Three levels, two of them missing: the first is made, the folder cannot be, and the
    // installation stops there with a message, before any file of the program or shortcut.
    inst_.desc.repertoire = "Un/Deux/Trois";
    inst_.icones = true;
    ASSERT_EQ(installe("Un/Deux/Trois"), FinInstallation::arretee);
    EXPECT_TRUE(fs::is_directory(base_ / "racine" / "Un"));
    EXPECT_FALSE(fs::exists(base_ / "racine" / "Un/Deux"));
    ASSERT_EQ(t_.boites.size(), 1u);
    EXPECT_EQ(t_.boites[0].texte,
              "Impossible de créer le répertoire " + inst_.lecteur + "/Un/Deux/Trois : le répertoire " + inst_.lecteur
                  + "/Un/Deux n'existe pas. L'installation s'arrête sans créer de "
                    "raccourci.");
    EXPECT_FALSE(t_.termine);
    EXPECT_FALSE(inst_.rien_ecrit());
    inst_.icones = false;

    // Two levels typed with the first missing: one mkdir fails, Reper returns to the default.
    t_ = {};
    ASSERT_EQ(installe("Autre\\Sous"), FinInstallation::abandonnee);
    ASSERT_EQ(t_.boites.size(), 2u);
    EXPECT_EQ(t_.boites[0].titre, "Répertoire inexistant");
    EXPECT_EQ(t_.boites[0].texte,
              "Le répertoire " + inst_.lecteur + "/Autre/Sous n'existe pas... voulez-vous le créer ?");
    EXPECT_EQ(t_.boites[1],
              (Boite{IconeBoite::critique, BoutonsBoite::ok, "Assistant Installation",
                     "Impossible de créer Autre/Sous : fichier ou dossier introuvable"}));
    EXPECT_EQ(reper_, "Un/Deux/Trois");

    // A typed folder that exists is used without a question; No to creating one ends everything.
    fs::create_directories(base_ / "racine" / "Existe");
    t_ = {};
    ASSERT_EQ(installe("Existe"), FinInstallation::terminee);
    EXPECT_TRUE(t_.boites.empty());
    EXPECT_EQ(inst_.desc.repertoire, "Existe");
    EXPECT_TRUE(fs::is_regular_file(base_ / "racine" / "Existe" / "prog"));
    t_ = {};
    t_.reponses = {Reponse::non};
    ASSERT_EQ(installe("Nouveau"), FinInstallation::abandonnee);
    EXPECT_FALSE(fs::exists(base_ / "racine" / "Nouveau"));
}

TEST_F(Moteur, EspaceInsuffisantEtPanne)
{
    inst_.desc.espace_requis = 1e12;
    t_.reponses = {Reponse::non};
    ASSERT_EQ(installe("Prog/Donnees"), FinInstallation::abandonnee);
    ASSERT_EQ(t_.boites.size(), 1u);
    EXPECT_EQ(t_.boites[0].titre, " oh, oh ??");
    EXPECT_EQ(t_.boites[0].texte,
              " Il me semble que le lecteur " + inst_.lecteur
                  + " ne contient pas les 1000000000000 Mo nécessaires... mais je peux me tromper... "
                    "Voulez-vous continuer ?");
    EXPECT_FALSE(fs::exists(base_ / "racine" / "Prog"));

    setenv("ORBILUNE_LECTEUR_EN_PANNE", inst_.lecteur.c_str(), 1);
    t_ = {};
    ASSERT_EQ(installe("Prog/Donnees"), FinInstallation::panne);
    const Boite panne{IconeBoite::critique, BoutonsBoite::ok, "Sélectionnez un lecteur", "Lecteur indisponible"};
    EXPECT_EQ(t_.boites, std::vector<Boite>{panne});
    unsetenv("ORBILUNE_LECTEUR_EN_PANNE");
}

TEST_F(Moteur, NomsQuiSortiraientDesDossiers)
{
    // Folders outside the root: a message, nothing created.
    for (const char* reper : {"../dehors", "/tmp/dehors", "a/../../dehors"}) {
        t_ = {};
        ASSERT_EQ(installe(reper), FinInstallation::abandonnee) << reper;
        ASSERT_EQ(t_.boites.size(), 1u);
        EXPECT_NE(t_.boites[0].texte.find("ni chemin absolu"), std::string::npos);
    }
    inst_.desc.repertoire = "..";
    t_ = {};
    EXPECT_EQ(installe(".."), FinInstallation::abandonnee);
    EXPECT_FALSE(fs::exists(base_ / "dehors"));
    EXPECT_TRUE(fs::is_empty(base_ / "racine"));

    // File names with a path: each named in a message and skipped, the others copied; the
    // installation ends incomplete, naming them.
    inst_.desc.repertoire = "Prog";
    inst_.desc.programme = "../support/prog";
    inst_.desc.fichiers = {"a.txt", "../b.txt", "..", "b.txt"};
    inst_.desc.fichiers_systeme = {"/etc/hostname"};
    t_ = {};
    ASSERT_EQ(installe("Prog"), FinInstallation::incomplete);
    std::vector<std::string> refuses;
    for (const auto& b : t_.boites)
        refuses.push_back(b.texte);
    EXPECT_EQ(refuses,
              (std::vector<std::string>{
                  "Le fichier « /etc/hostname » n'est pas un simple nom de fichier : il n'est pas copié.",
                  "Le fichier « ../support/prog » n'est pas un simple nom de fichier : il n'est pas copié.",
                  "Le fichier « ../b.txt » n'est pas un simple nom de fichier : il n'est pas copié.",
                  "Le fichier « .. » n'est pas un simple nom de fichier : il n'est pas copié.",
                  "Installation incomplète : 4 fichier(s) non copié(s) :\n/etc/hostname : ce n'est pas un "
                  "simple nom de fichier\n../support/prog : ce n'est pas un simple nom de fichier\n../b.txt : "
                  "ce n'est pas un simple nom de fichier\n.. : ce n'est pas un simple nom de fichier"}));
    EXPECT_EQ(t_.fichiers.back(), "Installation incomplète : 4 fichier(s) non copié(s)");
    EXPECT_TRUE(fs::is_regular_file(base_ / "racine" / "Prog" / "a.txt"));
    EXPECT_TRUE(fs::is_regular_file(base_ / "racine" / "Prog" / "b.txt"));
    EXPECT_FALSE(fs::exists(base_ / "racine" / "b.txt"));
    EXPECT_EQ(inst_.nb_copies, 2);
}

TEST_F(Moteur, EchecsNommes)
{
    // A program and a file missing from the medium, a pipe in their place, a help file that
    // cannot be read: every other file is copied, each failure named with its reason, and no
    // shortcut points at the program that is not there.
    fs::remove(base_ / "support" / "prog");
    fs::remove(base_ / "support" / "a.txt");
    ASSERT_EQ(::mkfifo((base_ / "support" / "a.txt").c_str(), 0600), 0);
    fs::remove(base_ / "support" / "aide.chm");
    fs::create_directory(base_ / "support" / "aide.chm");
    inst_.icones = true;
    inst_.demarrage = true;
    inst_.desc.groupe = "Groupe";
    BureauTemp c;
    c.base = base_;
    inst_.services_bureau = &c;
    ASSERT_EQ(installe("Prog/Donnees"), FinInstallation::incomplete);
    EXPECT_EQ(inst_.echecs,
              (std::vector<std::string>{"prog : fichier ou dossier introuvable",
                                        "aide.chm : ce n'est pas un fichier ordinaire",
                                        "a.txt : ce n'est pas un fichier ordinaire"}));
    EXPECT_TRUE(installe_dans("b.txt"));
    EXPECT_EQ(t_.fichiers.back(), "Installation incomplète : 3 fichier(s) non copié(s)");
    EXPECT_NE(t_.bulle.find("a.txt : ce n'est pas un fichier ordinaire"), std::string::npos);
    ASSERT_FALSE(t_.boites.empty());
    EXPECT_EQ(t_.boites.back().titre, "Assistant Installation");
    EXPECT_TRUE(t_.termine);
    // The help's shortcut is missing too; the group holds nothing, the desktop and startup nothing.
    for (Emplacement e : {Emplacement::menu, Emplacement::bureau, Emplacement::demarrage}) {
        const int id = static_cast<int>(e);
        std::vector<std::string> dans;
        std::error_code ec;
        for (const auto& f : fs::recursive_directory_iterator(base_ / ("special" + std::to_string(id)), ec))
            if (!f.is_directory())
                dans.push_back(f.path().string());
        EXPECT_TRUE(dans.empty()) << id << " " << (dans.empty() ? "" : dans[0]);
    }
}

TEST_F(Moteur, DossierDUnAutreEtRegistre)
{
    // A folder holding the user's files and no record: the window asks, No by default, and
    // names them. Yes installs beside them without replacing any; the record holds only what
    // was installed, so a second installation asks nothing.
    const fs::path dossier = base_ / "racine" / "Prog/Donnees";
    fs::create_directories(dossier);
    std::ofstream(dossier / "a.txt") << "à moi";
    std::ofstream(dossier / "notes.odt") << "notes";
    ASSERT_EQ(installe("Prog/Donnees"), FinInstallation::incomplete);
    ASSERT_FALSE(t_.boites.empty());
    EXPECT_EQ(t_.boites[0].boutons, BoutonsBoite::oui_non);
    EXPECT_TRUE(t_.boites[0].non_par_defaut);
    EXPECT_NE(t_.boites[0].texte.find("contient déjà 2 élément(s) (a.txt, notes.odt) et aucune trace d'une "
                                      "installation de Programme"),
              std::string::npos)
        << t_.boites[0].texte;
    EXPECT_EQ(inst_.echecs,
              std::vector<std::string>{"a.txt : un fichier qui n'est pas de cette installation porte "
                                       "déjà ce nom, il est gardé"});
    std::ifstream lu(dossier / "a.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "à moi");
    const auto r = lire_registre(dossier.string());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->programme, "Programme");
    std::vector<std::string> noms;
    for (const auto& f : r->fichiers)
        if (f.lieu == Lieu::installation)
            noms.push_back(f.nom);
    EXPECT_EQ(noms, (std::vector<std::string>{"prog", "aide.chm", "b.txt"}));
    EXPECT_TRUE(r->en_cours.empty());

    t_ = {};
    EXPECT_EQ(installe("Prog/Donnees"), FinInstallation::incomplete);
    EXPECT_EQ(t_.boites.back().texte.find("contient déjà"), std::string::npos);
    // No to the question: nothing written.
    fs::remove(dossier / nom_registre);
    t_ = {};
    t_.reponses = {Reponse::non};
    EXPECT_EQ(installe("Prog/Donnees"), FinInstallation::abandonnee);
    EXPECT_TRUE(inst_.rien_ecrit());
    EXPECT_FALSE(fs::exists(dossier / nom_registre));
}

TEST(Empreinte, Sha256)
{
    // The standard's vectors, and lengths on each side of the padding's boundaries (55/56, 64 bytes).
    for (const auto& [texte, attendu] :
         {std::pair<std::string, std::string>{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
          {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
          {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
           "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
          {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
          {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"}})
        EXPECT_EQ(sha256(texte), attendu) << texte.size();
}

TEST_F(Moteur, FichiersPresentsAvantLInstallation)
{
    // Installed beside the user's files (the window's Yes): the uninstallation keeps them and
    // says they were there before, apart from a file the user added afterwards.
    const fs::path dossier = base_ / "racine" / "Prog/Donnees";
    fs::create_directories(dossier);
    std::ofstream(dossier / "notes.odt") << "notes";
    ASSERT_EQ(installe("Prog/Donnees"), FinInstallation::terminee);
    std::ofstream(dossier / "apres.txt") << "après";
    Desinstallation u;
    u.confirmer = false;
    BureauTemp c;
    c.base = base_;
    u.services_bureau = &c;
    Temoin t;
    u.verifier_dossier_desinstallation(inst_.desc, inst_.lecteur, t);
    u.desinstaller(inst_.desc, inst_.lecteur, t);
    EXPECT_EQ(u.gardes_avant, std::vector<std::string>{(dossier / "notes.odt").string()});
    EXPECT_EQ(u.gardes, std::vector<std::string>{(dossier / "apres.txt").string()});
    EXPECT_FALSE(fs::exists(dossier / "prog"));
}

TEST(Trace, EntreesVerifieesALaLecture)
{
    // Each entry read is a plain name where the record may hold one; the others are dropped,
    // the record read only in a folder no one else may change, and one without its closing
    // line known as cut short.
    const fs::path d = fs::temp_directory_path() / ("orbilune-trace-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    const std::string lignes = "trace d'installation 2\nprogramme\tP\n"
                               "fichier\tinstallation\t1\t2\t-\tbon.txt\n"
                               "fichier\tinstallation\t1\t2\t-\t../x\n"
                               "fichier\tsysteme\t1\t2\t-\t/etc/passwd\n"
                               "fichier\tailleurs\t1\t2\t-\tx\n"
                               "fichier\tinstallation\t1\t2\t-\tdesinstallation.lst\n"
                               "fichier\tsysteme\t1\t2\tabc\tlib.so\n"
                               "en_cours\tinstallation\t.inst-Ab12Cd\n"
                               "en_cours\tinstallation\t../.inst-Ab12Cd\n"
                               "en_cours\tinstallation\t.inst-Ab12Cde\n"
                               "dossier\tbureau\t16\t5\t7\n"
                               "dossier\tbureau\t17\t5\t7\n"
                               "dossier\t/home\t0\t5\t7\n"
                               "dossier\tbureau\t0\t0\t0\n";
    std::ofstream(d / nom_registre) << lignes << "fin\n";
    fs::permissions(d,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                        | fs::perms::others_exec);
    auto r = lire_registre(d.string());
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->complet);
    ASSERT_EQ(r->fichiers.size(), 1u);
    EXPECT_EQ(r->fichiers[0].nom, "bon.txt");
    EXPECT_EQ(r->en_cours, (std::vector<TemporaireEnCours>{{Lieu::installation, ".inst-Ab12Cd"}}));
    EXPECT_EQ(r->dossiers, (std::vector<DossierCree>{{"bureau", 16, 5, 7}}));

    std::ofstream(d / nom_registre) << lignes;
    r = lire_registre(d.string());
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->complet);

    fs::permissions(d, fs::perms::others_write, fs::perm_options::add);
    EXPECT_FALSE(lire_registre(d.string()));
    EXPECT_EQ(refus_registre(d.string()),
              "le répertoire " + d.string() + " peut être modifié par d'autres utilisateurs (droits 0757)");
    fs::remove_all(d);
}
