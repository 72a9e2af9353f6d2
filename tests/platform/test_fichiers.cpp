#include "platform/fichiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace orbilune::plateforme;

namespace {

std::string contenu(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

unsigned mode(const fs::path& p)
{
    struct stat st { };
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

class Fichiers : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier_ = fs::temp_directory_path() / ("orbilune-fichiers-" + std::to_string(::getpid()));
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
    }
    void TearDown() override { fs::remove_all(dossier_); }
    // The names the folder holds, sorted.
    std::vector<std::string> noms() const
    {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(dossier_))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    fs::path dossier_;
};

} // namespace

TEST(CheminsDeFichiers, DossierParent)
{
    // A name without "/" lies in the current folder, never at the root nor nowhere.
    for (const auto& [chemin, parent] : {std::pair{"/opt/Prog/prog", "/opt/Prog"}, std::pair{"/prog", "/"},
                                         std::pair{"Prog/prog", "Prog"}, std::pair{"prog", "."}})
        EXPECT_EQ(dossier_parent(chemin), parent) << chemin;
}

TEST_F(Fichiers, EcritureAtomique)
{
    // Given permissions: a link standing at the name is replaced, its target left as it was.
    const fs::path autre = dossier_ / "autre.txt", f = dossier_ / "f.txt";
    std::ofstream(autre) << "à quelqu'un d'autre";
    fs::create_symlink(autre, f);
    std::string raison;
    ASSERT_EQ(ecrire_fichier(f.string(), "nouveau", 0640, &raison), ResultatFichier::ok) << raison;
    EXPECT_FALSE(fs::is_symlink(f));
    EXPECT_EQ(contenu(f), "nouveau");
    EXPECT_EQ(mode(f), 0640u);
    EXPECT_EQ(contenu(autre), "à quelqu'un d'autre");

    // Without: the file replaced keeps its mode; a temporary of this process's naming is gone.
    ::chmod(f.c_str(), 0604);
    ASSERT_EQ(ecrire_atomiquement(f.string(), "encore", {std::nullopt, true}), 0);
    EXPECT_EQ(contenu(f), "encore");
    EXPECT_EQ(mode(f), 0604u);
    EXPECT_EQ(noms(), (std::vector<std::string>{"autre.txt", "f.txt"}));

    // A folder that does not exist: the system's reason, nothing written.
    EXPECT_EQ(ecrire_fichier((dossier_ / "absent" / "g.txt").string(), "x", 0644, &raison), ResultatFichier::echec);
    EXPECT_EQ(raison, "fichier ou dossier introuvable");
    EXPECT_EQ(noms(), (std::vector<std::string>{"autre.txt", "f.txt"}));
}

TEST_F(Fichiers, LectureEtCopie)
{
    // A copy replaces its destination whole, with the source's permissions and time, and leaves
    // no temporary; the temporary's path is told before any byte is written.
    const fs::path source = dossier_ / "source", destination = dossier_ / "destination";
    const std::string octets(200000, 'x');
    std::ofstream(source, std::ios::binary) << octets;
    ::chmod(source.c_str(), 0750);
    std::ofstream(destination) << "ancien";
    std::string temporaire;
    ASSERT_EQ(copier_fichier_suivi(source.string(), destination.string(),
                                   [&](const std::string& t) {
                                       temporaire = t;
                                       return true;
                                   }),
              ResultatFichier::ok);
    EXPECT_TRUE(nom_temporaire_de_copie(nom_fichier(temporaire))) << temporaire;
    EXPECT_EQ(dossier_parent(temporaire), dossier_.string());
    const Lecture lu = lire_fichier(destination.string());
    EXPECT_EQ(lu.etat, EtatLecture::ok);
    EXPECT_EQ(lu.octets, octets);
    EXPECT_EQ(mode(destination), 0750u);
    EXPECT_EQ(date_modification(destination.string()), date_modification(source.string()));
    EXPECT_EQ(noms(), (std::vector<std::string>{"destination", "source"}));

    // Refused before it is written: nothing left, the destination as it was.
    EXPECT_EQ(
        copier_fichier_suivi(source.string(), (dossier_ / "autre").string(), [](const std::string&) { return false; }),
        ResultatFichier::echec);
    EXPECT_EQ(noms(), (std::vector<std::string>{"destination", "source"}));

    // Reading: at the limit, past it, and what is not a regular file.
    const Lecture a_la_limite = lire_fichier(source.string(), false, 200000);
    EXPECT_EQ(a_la_limite.etat, EtatLecture::ok);
    EXPECT_EQ(a_la_limite.octets, octets);
    EXPECT_EQ(lire_fichier(source.string(), false, 199999).etat, EtatLecture::trop_grand);
    EXPECT_EQ(lire_fichier(dossier_.string()).etat, EtatLecture::dossier);
    EXPECT_EQ(lire_fichier((dossier_ / "absent").string()).etat, EtatLecture::absent);
}

TEST_F(Fichiers, EtatALaNanoseconde)
{
    // Two modification times a nanosecond apart make two states; the same time, one.
    const fs::path f = dossier_ / "f";
    std::ofstream(f) << "lune";
    auto etat_a = [&](long nanosecondes) {
        const struct timespec t[2] = {{1700000000, 0}, {1700000000, nanosecondes}};
        ::utimensat(AT_FDCWD, f.c_str(), t, 0);
        return etat_fichier(f.string());
    };
    const std::optional<EtatFichier> avant = etat_a(500);
    ASSERT_TRUE(avant.has_value());
    EXPECT_EQ(avant->taille, 4u);
    EXPECT_NE(etat_a(501), avant);
    EXPECT_EQ(etat_a(500), avant);
    EXPECT_FALSE(etat_fichier(dossier_.string()).has_value());
}
