/*
 * Makes a program's shortcut in a folder. It asks the shell to add the target to the recent
 * documents and waits for the .lnk that appears there. That file is copied, cut at its last pair
 * of zero bytes, its flags, icon index and display command are patched, the working folder,
 * arguments and icon location are appended, and the recent one is deleted. When the link's limits
 * are exceeded or the recent link never comes, a .url Internet shortcut is written instead. Each
 * outcome that writes a shortcut also writes a .desktop launcher beside it.
 */
#include "install/racc.h"

#include "install/icone.h"
#include "install/inf.h"
#include "platform/ansi.h"
#include "platform/bureau.h"
#include "platform/fichiers.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace orbilune::installateur {

namespace fs = std::filesystem;
namespace pf = orbilune::plateforme;

namespace {

// Offsets in the shell link's header that lien_modifie overwrites, one byte each: the flags, the
// icon index and the display command.
constexpr std::size_t octet_drapeaux = 20, octet_icone = 56, octet_affichage = 60;

// The icon location a ".lnk" carries: the icon file, or the target itself for an icon
// other than the first.
std::string emplacement_icone(const ProprietesLien& p, const std::string& cible)
{
    if (!p.fichier_icone.empty())
        return p.fichier_icone;
    // With no icon file, index 0 gives no location at all, so no icon string is appended and the
    // icon flag stays off; index 2 with no file points at the target itself.
    return p.index_icone > 0 ? cible : std::string();
}

bool octet_valide(std::int16_t v)
{
    // Both values are int16 but each is written as a single header byte, so only 0 to 255 fit.
    return v >= 0 && v <= 255;
}

// A value of a launcher, whose texts hold no control character: backslashes are doubled.
std::string valeur_lanceur(const std::string& s)
{
    // For instance a\b becomes a\\b, which a launcher reader turns back into a\b.
    std::string r;
    for (char c : s) {
        if (c == '\\')
            r += '\\';
        r += c;
    }
    return r;
}

// One argument of a launcher's command, quoted: inside the quotes, '"', '`', '$' and '\'
// take a backslash; then the value's own escaping doubles every backslash, and a '%' is
// doubled so that it is not read as a field code.
std::string argument_lanceur(const std::string& s)
{
    // Example: /opt/a$b becomes "/opt/a\$b" here, and "/opt/a\\$b" after valeur_lanceur; a target
    // 50% ends as "50%%".
    std::string cite = "\"";
    for (char c : s) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            cite += '\\';
        cite += c;
    }
    cite += '"';
    std::string r;
    for (char c : valeur_lanceur(cite)) {
        r += c;
        if (c == '%')
            r += '%';
    }
    return r;
}

// The .url replacement points at the target and names the target itself as icon file, index 0; the
// status line and a beep show that another kind of shortcut was made.
void fallback_url(const std::string& dossier, const std::string& nom, const std::string& cible, Interlocuteur& ui)
{
    ui.fichier_en_cours("Raccourci Url");
    ui.bip();
    ecrire_raccourci_url(dossier, nom, cible, cible, 0);
}

// Waits until the file is there and, then, not empty; false after the longest wait.
bool attend_lien(const std::string& r, Coquille& c)
{
    std::error_code ec;
    // Phase 0 waits for the file to exist and phase 1 for it to have content; each phase gets its
    // own full attente_lien seconds from its start, with a c.patiente() between tries.
    for (int phase = 0; phase < 2; ++phase) {
        const double debut = c.secondes();
        // On error file_size returns the largest value, which is above 0, hence the separate !ec
        // test.
        const auto pret = [&] { return phase == 0 ? fs::exists(r, ec) : fs::file_size(r, ec) > 0 && !ec; };
        while (!pret()) {
            if (c.secondes() - debut > attente_lien)
                return false;
            c.patiente();
        }
    }
    return true;
}

} // namespace

Boite boite_nom_raccourci(const std::string& nom)
{
    return {IconeBoite::critique, BoutonsBoite::ok, "Création d'un raccourci",
            "Le nom « " + nom + " » n'est pas un simple nom de fichier : le raccourci n'est pas créé."};
}

std::string Coquille::dossier_special(int id, bool creer)
{
    return pf::dossier_special(id, creer);
}

bool Coquille::ajouter_document_recent(const std::string& cible)
{
    return pf::ajouter_document_recent(cible);
}

double Coquille::secondes()
{
    // The steady clock never goes back, so differences of these seconds measure waits even if the
    // system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Coquille::patiente()
{
    // Ten milliseconds between two tries of attend_lien.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

Coquille& coquille_systeme()
{
    // One instance for the whole process, built on the first call.
    static Coquille c;
    return c;
}

std::string chemin_dossier_special(int id, Coquille& c)
{
    // Looks the folder up without creating it.
    return c.dossier_special(id, false);
}

std::string limite_lien(const ProprietesLien& p, const std::string& cible)
{
    // Measured on the ANSI form, which is what lien_modifie writes behind a one-byte length; 256
    // such bytes already give a reason.
    for (const std::string& s : {p.dossier_travail, p.arguments, emplacement_icone(p, cible)})
        if (pf::vers_ansi(s).size() > 255)
            return "un de ses textes dépasse 255 caractères";
    if (!octet_valide(p.index_icone))
        return "l'index de l'icône n'est pas entre 0 et 255";
    if (!octet_valide(p.commande_affichage))
        return "la commande d'affichage n'est pas entre 0 et 255";
    return {};
}

std::size_t point_de_coupe(const std::string& lien)
{
    // The shell's link ends with four zero bytes after its link information. The search
    // starts before the last five bytes, so that the copied part ends with the link
    // information itself and never takes one of those four: the strings that follow must
    // start where a reader of the link looks for them.
    const auto n = static_cast<std::ptrdiff_t>(lien.size());
    // Example: for a 100-byte link the search starts at k = 94, so the latest pair it can find is
    // bytes 94 and 95 and the cut is at most 96. A link under 6 bytes, or one without such a pair,
    // is cut at 2.
    for (std::ptrdiff_t k = n - 6; k >= 0; --k)
        if (lien[k] == '\0' && lien[k + 1] == '\0')
            return static_cast<std::size_t>(k + 2);
    return 2;
}

std::string lien_modifie(const std::string& recent, const ProprietesLien& p, const std::string& cible)
{
    const std::size_t m = point_de_coupe(recent);
    std::string l = recent.substr(0, m);
    // A template shorter than the cut (an empty file is cut at 2) is padded with zero bytes up to
    // it.
    l.resize(m, '\0');
    const std::string icone = emplacement_icone(p, cible);
    // Example: a working folder, no arguments and no icon give 3 + 16 = 19. The bits 16, 32 and 64
    // match the strings appended below, in that order.
    const int drapeaux = 3 + (p.dossier_travail.empty() ? 0 : 16) + (p.arguments.empty() ? 0 : 32) +
                         (icone.empty() ? 0 : 64);
    const std::pair<std::size_t, int> entete[] = {
        {octet_drapeaux, drapeaux}, {octet_icone, p.index_icone}, {octet_affichage, p.commande_affichage}};
    for (const auto& [position, valeur] : entete)
        if (position < l.size())
            l[position] = static_cast<char>(valeur & 0xFF);
    // Each string is written as its length in two bytes, the low byte then zero (limite_lien keeps
    // it under 256), then its ANSI bytes, with no terminator. An empty one is left out, and its
    // flag is off.
    for (const std::string& s : {p.dossier_travail, p.arguments, icone}) {
        if (s.empty())
            continue;
        const std::string ansi = pf::vers_ansi(s);
        l += static_cast<char>(ansi.size() & 0xFF);
        l += '\0';
        l += ansi;
    }
    // The four closing zero bytes, in place of those the cut left out.
    l.append(4, '\0');
    return l;
}

std::string texte_url(const std::string& adresse, const std::string& fichier_icone, int index_icone)
{
    // Lines end with CR LF; IconFile and IconIndex come only with an icon file, so an index alone
    // is dropped.
    std::string t = "[InternetShortcut]\r\nURL=" + adresse + "\r\n";
    if (!fichier_icone.empty())
        t += "IconFile=" + fichier_icone + "\r\nIconIndex=" + std::to_string(index_icone) + "\r\n";
    return t;
}

std::string chemin_raccourci_url(const std::string& dossier, const std::string& nom)
{
    // Example: "/a" and "/a/" with the name x both give /a/x.url.
    return dossier + (!dossier.empty() && dossier.back() == '/' ? "" : "/") + nom + ".url";
}

bool ecrire_raccourci_url(const std::string& dossier, const std::string& nom, const std::string& adresse,
                          const std::string& fichier_icone, int index_icone)
{
    std::ofstream f(chemin_raccourci_url(dossier, nom), std::ios::binary | std::ios::trunc);
    // True only when the file opened, the text was written and the flush succeeded; an existing
    // file of that name is replaced.
    return f && (f << texte_url(adresse, fichier_icone, index_icone)) && f.flush();
}

std::string texte_lanceur(const std::string& nom, const std::string& cible, const std::string& icone,
                          bool executable)
{
    // A control character, newline included, would break the line format, so the launcher is
    // refused with "". Bytes from 0x80 up pass, thanks to the unsigned cast.
    for (char c : cible + nom + icone)
        if (static_cast<unsigned char>(c) < 0x20)
            return {};
    std::string t = "[Desktop Entry]\nType=Application\nName=" + valeur_lanceur(nom) + "\nExec=" +
                    (executable ? "" : "xdg-open ") + argument_lanceur(cible) + "\n";
    if (!icone.empty())
        t += "Icon=" + valeur_lanceur(icone) + "\n";
    return t + "Terminal=false\n";
}

bool ecrire_lanceur(const std::string& dossier, const std::string& nom, const std::string& cible)
{
    std::string icone;
    // The first icon candidate that exists as a regular file is used; with none, the launcher has
    // no Icon line.
    for (const auto& f : fichiers_icone(cible))
        if (pf::fichier_ordinaire(f)) {
            icone = f;
            break;
        }
    std::error_code ec;
    const auto droits = fs::status(cible, ec).permissions();
    // Executable means a regular file with the owner's execute bit; a folder or a missing target
    // goes through xdg-open.
    const bool executable = !ec && fs::is_regular_file(cible, ec) && (droits & fs::perms::owner_exec) != fs::perms::none;
    const std::string texte = texte_lanceur(nom, cible, icone, executable);
    if (texte.empty())
        return false;
    const fs::path chemin = fs::path(dossier) / (nom + ".desktop");
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        if (!f || !(f << texte) || !f.flush())
            return false;
    }
    // Desktops run a launcher of the desktop folder only when it is executable.
    fs::permissions(chemin, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
    // Failing to add the execute bits does not change the result: the launcher file exists.
    return true;
}

RaccourciFait creer_raccourci(DossierRaccourci& dossier, const std::string& nom, const std::string& cible,
                              const std::string& arguments, const std::string& dossier_travail,
                              std::int16_t index_icone, const std::string& fichier_icone,
                              std::int16_t commande_affichage, Interlocuteur& ui, Coquille& c)
{
    // A special folder id is resolved in place, creating the folder, so the caller's variant holds
    // the path afterwards.
    if (const int* id = std::get_if<int>(&dossier)) {
        dossier = c.dossier_special(*id, true);
        // A special folder this system does not have: nothing is made (never at the root).
        if (std::get<std::string>(dossier).empty())
            return RaccourciFait::rien;
    }
    const std::string d = std::get<std::string>(dossier);
    if (!pf::dossier_existe(d)) {
        ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Création d'un raccourci",
                    "Le répertoire '" + d + "' est introuvable."});
        return RaccourciFait::rien;
    }
    if (!nom_fichier_simple(nom)) {
        ui.demande(boite_nom_raccourci(nom));
        return RaccourciFait::rien;
    }

    const ProprietesLien p{arguments, dossier_travail, index_icone, fichier_icone, commande_affichage};
    // Text too long or a number out of range for the link format: a .url and a launcher are
    // written instead, and the result is url.
    if (const std::string raison = limite_lien(p, cible); !raison.empty()) {
        ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Raccourci",
                    "Le raccourci " + nom + " ne peut pas être un lien .lnk : " + raison +
                        ". Il est écrit en raccourci Internet (.url)."});
        fallback_url(d, nom, cible, ui);
        ecrire_lanceur(d, nom, cible);
        return RaccourciFait::url;
    }

    // The shell makes a .lnk for the target in the recent documents folder; it is the template for
    // this shortcut.
    if (!c.ajouter_document_recent(cible)) {
        ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Raccourci", "Erreur de création du raccourci."});
        return RaccourciFait::rien;
    }
    // It is expected under the target's file name plus .lnk; the recent folder is not created
    // here.
    const std::string r = joindre(c.dossier_special(csidl::recents, false), nom_fichier(cible) + ".lnk");
    // If it never appears or never fills within the wait, the .url and the launcher replace it,
    // with only the beep to show it.
    if (!attend_lien(r, c)) {
        fallback_url(d, nom, cible, ui);
        ecrire_lanceur(d, nom, cible);
        return RaccourciFait::url;
    }

    std::string recent;
    {
        std::ifstream in(r, std::ios::binary);
        recent.assign(std::istreambuf_iterator<char>(in), {});
    }
    {
        std::ofstream out(joindre(d, nom + ".lnk"), std::ios::binary | std::ios::trunc);
        out << lien_modifie(recent, p, cible);
    }
    // The template is deleted once copied, so the recent documents do not keep it.
    pf::supprimer_fichier(r);
    ecrire_lanceur(d, nom, cible);
    return RaccourciFait::lien;
}

} // namespace orbilune::installateur
