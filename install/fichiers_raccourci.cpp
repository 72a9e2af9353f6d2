#include "install/fichiers_raccourci.h"

#include "install/icone.h"
#include "install/inf.h"
#include "platform/windows_1252.h"
#include "platform/bureau.h"
#include "platform/fichiers.h"

#include <filesystem>
#include <optional>

namespace orbilune::installateur {

namespace fs = std::filesystem;
namespace pf = orbilune::plateforme;

namespace {

constexpr std::size_t octet_drapeaux = 20, octet_icone = 56, octet_affichage = 60;

// The icon location a ".lnk" carries: the icon file, or the target itself for an icon
// other than the first.
std::string emplacement_icone(const ProprietesLien& p, const std::string& cible)
{
    if (!p.fichier_icone.empty())
        return p.fichier_icone;
    return p.index_icone > 0 ? cible : std::string();
}

bool octet_valide(std::int16_t v)
{
    return v >= 0 && v <= 255;
}

// A value of a launcher, whose texts hold no control character: backslashes are doubled.
std::string valeur_lanceur(const std::string& s)
{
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

std::uint32_t entier_le(const std::string& o, std::size_t at, int n)
{
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(o[at + i]);
    return v;
}

// UTF-16 little-endian text from `debut` up to its zero unit, within `fin`, as UTF-8; "" when
// it has no zero unit or a lone surrogate.
std::string texte_utf16(const std::string& o, std::size_t debut, std::size_t fin)
{
    for (std::size_t i = debut; i + 1 < fin; i += 2)
        if (o[i] == '\0' && o[i + 1] == '\0')
            return pf::depuis_utf16le(o.substr(debut, i - debut)).value_or(std::string());
    return {};
}

// The launcher's mark: the value of its key in the group "Desktop Entry".
std::optional<std::string> marque_lanceur(const std::string& o)
{
    const std::string cle = std::string(cle_installation) + "=";
    bool groupe = false;
    std::size_t debut = 0;
    while (debut < o.size()) {
        std::size_t fin = o.find('\n', debut);
        if (fin == std::string::npos)
            fin = o.size();
        std::string ligne = o.substr(debut, fin - debut);
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (!ligne.empty() && ligne.front() == '[')
            groupe = ligne == "[Desktop Entry]";
        else if (groupe && ligne.rfind(cle, 0) == 0) {
            // A launcher's value escapes "\\", "\\s", "\\n", "\\t" and "\\r".
            std::string v;
            for (std::size_t i = cle.size(); i < ligne.size(); ++i) {
                if (ligne[i] != '\\' || i + 1 == ligne.size()) {
                    v += ligne[i];
                    continue;
                }
                const char e = ligne[++i];
                v += e == 's' ? ' ' : e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
            }
            return v;
        }
    }
    return std::nullopt;
}

// The address of an Internet shortcut, "" when it has none.
std::string adresse_url(const std::string& o)
{
    for (const std::string debut : {"\nURL=", "\rURL="}) {
        const auto p = o.find(debut);
        if (p == std::string::npos)
            continue;
        const auto v = p + debut.size();
        return o.substr(v, o.find_first_of("\r\n", v) - v);
    }
    return {};
}

// Writes a shortcut's bytes at `chemin` under a temporary name, renamed over the name. What
// stands there is replaced only when it is the same shortcut, or a shortcut of the
// installation in `dossier_installe`.
bool ecrit_raccourci(const std::string& chemin, const std::string& octets, unsigned droits,
                     const std::string& dossier_installe, std::string* raison)
{
    if (pf::nature(chemin) != pf::Nature::rien && pf::lire_fichier(chemin, true).octets != octets
        && !raccourci_a_nous(chemin, dossier_installe)) {
        if (raison)
            *raison = "un fichier que cet installateur n'a pas écrit porte déjà ce nom";
        return false;
    }
    return pf::ecrire_fichier(chemin, octets, droits, raison) == pf::ResultatFichier::ok;
}

// Tells the user about a shortcut file that was not written; false when there was one.
bool signale(bool ecrit, const std::string& chemin, const std::string& raison, Interlocuteur& ui)
{
    if (!ecrit)
        ui.demande(boite_raccourci_non_ecrit(chemin, raison));
    return ecrit;
}

// The program's shortcut as an Internet shortcut to its file, and its launcher.
RaccourciFait fallback_url(const std::string& dossier, const std::string& nom, const std::string& cible,
                           Interlocuteur& ui)
{
    ui.fichier_en_cours("Raccourci Url");
    ui.bip();
    std::string raison;
    const bool url = signale(ecrire_raccourci_url(dossier, nom, cible, cible, 0, &raison),
                             chemin_raccourci_url(dossier, nom), raison, ui);
    const bool lanceur =
        signale(ecrire_lanceur(dossier, nom, cible, &raison), dossier + "/" + nom + ".desktop", raison, ui);
    return url && lanceur ? RaccourciFait::url : RaccourciFait::echec;
}

// Waits until the file is there and, then, not empty; false after the longest wait.
bool attend_lien(const std::string& r, ServicesBureau& c)
{
    std::error_code ec;
    for (int phase = 0; phase < 2; ++phase) {
        const double debut = c.secondes();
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

std::string limite_lien(const ProprietesLien& p, const std::string& cible)
{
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
    for (std::ptrdiff_t k = n - 6; k >= 0; --k)
        if (lien[k] == '\0' && lien[k + 1] == '\0')
            return static_cast<std::size_t>(k + 2);
    return 2;
}

std::string lien_modifie(const std::string& recent, const ProprietesLien& p, const std::string& cible)
{
    const std::size_t m = point_de_coupe(recent);
    std::string l = recent.substr(0, m);
    l.resize(m, '\0');
    const std::string icone = emplacement_icone(p, cible);
    const int drapeaux =
        3 + (p.dossier_travail.empty() ? 0 : 16) + (p.arguments.empty() ? 0 : 32) + (icone.empty() ? 0 : 64);
    const std::pair<std::size_t, int> entete[] = {
        {octet_drapeaux, drapeaux}, {octet_icone, p.index_icone}, {octet_affichage, p.commande_affichage}};
    for (const auto& [position, valeur] : entete)
        if (position < l.size())
            l[position] = static_cast<char>(valeur & 0xFF);
    for (const std::string& s : {p.dossier_travail, p.arguments, icone}) {
        if (s.empty())
            continue;
        const std::string ansi = pf::vers_ansi(s);
        l += static_cast<char>(ansi.size() & 0xFF);
        l += '\0';
        l += ansi;
    }
    l.append(4, '\0');
    return l;
}

std::string cible_lien(const std::string& o)
{
    if (o.size() < 76 || entier_le(o, 0, 4) != 0x4C)
        return {};
    const std::uint32_t drapeaux = entier_le(o, 20, 4);
    std::size_t p = 76;
    if (drapeaux & 1) {
        if (p + 2 > o.size())
            return {};
        p += 2 + entier_le(o, p, 2);
    }
    if (!(drapeaux & 2) || p + 28 > o.size())
        return {};
    // The link information: its size, its header's size, its flags, the offsets of its parts.
    const std::size_t taille = entier_le(o, p, 4), entete = entier_le(o, p + 4, 4);
    if (taille < 28 || entete > taille || p + taille > o.size())
        return {};
    const std::size_t fin = p + taille;
    if (entete >= 0x24) {
        const std::size_t o_unicode = entier_le(o, p + 28, 4);
        if (o_unicode != 0 && o_unicode < taille)
            if (std::string u = texte_utf16(o, p + o_unicode, fin); !u.empty())
                return u;
    }
    const std::size_t o_chemin = entier_le(o, p + 16, 4);
    if (!(entier_le(o, p + 8, 4) & 1) || o_chemin == 0 || o_chemin >= taille)
        return {};
    const std::size_t zero = o.find('\0', p + o_chemin);
    if (zero == std::string::npos || zero >= fin)
        return {};
    return pf::depuis_ansi(o.substr(p + o_chemin, zero - p - o_chemin));
}

std::string texte_url(const std::string& adresse, const std::string& fichier_icone, int index_icone)
{
    std::string t = "[InternetShortcut]\r\nURL=" + adresse + "\r\n";
    if (!fichier_icone.empty())
        t += "IconFile=" + fichier_icone + "\r\nIconIndex=" + std::to_string(index_icone) + "\r\n";
    return t;
}

std::string chemin_raccourci_url(const std::string& dossier, const std::string& nom)
{
    return dossier + (!dossier.empty() && dossier.back() == '/' ? "" : "/") + nom + ".url";
}

bool ecrire_raccourci_url(const std::string& dossier, const std::string& nom, const std::string& adresse,
                          const std::string& fichier_icone, int index_icone, std::string* raison)
{
    // An Internet shortcut to a file belongs to the installation in that file's folder.
    const std::string installation =
        !adresse.empty() && adresse.front() == '/' ? dossier_parent(adresse) : std::string();
    return ecrit_raccourci(chemin_raccourci_url(dossier, nom), texte_url(adresse, fichier_icone, index_icone), 0644,
                           installation, raison);
}

std::string texte_lanceur(const std::string& nom, const std::string& cible, const std::string& icone, bool executable)
{
    for (char c : cible + nom + icone)
        if (static_cast<unsigned char>(c) < 0x20)
            return {};
    std::string exec;
    if (!executable)
        exec = "xdg-open " + argument_lanceur(cible);
    else if (cible.find('%') == std::string::npos)
        exec = argument_lanceur(cible);
    else
        // Desktops look the command up before they read "%%" as "%": a path with "%" is
        // started by the shell, whose own command holds no "%".
        exec = "sh -c " + argument_lanceur("exec \"$0\"") + " " + argument_lanceur(cible);
    std::string t = "[Desktop Entry]\nType=Application\nName=" + valeur_lanceur(nom) + "\nExec=" + exec + "\n";
    if (!icone.empty())
        t += "Icon=" + valeur_lanceur(icone) + "\n";
    return t + "Terminal=false\n" + cle_installation + "=" + valeur_lanceur(dossier_parent(cible)) + "\n";
}

bool ecrire_lanceur(const std::string& dossier, const std::string& nom, const std::string& cible, std::string* raison)
{
    std::string icone;
    for (const auto& f : fichiers_icone(cible))
        if (pf::fichier_ordinaire(f)) {
            icone = f;
            break;
        }
    std::error_code ec;
    const auto droits = fs::status(cible, ec).permissions();
    const bool executable =
        !ec && fs::is_regular_file(cible, ec) && (droits & fs::perms::owner_exec) != fs::perms::none;
    const std::string texte = texte_lanceur(nom, cible, icone, executable);
    if (texte.empty()) {
        if (raison)
            *raison = "son nom ou son chemin contient un caractère de contrôle";
        return false;
    }
    // Desktops run a launcher of the desktop folder only when it is executable.
    return ecrit_raccourci(dossier + "/" + nom + ".desktop", texte, 0755, dossier_parent(cible), raison);
}

std::string texte_lanceur_web(const std::string& nom, const std::string& adresse, const std::string& dossier_installe)
{
    for (char c : nom + adresse + dossier_installe)
        if (static_cast<unsigned char>(c) < 0x20)
            return {};
    return "[Desktop Entry]\nType=Link\nName=" + valeur_lanceur(nom) + "\nURL=" + valeur_lanceur(adresse) + "\n"
        + cle_installation + "=" + valeur_lanceur(dossier_installe) + "\n";
}

bool ecrire_lanceur_web(const std::string& dossier, const std::string& nom, const std::string& adresse,
                        const std::string& dossier_installe, std::string* raison)
{
    const std::string texte = texte_lanceur_web(nom, adresse, dossier_installe);
    if (texte.empty()) {
        if (raison)
            *raison = "son nom ou son adresse contient un caractère de contrôle";
        return false;
    }
    return ecrit_raccourci(dossier + "/" + nom + ".desktop", texte, 0755, dossier_installe, raison);
}

bool raccourci_a_nous(const std::string& chemin, const std::string& dossier_installe, const std::string& adresse_web)
{
    if (pf::nature(chemin) != pf::Nature::fichier)
        return false;
    const auto lu = pf::lire_fichier(chemin, true, 1 << 20);
    if (lu.etat != pf::EtatLecture::ok)
        return false;
    const std::string& o = lu.octets;
    const auto dedans = [&](const std::string& cible) {
        return !dossier_installe.empty() && !cible.empty() && dans_dossier(cible, dossier_installe);
    };
    if (chemin.ends_with(".desktop")) {
        const auto marque = marque_lanceur(o);
        return marque && !dossier_installe.empty() && chemin_normal(*marque) == chemin_normal(dossier_installe);
    }
    if (chemin.ends_with(".lnk"))
        return dedans(cible_lien(o));
    if (chemin.ends_with(".url"))
        return (!adresse_web.empty() && o == texte_url(adresse_web)) || dedans(adresse_url(o));
    return false;
}

Boite boite_raccourci_non_ecrit(const std::string& chemin, const std::string& raison)
{
    return {IconeBoite::critique, BoutonsBoite::ok, "Création d'un raccourci",
            "Le raccourci " + chemin + " n'est pas écrit : " + raison + "."};
}

RaccourciFait creer_raccourci(DossierRaccourci& dossier, const std::string& nom, const std::string& cible,
                              const std::string& arguments, const std::string& dossier_travail,
                              std::int16_t index_icone, const std::string& fichier_icone,
                              std::int16_t commande_affichage, Interlocuteur& ui, ServicesBureau& c)
{
    if (const Emplacement* e = std::get_if<Emplacement>(&dossier)) {
        dossier = c.dossier(*e, true);
        // A special folder this system does not have: nothing is made (never at the root).
        if (std::get<std::string>(dossier).empty())
            return RaccourciFait::rien;
    }
    const std::string d = std::get<std::string>(dossier);
    if (!pf::dossier_existe(d)) {
        ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Création d'un raccourci",
                    "Le répertoire '" + d + "' est introuvable."});
        return RaccourciFait::echec;
    }
    if (!nom_fichier_simple(nom)) {
        ui.demande(boite_nom_raccourci(nom));
        return RaccourciFait::echec;
    }

    const ProprietesLien p{arguments, dossier_travail, index_icone, fichier_icone, commande_affichage};
    if (const std::string raison = limite_lien(p, cible); !raison.empty()) {
        ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Raccourci",
                    "Le raccourci " + nom + " ne peut pas être un lien .lnk : " + raison
                        + ". Il est écrit en raccourci Internet (.url)."});
        return fallback_url(d, nom, cible, ui);
    }

    if (!c.ajouter_document_recent(cible)) {
        ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Raccourci", "Erreur de création du raccourci."});
        return RaccourciFait::echec;
    }
    const std::string r = joindre(c.dossier_documents_recents(false), nom_fichier(cible) + ".lnk");
    if (!attend_lien(r, c))
        return fallback_url(d, nom, cible, ui);
    // The shell's link is read as a regular file only: anything else standing there is never waited on.
    const auto recent = pf::lire_fichier(r, true);
    pf::supprimer_fichier(r);
    if (recent.etat != pf::EtatLecture::ok)
        return fallback_url(d, nom, cible, ui);

    std::string raison;
    const std::string chemin = d + "/" + nom + ".lnk";
    const bool lien =
        signale(ecrit_raccourci(chemin, lien_modifie(recent.octets, p, cible), 0644, dossier_parent(cible), &raison),
                chemin, raison, ui);
    const bool lanceur = signale(ecrire_lanceur(d, nom, cible, &raison), d + "/" + nom + ".desktop", raison, ui);
    return lien && lanceur ? RaccourciFait::lien : RaccourciFait::echec;
}

} // namespace orbilune::installateur
