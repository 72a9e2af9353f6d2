/*
 * Finds the user's home folder and the drives worth offering: an environment list overrides
 * everything, otherwise the home folder comes first, then each writable real mount point from
 * /proc/self/mounts, once. espace_disque reports free space for one of them, with an environment
 * variable to simulate a failing drive.
 */
#include "platform/disques.h"

#include "platform/dossiers.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace orbilune::plateforme {

namespace {

// /proc/self/mounts writes blanks and backslashes as octal escapes ("\040").
std::string desechappe_montage(const std::string& s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size()) {
            const std::string oct = s.substr(i + 1, 3);
            // Only a backslash followed by three octal digits is decoded, so \040 becomes a space;
            // any other backslash is kept as it is.
            if (oct.find_first_not_of("01234567") == std::string::npos) {
                r += static_cast<char>(std::stoi(oct, nullptr, 8));
                i += 3;
                continue;
            }
        }
        r += s[i];
    }
    return r;
}

bool systeme_virtuel(const std::string& type)
{
    static const char* const types[] = {"proc",     "sysfs",     "devtmpfs", "devpts",     "tmpfs",      "cgroup",
                                        "cgroup2",  "mqueue",    "debugfs",  "tracefs",    "securityfs", "pstore",
                                        "bpf",      "hugetlbfs", "fusectl",  "configfs",   "autofs",     "binfmt_misc",
                                        "efivarfs", "ramfs",     "nsfs",     "rpc_pipefs", "overlay",    "squashfs"};
    for (const char* t : types)
        if (type == t)
            return true;
    return false;
}

bool sous(const std::string& chemin, const char* dossier)
{
    const std::string d = dossier;
    // The added slash keeps /devices from counting as under /dev.
    return chemin == d || chemin.rfind(d + "/", 0) == 0;
}

} // namespace

std::string dossier_personnel()
{
    const std::string h = variable_environnement("HOME");
    return h.empty() ? std::string("/") : h;
}

std::vector<std::string> lecteurs()
{
    std::vector<std::string> r;
    if (const std::string liste = variable_environnement("ORBILUNE_LECTEURS"); !liste.empty()) {
        std::stringstream ss(liste);
        // Colon-separated entries; empty ones, as from "::" or a trailing colon, are skipped.
        for (std::string d; std::getline(ss, d, ':');)
            if (!d.empty())
                r.push_back(d);
        return r;
    }
    r.push_back(dossier_personnel());
    // If the mounts file cannot be opened, the loop reads nothing and only the home folder is
    // returned.
    std::ifstream montages("/proc/self/mounts");
    std::string ligne;
    while (std::getline(montages, ligne)) {
        std::istringstream l(ligne);
        std::string source, point, type;
        if (!(l >> source >> point >> type))
            continue;
        point = desechappe_montage(point);
        if (systeme_virtuel(type) || sous(point, "/proc") || sous(point, "/sys") || sous(point, "/dev")
            || sous(point, "/run"))
            continue;
        if (::access(point.c_str(), W_OK) != 0)
            continue;
        // A mount point equal to the home folder or to one already listed is kept once.
        bool deja = false;
        for (const auto& x : r)
            deja = deja || x == point;
        if (!deja)
            r.push_back(point);
    }
    return r;
}

EspaceDisque espace_disque(const std::string& racine)
{
    EspaceDisque e;
    if (const std::string p = variable_environnement("ORBILUNE_LECTEUR_EN_PANNE"); !p.empty() && p == racine) {
        e.panne = true;
        return e;
    }
    struct statvfs s { };
    if (::statvfs(racine.c_str(), &s) != 0) {
        // Only I/O and missing-device errors count as a failed drive; other errors, such as a
        // missing path, leave both lu and panne false.
        e.panne = errno == EIO || errno == ENXIO || errno == ENODEV;
        return e;
    }
    e.lu = true;
    // f_frsize is the unit of the block counts, and when it is 0 f_bsize is used instead; f_bavail
    // counts the blocks free to unprivileged users.
    e.taille_bloc = s.f_frsize ? s.f_frsize : s.f_bsize;
    e.blocs_libres = s.f_bavail;
    return e;
}

std::string dossier_systeme()
{
    std::string d = variable_environnement("ORBILUNE_DOSSIER_SYSTEME");
    if (d.empty())
        d = (fs::path(dossier_personnel()) / ".local" / "lib").string();
    return d;
}

bool systeme_a_paire_32()
{
    return false;
}

} // namespace orbilune::plateforme
