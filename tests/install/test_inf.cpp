#include "install/inf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace orbilune::installateur;

namespace {

// Lines joined as the reader holds them: each followed by CR LF.
std::string texte(std::initializer_list<const char*> lignes)
{
    std::string t;
    for (const char* l : lignes)
        t.append(l).append("\r\n");
    return t;
}

class FichierInf : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier_ = fs::temp_directory_path() / ("orbilune-inf-" + std::to_string(::getpid()));
        fs::create_directories(dossier_);
    }
    void TearDown() override { fs::remove_all(dossier_); }
    std::string ecrit(const std::string& octets)
    {
        std::ofstream(dossier_ / "Install.inf", std::ios::binary) << octets;
        return chemin_inf(dossier_.string());
    }
    fs::path dossier_;
};

} // namespace

TEST(LireCle, OrdreDesClesEtValeursTellesQuelles)
{
    // "Programme=" is found inside "NomProgramme=" when that line comes first.
    const auto avant = texte({"[Général]", "NomProgramme=Orbilune", "Programme=orbilune"});
    EXPECT_EQ(lire_cle(avant, "Général", "Programme"), "Orbilune");
    const auto apres = texte({"[Général]", "Programme=orbilune", "NomProgramme=Orbilune", "Info1=  deux espaces  "});
    EXPECT_EQ(lire_cle(apres, "Général", "Programme"), "orbilune");
    EXPECT_EQ(lire_cle(apres, "Général", "NomProgramme"), "Orbilune");
    EXPECT_EQ(lire_cle(apres, "Général", "Info1"), "  deux espaces  ");
    EXPECT_EQ(lire_cle(apres, "Général", "Absente"), "");
    EXPECT_EQ(lire_cle(texte({"[Général]", "x=", "Programme=p"}), "général", "Programme"), "p")
        << "a header spelled otherwise is absent: the search starts near the beginning";
    EXPECT_EQ(lire_cle("", "Général", "Programme"), "");
}

TEST(LireCle, SectionsEtPositions)
{
    // "Fichiers" before "Général"; a key missing from its own section is found in a later one.
    const auto t = texte({"[Fichiers]", "F1=a.txt", "Programme=tôt", "[Général]", "Programme=p", "F2=b.txt"});
    EXPECT_EQ(lire_cle(t, "Général", "Programme"), "p");
    EXPECT_EQ(lire_cle(t, "Fichiers", "F1"), "a.txt");
    EXPECT_EQ(lire_cle(t, "Fichiers", "F2"), "b.txt");
    // Without its header, a key is looked for from character length("[" + section + "]") + 2 on.
    EXPECT_EQ(lire_cle("F1=x\r\nF1=y\r\n", "A", "F1"), "y");
    EXPECT_EQ(lire_cle("F1=x\r\nF1=y\r\n", "Absente", "F1"), "");
}

TEST(LireCle, LimiteDe32767Caracteres)
{
    // The CR that ends the value must lie at character 32 767 at the latest; "é" counts once.
    for (const std::string motif : {"x", "é"}) {
        std::string t = "[Général]\r\n";
        for (std::size_t n = 11; n < 32761; ++n)
            t += motif;
        t += "\r\nA=";
        EXPECT_EQ(lire_cle(t + "v\r\n", "Général", "A"), "v") << motif; // CR at 32 767
        EXPECT_EQ(lire_cle(t + "vw\r\n", "Général", "A"), "") << motif; // CR at 32 768
    }
    // A 40 000-character file is searched without harm; keys near its end read as "".
    std::string grand = texte({"[Général]", "Programme=p"}) + std::string(40000, 'x') + "\r\nNomAide=a\r\n";
    EXPECT_EQ(lire_cle(grand, "Général", "Programme"), "p");
    EXPECT_EQ(lire_cle(grand, "Général", "NomAide"), "");
}

TEST(Description, DisqueEspaceEtFichiers)
{
    struct Cas {
        const char* disque;
        const char* attendu;
    };
    for (const Cas& c : {Cas{"C", "C:"}, Cas{"d:\\", "d:"}, Cas{"", ":"}, Cas{"Été", "É:"}}) {
        const auto d = lire_description(texte({"[Général]", (std::string("DisqueInstallDéfaut=") + c.disque).c_str()}));
        EXPECT_EQ(d.disque, c.attendu) << c.disque;
    }
    EXPECT_EQ(lire_description("").disque, ":");

    auto d = lire_description(texte({"[Général]", "RépertoireInstallDéfaut=Orbilune\\Calendrier", "EspaceRequis=3Mo",
                                     "[Fichiers]", "F1=a", "F2=b", "F3=", "F4= x", "[FichiersSystem]", "Fs1=s"}));
    EXPECT_EQ(d.repertoire, "Orbilune/Calendrier");
    EXPECT_EQ(d.fichiers[2], "");
    EXPECT_EQ(d.fichiers[3], " x");
    EXPECT_EQ(d.fichiers_systeme[0], "s");
    normaliser_espace_requis(d);
    EXPECT_EQ(d.espace_requis, 3);
    compter_fichiers(d);
    EXPECT_EQ(d.nb_fichiers, 4);

    auto trois = lire_description(texte({"[Fichiers]", "F1=a", "F2=b", "[FichiersSystem]", "Fs1=s"}));
    compter_fichiers(trois);
    EXPECT_EQ(trois.nb_fichiers, 3);
}

TEST(Description, EspaceRequis)
{
    struct Cas {
        const char* valeur;
        double mo;
    };
    for (const Cas& c : {Cas{"12Mo", 12}, Cas{"12 Mo", 12}, Cas{"12", 0}, Cas{"12mo", 0}, Cas{"2.5Mo", 2.5},
                         Cas{"2,5Mo", 2}, Cas{"1 2Mo", 12}, Cas{"Mo", 0}, Cas{"", 0}, Cas{"\t3\nMo", 3},
                         Cas{"-4Mo", -4}, Cas{"1e1Mo", 10}, Cas{"2eMo", 2}, Cas{"beaucoupMo", 0}})
        EXPECT_EQ(normaliser_espace_requis(c.valeur), c.mo) << c.valeur;
    EXPECT_EQ(texte_nombre(2.5), "2,5");
    EXPECT_EQ(texte_nombre(12), "12");
}

TEST_F(FichierInf, LignesEtJeuxDeCaracteres)
{
    const std::string attendu = "[Général]\r\nNomProgramme=Éphémérides\r\n";
    // Windows-1252, UTF-8 with and without a byte-order mark, LF ends, no final line break.
    for (const std::string& octets :
         {std::string("[G\xE9n\xE9ral]\r\nNomProgramme=\xC9ph\xE9m\xE9rides\r\n"),
          std::string("\xEF\xBB\xBF[Général]\r\nNomProgramme=Éphémérides\r\n"),
          std::string("[Général]\nNomProgramme=Éphémérides\n"), std::string("[Général]\r\nNomProgramme=Éphémérides")}) {
        const auto t = lire_fichier_inf(ecrit(octets));
        ASSERT_TRUE(t);
        EXPECT_EQ(*t, attendu);
        EXPECT_EQ(lire_description(*t).nom_programme, "Éphémérides");
    }
    EXPECT_EQ(decode_inf("\x80\x9D\xFF"), "€\xC2\x9Dÿ");
    // Line by line: one stray Windows-1252 byte in a UTF-8 file leaves the other lines as they are.
    EXPECT_EQ(decode_inf("\xEF\xBB\xBF[Général]\r\nInfo2=Caf\xE9\r\n\r\nNomProgramme=Éph\n"),
              "[Général]\r\nInfo2=Café\r\n\r\nNomProgramme=Éph\n");
    EXPECT_EQ(lire_fichier_inf(ecrit("")), std::string());
    EXPECT_EQ(chemin_inf("/"), "/Install.inf");
}

TEST_F(FichierInf, IllisibleSansAttendre)
{
    // Absent, a folder, a pipe (never waited on): no text, and the message that says why.
    const std::string chemin = chemin_inf(dossier_.string());
    std::string message;
    EXPECT_FALSE(lire_fichier_inf(chemin, &message));
    EXPECT_EQ(message, "Installation impossible, le fichier Install.INF est absent");
    fs::create_directory(chemin);
    EXPECT_FALSE(lire_fichier_inf(chemin, &message));
    EXPECT_EQ(message, "Installation impossible, le fichier Install.INF ne peut pas être lu : c'est un dossier.");
    fs::remove(chemin);
    ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0);
    EXPECT_FALSE(lire_fichier_inf(chemin, &message));
    EXPECT_EQ(
        message,
        "Installation impossible, le fichier Install.INF ne peut pas être lu : ce n'est pas un fichier ordinaire.");
}

TEST(NomsSurs, FichiersEtDossiers)
{
    for (const char* nom : {"orbilune", " x", "festara.chm", "a..b", "...", ".cache"})
        EXPECT_TRUE(nom_fichier_simple(nom)) << nom;
    for (const char* nom : {"", ".", "..", "a/b", "..\\x", "/etc/passwd"})
        EXPECT_FALSE(nom_fichier_simple(nom)) << nom;
    for (const char* d : {"", "Orbilune", "Orbilune/Calendrier", "a\\b", "..a/b.."})
        EXPECT_TRUE(dossier_relatif_sur(d)) << d;
    for (const char* d : {"..", "a/../..", "a\\..\\b", "/tmp", "\\x", "a/.."})
        EXPECT_FALSE(dossier_relatif_sur(d)) << d;
}

TEST(LireCle, DebutDeRechercheSansEnTete)
{
    // "[A]" is absent: the search starts at character 5 (length of "[A]" + 2), so a key
    // written there is found and one character earlier is not.
    EXPECT_EQ(lire_cle("abcdF1=x\r\n", "A", "F1"), "x");
    EXPECT_EQ(lire_cle("abcF1=x\r\n", "A", "F1"), "");
}
