#pragma once
// Where the installer may install: the roots a user can write to (the installer's
// "drives"), their free space, and the folder for shared libraries (the system folder).
// ORBILUNE_LECTEURS (folders separated by ":") replaces the list of roots and
// ORBILUNE_DOSSIER_SYSTEME the system folder, so that tests stay in a temporary folder;
// ORBILUNE_LECTEUR_EN_PANNE names a root whose device reports an input/output error.
#include <cstdint>
#include <string>
#include <vector>

namespace orbilune::plateforme {

// The home folder first, then the writable mount points of real file systems.
std::vector<std::string> lecteurs();

// The user's home folder ($HOME).
std::string dossier_personnel();

struct EspaceDisque {
    bool lu = false;    // the system answered
    bool panne = false; // the device answered with an input/output error
    std::uint64_t taille_bloc = 0;
    std::uint64_t blocs_libres = 0; // blocks an ordinary user may still fill
};
EspaceDisque espace_disque(const std::string& racine);

// ~/.local/lib, as the system keeps its own; created only when a shared file is copied there.
std::string dossier_systeme();

// True on a system that keeps shared files in two folders, one named like the other plus
// "32"; this one has a single folder.
bool systeme_a_paire_32();

} // namespace orbilune::plateforme
