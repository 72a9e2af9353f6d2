#pragma once
// The uninstaller: removes the shortcuts the installation wrote, the program's settings
// area, and the ordinary files of the installation folder, one by one with confirmation or
// all at once. It deletes files of that one folder only, and never of a folder that is a
// root, the home or system folder, a special folder (or holds one), or that is reached
// through a symbolic link; a shortcut only when it carries this installation's mark.
#include "install/installation.h"
#include "install/protection.h"

#include <string>
#include <vector>

namespace orbilune::installateur {

class Desinstallation {
public:
    std::string dossier_installe;      // root / "RépertoireInstallDéfaut"
    std::string dossier_liste;         // the folder File2 lists, "" when none
    std::vector<std::string> fichiers; // File2's items
    bool uninst_actif = true;          // once false, for the rest of the run
    bool confirmer = true;             // false: no question, every file at once
    Coquille* coquille = nullptr;      // the machine's shell services unless set
    std::vector<std::string> echecs;   // what could not be removed, each "what : reason"

    // Lists the installation folder; tells the user when it is gone or refused, and then
    // turns the complete uninstallation off.
    void verifier_dossier_desinstallation(const DescriptionInstallation& d, const std::string& lecteur,
                                          Interlocuteur& ui);
    // Deletes every shortcut and launcher this installation wrote, and the empty groups.
    void retirer_raccourcis(const DescriptionInstallation& d, const std::string& lecteur);
    // Deletes the settings area of "NomProgramme". True when none is left.
    bool retirer_reglages(const DescriptionInstallation& d);
    // The complete uninstallation, with its questions; then the folders the installation
    // created are removed once empty.
    void desinstaller(const DescriptionInstallation& d, const std::string& lecteur, Interlocuteur& ui);

private:
    std::string refus(const DescriptionInstallation& d) const;
    void refuse(const std::string& raison, Interlocuteur& ui);
    void supprime(const std::string& dossier, const std::string& nom);
    Coquille& coquille_() const;
};

} // namespace orbilune::installateur
