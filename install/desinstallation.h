#pragma once
// The uninstaller: removes the shortcuts under the names the installation gives them, the
// program's settings area, and the ordinary files of the installation folder, one by one
// with confirmation or all at once. It deletes files of that one folder only, and never of
// a folder that is a root, the home or system folder, a special folder (or holds one), or
// that is reached through a symbolic link.
#include "install/installation.h"

#include <string>
#include <vector>

namespace orbilune::installateur {

// The folders a complete uninstallation must never empty.
struct DossiersProteges {
    std::vector<std::string> racines;   // "/" and the roots offered for installation
    std::string maison;                 // the home folder
    std::string systeme;                // the shared files' folder
    std::vector<std::string> speciaux;  // the desktop's special folders
};

// The protected folders of this machine.
DossiersProteges dossiers_proteges();

// Why the complete uninstallation refuses this folder, as the end of a French sentence;
// "" when it may delete its files. `racine_fs`: the folder is a file system's root;
// `sans_lien`: it is reached without a symbolic link.
std::string raison_refus(const std::string& dossier, const DossiersProteges& p, bool racine_fs, bool sans_lien);

class Desinstallation {
public:
    std::string dossier_installe;         // root / "RépertoireInstallDéfaut"
    std::string dossier_liste;            // the folder File2 lists, "" when none
    std::vector<std::string> fichiers;    // File2's items
    bool uninst_actif = true;             // once false, for the rest of the run
    Coquille* coquille = nullptr;         // the machine's shell services unless set

    // Lists the installation folder; tells the user when it is gone or refused, and then
    // turns the complete uninstallation off.
    void verifier_dossier_desinstallation(const DescriptionInstallation& d, const std::string& lecteur,
                                          Interlocuteur& ui);
    // Deletes every shortcut and launcher the installation makes, and the empty groups.
    void retirer_raccourcis(const DescriptionInstallation& d);
    // Deletes the settings area of "NomProgramme". True when none is left.
    bool retirer_reglages(const DescriptionInstallation& d);
    // The complete uninstallation, with its questions.
    void desinstaller(const DescriptionInstallation& d, const std::string& lecteur, Interlocuteur& ui);

private:
    std::string refus(const DescriptionInstallation& d) const;
    void refuse(const std::string& raison, Interlocuteur& ui);
};

} // namespace orbilune::installateur
