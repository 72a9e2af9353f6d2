#include "install/fichiers_raccourci.h"
#include "platform/windows_1252.h"
#include "platform/bureau.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace orbilune::installateur;
namespace pf = orbilune::plateforme;

namespace {

std::string lit(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void ecrit(const fs::path& p, const std::string& octets)
{
    std::ofstream(p, std::ios::binary) << octets;
}

// A shell link read as a reader of the published format reads it: the header, the item list,
// the link information, the strings its flags announce, then the extra data up to the
// block that ends it. `valide` only when every part lies within the file and nothing follows.
struct LienLu {
    bool valide = false;
    std::uint32_t drapeaux = 0, icone = 0, affichage = 0;
    std::string chemin_local;
    std::vector<std::string> chaines;
};

LienLu lit_lien(const std::string& o)
{
    LienLu l;
    std::size_t p = 0;
    const auto entier = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(o[at + i]);
        return v;
    };
    if (o.size() < 76 || entier(0, 4) != 0x4C
        || o.compare(4, 16, std::string("\x01\x14\x02\0\0\0\0\0\xC0\0\0\0\0\0\0\x46", 16)))
        return l;
    l.drapeaux = entier(20, 4);
    l.icone = entier(56, 4);
    l.affichage = entier(60, 4);
    p = 76;
    if (l.drapeaux & 1) {
        if (p + 2 > o.size())
            return l;
        p += 2 + entier(p, 2);
    }
    if (l.drapeaux & 2) {
        if (p + 28 > o.size())
            return l;
        const std::size_t taille = entier(p, 4), o_chemin = entier(p + 16, 4);
        if (p + taille > o.size() || o_chemin >= taille)
            return l;
        l.chemin_local = std::string(o.c_str() + p + o_chemin);
        p += taille;
    }
    for (std::uint32_t bit : {0x4u, 0x8u, 0x10u, 0x20u, 0x40u}) {
        if (!(l.drapeaux & bit))
            continue;
        if (p + 2 > o.size())
            return l;
        const std::size_t n = entier(p, 2);
        if (p + 2 + n > o.size())
            return l;
        l.chaines.push_back(o.substr(p + 2, n));
        p += 2 + n;
    }
    for (;;) {
        if (p + 4 > o.size())
            return l;
        const std::uint32_t bloc = entier(p, 4);
        p += bloc < 4 ? 4 : bloc;
        if (bloc < 4)
            break;
    }
    l.valide = p == o.size();
    return l;
}

// The machine as a shortcut sees it, in a temporary folder: a clock that moves only when
// asked to wait, a shell that may or may not leave its link.
struct BureauTest : ServicesBureau {
    fs::path base;
    double t = 0;
    int pauses = 0;
    bool accepte = true;
    bool ecrit_lien = true;
    std::string dossier(Emplacement e, bool) override
    {
        return e == Emplacement::bureau ? (base / "bureau").string() : std::string();
    }
    std::string dossier_documents_recents(bool) override { return (base / "recents").string(); }
    bool ajouter_document_recent(const std::string& cible) override
    {
        if (accepte && ecrit_lien)
            ecrit(fs::path(dossier_documents_recents(false)) / (nom_fichier(cible) + ".lnk"), pf::lien_shell(cible));
        return accepte;
    }
    double secondes() override { return t; }
    void patiente() override
    {
        t += 0.5;
        ++pauses;
    }
};

struct Temoin : Interlocuteur {
    std::vector<Boite> boites;
    std::vector<std::string> lfic;
    int bips = 0;
    Reponse demande(const Boite& b) override
    {
        boites.push_back(b);
        return Reponse::ok;
    }
    void fichier_en_cours(const std::string& t) override { lfic.push_back(t); }
    void bulle_fichier(const std::string&) override { }
    void compte_copies(const std::string&) override { }
    void debut_copie() override { }
    void progression(int, float) override { }
    void sablier(bool) override { }
    bool evenements() override { return true; }
    void installation_terminee() override { }
    void bip() override { ++bips; }
};

class Raccourcis : public ::testing::Test {
protected:
    void SetUp() override
    {
        c_.base = fs::temp_directory_path() / ("orbilune-racc-" + std::to_string(::getpid()));
        fs::remove_all(c_.base);
        for (const char* d : {"recents", "bureau", "Prog"})
            fs::create_directories(c_.base / d);
        cible_ = (c_.base / "Prog" / "prog").string();
        ecrit(cible_, "#!/bin/sh\n");
        fs::permissions(cible_, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(c_.base); }

    RaccourciFait cree(DossierRaccourci dossier, const std::string& arguments = "", std::int16_t index = 0,
                       std::int16_t affichage = 0)
    {
        return creer_raccourci(dossier, "Mon Prog", cible_, arguments, "", index, "", affichage, ui_, c_);
    }
    fs::path bureau(const char* f) const { return c_.base / "bureau" / f; }

    BureauTest c_;
    Temoin ui_;
    std::string cible_;
};

} // namespace

TEST(FichiersRaccourci, LienDuBureauLisible)
{
    // The platform's recent-documents link: a header, an empty item list, the link information
    // with the path in the ANSI code page, no strings, the closing zero block, nothing after it.
    const std::string chemin = "/opt/Éphémérides/prog";
    const LienLu l = lit_lien(pf::lien_shell(chemin));
    EXPECT_TRUE(l.valide);
    EXPECT_EQ(l.drapeaux, 3u);
    EXPECT_EQ(l.affichage, 1u);
    EXPECT_EQ(l.chemin_local, pf::vers_ansi(chemin));
    EXPECT_TRUE(l.chaines.empty());
}

TEST(FichiersRaccourci, LienModifie)
{
    const std::string cible = "/opt/Prog/prog";
    const std::string recent = pf::lien_shell(cible);
    const std::size_t m = recent.size() - 4; // the end of the link information
    struct Cas {
        ProprietesLien p;
        int drapeaux;
        std::vector<std::string> chaines;
    };
    const Cas cas[] = {
        {{}, 3, {}},
        {{"-x", "", 0, "", 0}, 3 + 32, {"-x"}},
        {{"", "/opt/Prog", 0, "", 7}, 3 + 16, {"/opt/Prog"}},
        {{"a b", "/tmp", 4, "", 3}, 3 + 16 + 32 + 64, {"/tmp", "a b", cible}}, // an icon index points at the target
        {{"", "", 2, "/opt/é.ico", 255}, 3 + 64, {pf::vers_ansi("/opt/é.ico")}},
    };
    for (const Cas& c : cas) {
        const std::string l = lien_modifie(recent, c.p, cible);
        ASSERT_EQ(point_de_coupe(recent), m);
        EXPECT_EQ(static_cast<unsigned char>(l[20]), c.drapeaux);
        EXPECT_EQ(static_cast<unsigned char>(l[56]), c.p.index_icone);
        EXPECT_EQ(static_cast<unsigned char>(l[60]), c.p.commande_affichage);
        for (std::size_t i = 0; i < m; ++i) {
            if (i != 20 && i != 56 && i != 60) {
                ASSERT_EQ(l[i], recent[i]) << "octet " << i;
            }
        }
        // Then each string as a 16-bit count and its characters, then four zero bytes.
        std::string suite;
        for (const auto& s : c.chaines)
            suite += std::string{static_cast<char>(s.size()), '\0'} + s;
        EXPECT_EQ(l.substr(m), suite + std::string(4, '\0'));
        // And a reader of the format finds the same strings and nothing left over.
        const LienLu lu = lit_lien(l);
        EXPECT_TRUE(lu.valide) << c.drapeaux;
        EXPECT_EQ(lu.chaines, c.chaines);
        EXPECT_EQ(lu.chemin_local, cible);
    }
}

TEST(FichiersRaccourci, PointDeCoupe)
{
    using namespace std::string_literals;
    struct Cas {
        std::string octets;
        std::size_t m;
    };
    for (const Cas& c : {Cas{"AB\0\0CD\0\0\0\0"s, 4}, // the pair just before the closing zeros
                         Cas{"\0\0ABCDEFG"s, 2},      // the only pair, at the start
                         Cas{"A\0\0BC\0\0DEFGH"s, 7}, // the last pair before the last five bytes
                         Cas{"ABCDEFGH"s, 2},         // none
                         Cas{"\0\0\0"s, 2}})          // too short to search
        EXPECT_EQ(point_de_coupe(c.octets), c.m) << c.octets.size();
}

TEST(FichiersRaccourci, NomFichierEtUrl)
{
    for (const auto& [chemin, nom] :
         {std::pair{"/opt/Prog/prog", "prog"}, std::pair{"prog", "prog"}, std::pair{"/opt/Prog/", ""}})
        EXPECT_EQ(nom_fichier(chemin), nom);
    EXPECT_EQ(chemin_raccourci_url("/tmp/Favoris/", "Site"), "/tmp/Favoris/Site.url");
    EXPECT_EQ(chemin_raccourci_url("/tmp/Favoris", "Site"), "/tmp/Favoris/Site.url");
    EXPECT_EQ(texte_url("https://example.org/"), "[InternetShortcut]\r\nURL=https://example.org/\r\n");
    EXPECT_EQ(texte_url("/opt/p", "/opt/p", 0),
              "[InternetShortcut]\r\nURL=/opt/p\r\nIconFile=/opt/p\r\nIconIndex=0\r\n");
}

TEST(FichiersRaccourci, Lanceur)
{
    // Marked with the target's folder; a path with "%" is started by the shell, since desktops
    // look the command up before they read "%%".
    EXPECT_EQ(texte_lanceur("Mon Prog", "/opt/A \"b\" $c\\d/prog", "/opt/prog.png", true),
              "[Desktop Entry]\nType=Application\nName=Mon Prog\n"
              "Exec=\"/opt/A \\\\\"b\\\\\" \\\\$c\\\\\\\\d/prog\"\n"
              "Icon=/opt/prog.png\nTerminal=false\nX-Orbilune-Installation=/opt/A \"b\" $c\\\\d\n");
    EXPECT_EQ(texte_lanceur("P", "/opt/100%/prog", "", true),
              "[Desktop Entry]\nType=Application\nName=P\nExec=sh -c \"exec \\\\\"\\\\$0\\\\\"\" \"/opt/100%%/prog\"\n"
              "Terminal=false\nX-Orbilune-Installation=/opt/100%\n");
    EXPECT_EQ(texte_lanceur("Aide de X", "/opt/aide.chm", "", false),
              "[Desktop Entry]\nType=Application\nName=Aide de X\nExec=xdg-open \"/opt/aide.chm\"\nTerminal=false\n"
              "X-Orbilune-Installation=/opt\n");
    EXPECT_EQ(texte_lanceur("X", "/opt/a\nb", "", true), "");
    EXPECT_EQ(texte_lanceur_web("Site", "https://example.org/a b", "/opt/P"),
              "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org/a b\nX-Orbilune-Installation=/opt/P\n");
}

TEST(FichiersRaccourci, CibleDUnLien)
{
    // The path a link records, in Unicode when it carries one, in the ANSI code page else;
    // nothing from bytes that are not a link or stop short.
    const std::string chemin = "/opt/Éphémérides/日本 𝄞/prog";
    EXPECT_EQ(cible_lien(pf::lien_shell(chemin)), chemin);
    EXPECT_EQ(cible_lien(lien_modifie(pf::lien_shell(chemin), {"-x", "", 0, "", 0}, chemin)), chemin);
    std::string ansi = pf::lien_shell("/opt/é/prog");
    ansi[76 + 4 + 4] = 0x1C; // a link information header without the Unicode offsets
    EXPECT_EQ(cible_lien(ansi), "/opt/é/prog");
    const std::string lien = pf::lien_shell(chemin);
    for (std::size_t n : {std::size_t{0}, std::size_t{75}, std::size_t{90}, lien.size() - 30})
        EXPECT_EQ(cible_lien(lien.substr(0, n)), "") << n;
    EXPECT_EQ(cible_lien("[InternetShortcut]\r\nURL=/opt/prog\r\n"), "");
}

TEST_F(Raccourcis, LienDejaPresentTrouveAussitot)
{
    // The shell's link is already there from an earlier run: no wait, patched, deleted.
    c_.ecrit_lien = false;
    const fs::path r = c_.base / "recents" / "prog.lnk";
    const std::string recent = pf::lien_shell(cible_);
    ecrit(r, recent);
    DossierRaccourci dossier = Emplacement::bureau;
    ASSERT_EQ(creer_raccourci(dossier, "Mon Prog", cible_, "", "", 0, "", 0, ui_, c_), RaccourciFait::lien);
    EXPECT_EQ(std::get<std::string>(dossier), (c_.base / "bureau").string()); // replaced for the caller too
    EXPECT_EQ(c_.pauses, 0);
    EXPECT_FALSE(fs::exists(r));
    EXPECT_EQ(lit(bureau("Mon Prog.lnk")), lien_modifie(recent, {}, cible_));
    EXPECT_TRUE(ui_.boites.empty());
    // The launcher beside it runs the program.
    const std::string lanceur = lit(bureau("Mon Prog.desktop"));
    EXPECT_NE(lanceur.find("Exec=\"" + cible_ + "\"\n"), std::string::npos) << lanceur;
    EXPECT_NE(fs::status(bureau("Mon Prog.desktop")).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(Raccourcis, RepliSurUrl)
{
    // No link from the shell, then a link that stays empty: each wait ends past 4.32 seconds
    // with an Internet shortcut of four lines, "Raccourci Url" and a beep.
    for (const bool vide : {false, true}) {
        c_.ecrit_lien = false;
        c_.t = 0;
        c_.pauses = 0;
        if (vide)
            ecrit(c_.base / "recents" / "prog.lnk", "");
        ASSERT_EQ(cree(Emplacement::bureau), RaccourciFait::url);
        EXPECT_GT(c_.t, attente_lien);
        EXPECT_LE(c_.t, attente_lien + 0.5);
        EXPECT_EQ(lit(bureau("Mon Prog.url")), texte_url(cible_, cible_, 0));
        EXPECT_FALSE(fs::exists(bureau("Mon Prog.lnk")));
        EXPECT_TRUE(fs::exists(bureau("Mon Prog.desktop")));
        EXPECT_EQ(ui_.lfic.back(), "Raccourci Url");
        fs::remove(bureau("Mon Prog.url"));
    }
    EXPECT_EQ(ui_.bips, 2);
}

TEST_F(Raccourcis, Refus)
{
    struct Cas {
        const char* nom;
        std::function<RaccourciFait()> fait;
        RaccourciFait attendu;
        std::string titre, texte;
    };
    const std::string absent = (c_.base / "absent").string();
    const Cas cas[] = {
        {"dossier absent", [&] { return cree(absent); }, RaccourciFait::echec, "Création d'un raccourci",
         "Le répertoire '" + absent + "' est introuvable."},
        {"refus du bureau",
         [&] {
             c_.accepte = false;
             return cree(Emplacement::bureau);
         },
         RaccourciFait::echec, "Raccourci", "Erreur de création du raccourci."},
        {"texte trop long",
         [&] {
             c_.accepte = true;
             return cree(Emplacement::bureau, std::string(256, 'a'));
         },
         RaccourciFait::url, "Raccourci",
         "Le raccourci Mon Prog ne peut pas être un lien .lnk : un de ses textes dépasse 255 caractères. Il est écrit "
         "en raccourci Internet (.url)."},
        {"index trop grand", [&] { return cree(Emplacement::bureau, "", 256); }, RaccourciFait::url, "Raccourci",
         "Le raccourci Mon Prog ne peut pas être un lien .lnk : l'index de l'icône n'est pas entre 0 et 255. Il est "
         "écrit en raccourci Internet (.url)."},
        {"affichage négatif", [&] { return cree(Emplacement::bureau, "", 0, -1); }, RaccourciFait::url, "Raccourci",
         "Le raccourci Mon Prog ne peut pas être un lien .lnk : la commande d'affichage n'est pas entre 0 et 255. Il "
         "est écrit en raccourci Internet (.url)."},
    };
    for (const Cas& c : cas) {
        ui_.boites.clear();
        EXPECT_EQ(c.fait(), c.attendu) << c.nom;
        ASSERT_EQ(ui_.boites.size(), 1u) << c.nom;
        EXPECT_EQ(ui_.boites[0].icone, IconeBoite::critique);
        EXPECT_EQ(ui_.boites[0].titre, c.titre);
        EXPECT_EQ(ui_.boites[0].texte, c.texte);
        EXPECT_FALSE(fs::exists(bureau("Mon Prog.lnk"))) << c.nom;
    }
    // 255 characters still fit; a special folder this system lacks gets nothing, silently.
    ui_.boites.clear();
    EXPECT_EQ(cree(Emplacement::bureau, std::string(255, 'a')), RaccourciFait::lien);
    EXPECT_EQ(lit_lien(lit(bureau("Mon Prog.lnk"))).chaines, std::vector<std::string>{std::string(255, 'a')});
    EXPECT_EQ(cree(Emplacement::bureau_commun), RaccourciFait::rien);
    EXPECT_TRUE(ui_.boites.empty());
}

TEST_F(Raccourcis, SeulementLesSiens)
{
    // What stands where a shortcut goes is replaced only when it is this installation's own:
    // a link standing there, or a file of someone else, stays as it was, and the user is told.
    const fs::path dehors = c_.base / "dehors.txt";
    ecrit(dehors, "à quelqu'un d'autre");
    fs::permissions(dehors, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(dehors, bureau("Mon Prog.desktop"));
    ecrit(bureau("Mon Prog.lnk"), "un autre lien");
    EXPECT_EQ(cree(Emplacement::bureau), RaccourciFait::echec);
    EXPECT_EQ(lit(dehors), "à quelqu'un d'autre");
    EXPECT_EQ(fs::status(dehors).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(bureau("Mon Prog.desktop")));
    EXPECT_EQ(lit(bureau("Mon Prog.lnk")), "un autre lien");
    ASSERT_EQ(ui_.boites.size(), 2u);
    EXPECT_EQ(ui_.boites[0].texte,
              "Le raccourci " + bureau("Mon Prog.lnk").string()
                  + " n'est pas écrit : un fichier que cet installateur n'a pas écrit porte déjà "
                    "ce nom.");

    // Gone, then made, then made again over its own earlier copy.
    fs::remove(bureau("Mon Prog.desktop"));
    fs::remove(bureau("Mon Prog.lnk"));
    ui_.boites.clear();
    EXPECT_EQ(cree(Emplacement::bureau), RaccourciFait::lien);
    EXPECT_EQ(cree(Emplacement::bureau), RaccourciFait::lien);
    EXPECT_TRUE(ui_.boites.empty());
    const std::string installation = (c_.base / "Prog").string();
    for (const char* f : {"Mon Prog.lnk", "Mon Prog.desktop"}) {
        EXPECT_TRUE(raccourci_a_nous(bureau(f).string(), installation)) << f;
        EXPECT_TRUE(raccourci_a_nous(bureau(f).string(), installation + "/")) << f;
        EXPECT_FALSE(raccourci_a_nous(bureau(f).string(), (c_.base / "Autre").string())) << f;
        EXPECT_FALSE(raccourci_a_nous(bureau(f).string(), "")) << f;
    }
}

TEST_F(Raccourcis, ReconnaitreLesSiens)
{
    const std::string installation = (c_.base / "Prog").string();
    struct Cas {
        const char* nom;
        std::string octets;
        bool a_nous;
    };
    const Cas cas[] = {
        {"a.desktop", texte_lanceur("P", cible_, "", true), true},
        {"b.desktop", "[Desktop Entry]\nName=P\nExec=" + cible_ + "\n", false}, // no mark: someone else's
        {"c.desktop", "[Autre]\nX-Orbilune-Installation=" + installation + "\n", false},
        {"d.desktop", texte_lanceur("P", "/ailleurs/prog", "", true), false},
        {"e.desktop", texte_lanceur_web("Site", "https://example.org", installation), true},
        {"f.lnk", pf::lien_shell(cible_), true},
        {"g.lnk", pf::lien_shell(installation), false}, // the folder itself, not inside it
        {"h.lnk", pf::lien_shell("/usr/bin/prog"), false},
        {"i.url", texte_url(cible_, cible_, 0), true},
        {"j.url", texte_url("https://example.org/ephem"), true}, // the description's web address
        {"k.url", texte_url("https://example.org/autre"), false},
        {"l.url", texte_url(installation + "/../dehors"), false},
        {"m.txt", texte_lanceur("P", cible_, "", true), false},
    };
    for (const Cas& c : cas) {
        ecrit(bureau(c.nom), c.octets);
        EXPECT_EQ(raccourci_a_nous(bureau(c.nom).string(), installation, "https://example.org/ephem"), c.a_nous)
            << c.nom;
    }
    // Never a link, even to one of its own; never a pipe, which is not opened at all.
    fs::create_symlink(bureau("a.desktop"), bureau("lien.desktop"));
    EXPECT_FALSE(raccourci_a_nous(bureau("lien.desktop").string(), installation));
    ASSERT_EQ(::mkfifo(bureau("tube.desktop").c_str(), 0600), 0);
    EXPECT_FALSE(raccourci_a_nous(bureau("tube.desktop").string(), installation));
}
