#pragma once
// The folders the installer must never install into nor empty: the roots, the home and
// system folders, the desktop's special folders, and anything reached through a link.
#include <string>
#include <vector>

namespace orbilune::installateur {

struct DossiersProteges {
    std::vector<std::string> racines;  // "/" and the roots offered for installation
    std::string maison;                // the home folder
    std::string systeme;               // the shared files' folder
    std::vector<std::string> speciaux; // the desktop's special folders
};

// The protected folders of this machine.
DossiersProteges dossiers_proteges();

// Why this folder is refused, as the end of a French sentence; "" when it may be used.
// `racine_fs`: the folder is a file system's root; `sans_lien`: it is reached without a
// symbolic link.
std::string raison_refus(const std::string& dossier, const DossiersProteges& p, bool racine_fs, bool sans_lien);

// Why what stands at `chemin` (a folder, a record) is not this user's alone, as the end of a
// French sentence: it belongs to another user, or others may change it (group or others may
// write, the group being other than the user's own); "" when it is the user's alone.
std::string refus_proprietaire(const std::string& chemin);

// Why the installation may not go into `reper` below `racine` (the same refusals as the
// uninstaller's, the root itself, and a level of the folder that is a link, not a folder, or
// not this user's alone), as the end of a French sentence; "" when it may. The uninstaller
// refuses a folder for the same reasons.
std::string refus_installation(const std::string& racine, const std::string& reper);

} // namespace orbilune::installateur
