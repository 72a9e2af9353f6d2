// The help's pages and the about box's settings.
#include "platform/dossiers.h"
#include "fetes/coordonnees_auteurs.h"
#include "fetes/pages_aide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace orbilune;
namespace fs = std::filesystem;

namespace {

fs::path dossier_aide()
{
    // The help folder is found as the parent of the data path of aide/index.html; an empty path
    // fails the first sheet test.
    return fs::path(plateforme::chemin_donnee("aide/index.html")).parent_path();
}

std::string contenu(const fs::path& p)
{
    // A file that cannot be opened gives an empty string, so the page's title check fails instead
    // of throwing.
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

TEST(Apropos, HoteDuSite)
{
    // The scheme, port, path and query are dropped; an address without a scheme is returned as it
    // is.
    const std::pair<const char*, const char*> cas[] = {
        {"https://orbilune.example/", "orbilune.example"},
        {"http://www.exemple.fr:8080/chemin?x=1", "www.exemple.fr"},
        {"https://exemple.org", "exemple.org"},
        {"exemple.org", "exemple.org"},
    };
    for (const auto& [adresse, hote] : cas)
        EXPECT_EQ(hote_site(adresse), hote) << adresse;
    EXPECT_EQ(hote_site(site_web), "orbilune.example");
    EXPECT_EQ(lien_courriel(auteurs[1]), "mailto:julien.gregoire@orbilune.example");
}

TEST(Apropos, NomDuProgrammeDansLesTextes)
{
    // "d'" is used before a vowel, an accented É included, and "de " otherwise, the empty name
    // too.
    const std::pair<const char*, const char*> de[] = {
        {"Orbilune", "d'Orbilune"}, {"Éphémérides", "d'Éphémérides"}, {"almanach", "d'almanach"},
        {"Lunaire", "de Lunaire"},  {"Yazdgardi", "de Yazdgardi"},    {"", "de "},
    };
    for (const auto& [nom, texte] : de)
        EXPECT_EQ(de_nom(nom), texte) << nom;
    EXPECT_EQ(nom_document("Fêtes de l'année 2025"), "Orbilune — Fêtes de l'année 2025");
    // Spaces at the ends are trimmed and runs of spaces become one.
    EXPECT_EQ(nom_document(" Calendrier Juif: An 5784  =  2023 - 2024 "),
              "Orbilune — Calendrier Juif: An 5784 = 2023 - 2024");
}

TEST(Aide, LesPagesDuSommaireSontLesPagesDuDossier)
{
    const fs::path dossier = dossier_aide();
    ASSERT_FALSE(dossier.empty());
    std::set<std::string> fichiers, sommaire;
    for (const auto& e : fs::directory_iterator(dossier))
        if (e.path().extension() == ".html")
            fichiers.insert(e.path().filename().string());
    for (const PageAide& p : pages_aide)
        sommaire.insert(std::string(p.fichier));
    // The sets are compared both ways: a page missing from the folder and a file missing from the
    // contents both fail.
    EXPECT_EQ(fichiers, sommaire);
    EXPECT_EQ(pages_aide[0].fichier, "index.html");
}

TEST(Aide, ChaquePageATitreEtLiensValides)
{
    const fs::path dossier = dossier_aide();
    // Group 1 is the target up to any "#" or quote; a fragment, in group 2, is ignored.
    const std::regex lien(R"re(href="([^"#]*)(#[^"]*)?")re");
    std::set<std::string> cibles_de_l_accueil;
    for (const PageAide& p : pages_aide) {
        SCOPED_TRACE(std::string(p.fichier));
        const std::string html = contenu(dossier / p.fichier);
        EXPECT_NE(html.find("<title>" + std::string(p.titre) + "</title>"), std::string::npos);
        EXPECT_NE(html.find("<html lang=\"fr\">"), std::string::npos);
        for (auto it = std::sregex_iterator(html.begin(), html.end(), lien); it != std::sregex_iterator(); ++it) {
            const std::string cible = (*it)[1];
            // Empty targets (links to an anchor of the same page), web links and mail links are
            // not files and are skipped.
            if (cible.empty() || cible.starts_with("http") || cible.starts_with("mailto:"))
                continue;
            EXPECT_TRUE(fs::exists(dossier / cible)) << cible;
            if (p.fichier == "index.html")
                cibles_de_l_accueil.insert(cible);
        }
    }
    // The introduction leads to every other page.
    for (std::size_t i = 1; i < pages_aide.size(); ++i)
        EXPECT_TRUE(cibles_de_l_accueil.count(std::string(pages_aide[i].fichier))) << pages_aide[i].fichier;
}

TEST(Aide, PageDesFenetres)
{
    EXPECT_EQ(page_aide_fenetre("Russe"), "fetes-orthodoxes.html");
    EXPECT_EQ(page_aide_fenetre("FormEquinoxe"), "derive-equinoxes.html");
    // An unknown window falls back to index.html.
    EXPECT_EQ(page_aide_fenetre("Inconnue"), "index.html");
    for (const char* f : {"FormFestara", "Param", "Calendriers", "CalJuif", "CalArab", "CalPata", "Russe",
                          "Repartition", "FormEquinoxe", "Imprim", "apropos"})
        EXPECT_GE(rang_page_aide(page_aide_fenetre(f)), 0) << f;
    // A page not in the contents has rank -1, the value the loop above rules out.
    EXPECT_EQ(rang_page_aide("absente.html"), -1);
}
