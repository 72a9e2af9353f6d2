#include "platform/bureau.h"

#include "platform/windows_1252.h"
#include "platform/disques.h"
#include "platform/dossiers.h"
#include "platform/fichiers.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace orbilune::plateforme {

namespace {

// An XDG base folder: its variable when it holds an absolute path, else HOME + the default.
std::string dossier_xdg(const char* nom, const char* defaut)
{
    const std::string v = variable_environnement(nom);
    if (!v.empty() && v.front() == '/')
        return v;
    return (fs::path(dossier_personnel()) / defaut).string();
}

// The desktop: XDG_DESKTOP_DIR, then its line in user-dirs.dirs ("$HOME/..." or an
// absolute path), then ~/Desktop.
std::string dossier_bureau()
{
    if (const std::string v = variable_environnement("XDG_DESKTOP_DIR"); !v.empty() && v.front() == '/')
        return v;
    // A few hundred bytes; one past 64 kB is no such file.
    const auto lignes =
        lire_lignes((fs::path(dossier_xdg("XDG_CONFIG_HOME", ".config")) / "user-dirs.dirs").string(), 1 << 16);
    const std::string cle = "XDG_DESKTOP_DIR=\"";
    for (const std::string& ligne : lignes.value_or(std::vector<std::string>{})) {
        if (ligne.rfind(cle, 0) != 0 || ligne.size() < cle.size() + 1 || ligne.back() != '"')
            continue;
        std::string valeur = ligne.substr(cle.size(), ligne.size() - cle.size() - 1);
        if (valeur.rfind("$HOME", 0) == 0)
            valeur = dossier_personnel() + valeur.substr(5);
        if (!valeur.empty() && valeur.front() == '/' && valeur.find("..") == std::string::npos)
            return valeur;
    }
    return (fs::path(dossier_personnel()) / "Desktop").string();
}

std::string commun(const char* chemin)
{
    return variable_environnement("ORBILUNE_DOSSIERS_COMMUNS") + chemin;
}

// `v` in little-endian order on `octets` bytes; the bytes past its eighth are zeros.
void ajoute_entier(std::string& s, std::uint64_t v, int octets)
{
    for (int i = 0; i < octets; ++i)
        s += static_cast<char>(i < 8 ? (v >> (8 * i)) & 0xFF : 0);
}

// A file time: hundreds of nanoseconds since 1 January 1601.
std::uint64_t temps_fichier(const struct timespec& t)
{
    return (static_cast<std::uint64_t>(t.tv_sec) + 11644473600ULL) * 10000000ULL
        + static_cast<std::uint64_t>(t.tv_nsec) / 100;
}

} // namespace

std::string dossier_special(int id, bool creer)
{
    std::string d;
    bool personnel = true;
    switch (id) {
    case 0:
    case 16:
        d = dossier_bureau();
        break;
    case 2:
        d = (fs::path(dossier_xdg("XDG_DATA_HOME", ".local/share")) / "applications").string();
        break;
    case 6:
        d = (fs::path(dossier_xdg("XDG_DATA_HOME", ".local/share")) / "Favoris").string();
        break;
    case 7:
        d = (fs::path(dossier_xdg("XDG_CONFIG_HOME", ".config")) / "autostart").string();
        break;
    case 8:
        d = (fs::path(dossier_xdg("XDG_DATA_HOME", ".local/share")) / "Documents récents").string();
        break;
    case 23:
        d = commun("/usr/local/share/applications"), personnel = false;
        break;
    case 24:
        d = commun("/etc/xdg/autostart"), personnel = false;
        break;
    default:
        return {};
    }
    if (creer && personnel) {
        std::error_code ec;
        fs::create_directories(d, ec);
    }
    return d;
}

std::vector<std::string> dossiers_speciaux()
{
    std::vector<std::string> r;
    for (int id : {0, 2, 6, 7, 8, 23, 24})
        if (std::string d = dossier_special(id); !d.empty())
            r.push_back(std::move(d));
    return r;
}

std::string lien_shell(const std::string& cible)
{
    struct stat st { };
    const bool existe = ::stat(cible.c_str(), &st) == 0;

    // Header: size, class identifier, flags (an item list and link information), the
    // target's attributes, times and size, icon 0, a normal window.
    std::string l;
    ajoute_entier(l, 0x4C, 4);
    l += std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
    ajoute_entier(l, 0x03, 4);
    ajoute_entier(l, existe && S_ISDIR(st.st_mode) ? 0x10 : 0x20, 4);
    for (const auto* t : {&st.st_ctim, &st.st_atim, &st.st_mtim})
        ajoute_entier(l, existe ? temps_fichier(*t) : 0, 8);
    ajoute_entier(l, existe ? static_cast<std::uint64_t>(st.st_size) & 0xFFFFFFFF : 0, 4);
    ajoute_entier(l, 0, 4);  // icon index
    ajoute_entier(l, 1, 4);  // show command: normal
    ajoute_entier(l, 0, 12); // hot key and reserved fields

    // An empty item list: its size, then the terminal item.
    ajoute_entier(l, 2, 2);
    ajoute_entier(l, 0, 2);

    // Link information: a fixed volume, the local base path in the ANSI code page and in
    // UTF-16, an empty common path suffix in both.
    std::string volume;
    ajoute_entier(volume, 0x11, 4);
    ajoute_entier(volume, 3, 4); // a fixed drive
    ajoute_entier(volume, existe ? static_cast<std::uint64_t>(st.st_dev) & 0xFFFFFFFF : 0, 4);
    ajoute_entier(volume, 0x10, 4);
    volume += '\0';
    const std::string chemin = vers_ansi(cible) + '\0';
    const std::string suffixe(1, '\0');
    const std::string chemin_u = vers_utf16le(cible) + std::string(2, '\0');
    const std::string suffixe_u(2, '\0');
    constexpr std::size_t entete = 0x24;
    const std::size_t o_volume = entete, o_chemin = o_volume + volume.size(), o_suffixe = o_chemin + chemin.size(),
                      o_chemin_u = o_suffixe + suffixe.size(), o_suffixe_u = o_chemin_u + chemin_u.size(),
                      taille = o_suffixe_u + suffixe_u.size();
    std::string info;
    for (std::size_t v :
         {taille, entete, std::size_t{1}, o_volume, o_chemin, std::size_t{0}, o_suffixe, o_chemin_u, o_suffixe_u})
        ajoute_entier(info, v, 4);
    info += volume + chemin + suffixe + chemin_u + suffixe_u;
    l += info;

    // No string data; the extra data ends at once.
    ajoute_entier(l, 0, 4);
    return l;
}

bool ajouter_document_recent(const std::string& cible)
{
    if (cible.empty() || cible.front() != '/' || cible.back() == '/')
        return false;
    const std::string dossier = dossier_special(8, true);
    // Written atomically: a reader never sees half a link.
    const std::string nom = nom_fichier(cible) + ".lnk";
    return ecrire_atomiquement(joindre(dossier, nom), lien_shell(cible), {std::nullopt}) == 0;
}

} // namespace orbilune::plateforme
