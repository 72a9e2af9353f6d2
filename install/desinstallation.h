#pragma once
// The uninstaller: removes the shortcuts the installation wrote, the program's settings
// area, and the files of the installation folder, one by one with confirmation or all at
// once. With the installation's record, only the files it holds, unchanged since they were
// installed; the others are kept and named. It deletes files of that one folder only, and
// never of a folder that is a root, the home or system folder, a special folder (or holds
// one), or that is reached through a symbolic link; a shortcut only when it carries this
// installation's mark.
#include "install/installation.h"
#include "install/protection.h"
#include "install/trace.h"

#include <optional>

#include <string>
#include <vector>

namespace orbilune::installateur {

class Desinstallation {
public:
    std::string dossier_installe;              // root / "RépertoireInstallDéfaut"
    std::string dossier_liste;                 // the folder of the files offered, "" when none
    std::vector<std::string> fichiers;         // the files the complete uninstallation offers
    bool uninst_actif = true;                  // once false, for the rest of the run
    bool confirmer = true;                     // false: no question, every file at once
    ServicesBureau* services_bureau = nullptr; // the desktop's services of this system unless set
    std::vector<std::string> echecs;           // what could not be removed, each "what : reason"
    std::optional<Registre> registre;          // the record of this program's installation in the folder
    std::vector<std::string> gardes;           // what the complete uninstallation left in the folder,
                                               // added or changed since the installation
    std::vector<std::string> gardes_avant;     // ... and what the folder held before the installation
    bool occupe = false;                       // another installer held the folder
    bool dossier_refuse = false;               // the folder was refused: nothing of it is touched

    // Reads the folder's record and lists the files it holds (without a record, the ordinary
    // files of the folder); tells the user when it is gone or refused, and then
    // turns the complete uninstallation off.
    void verifier_dossier_desinstallation(const DescriptionInstallation& d, const std::string& lecteur,
                                          Interlocuteur& ui);
    // Deletes every shortcut and launcher this installation wrote, and the empty groups.
    void retirer_raccourcis(const DescriptionInstallation& d, const std::string& lecteur);
    // Deletes the settings area of "NomProgramme". True when none is left.
    bool retirer_reglages(const DescriptionInstallation& d);
    // The complete uninstallation: every question first, then the shortcuts, the settings
    // (only when the folder holds the installation's record), the files chosen, and the
    // folders the installation created once empty.
    void desinstaller(const DescriptionInstallation& d, const std::string& lecteur, Interlocuteur& ui);

private:
    void liste();
    void acheve(const DescriptionInstallation& d);
    std::optional<std::vector<std::string>> choisit_fichiers(const DescriptionInstallation& d, Interlocuteur& ui) const;
    void termine_registre();
    void supprime_fichiers_systeme();
    DossiersRegistre dossiers_registre() const;
    std::string refus(const DescriptionInstallation& d, const std::string& lecteur) const;
    void refuse(const std::string& raison, Interlocuteur& ui);
    void supprime(const std::string& dossier, const std::string& nom);
    ServicesBureau& services_bureau_() const;
};

// Why the unattended uninstallation leaves a folder without this program's record.
std::string texte_sans_registre(const std::string& dossier, const std::string& programme);

// Why the complete uninstallation leaves the folder that `u` checked whole, shortcuts and
// settings too, as the sentence the user reads (refus_desinstallation's); "" when it may go on,
// or when the check already refused the folder.
std::string refus_sans_trace(const Desinstallation& u, const DescriptionInstallation& d, const std::string& lecteur);

// Why the complete uninstallation may delete nothing in the folder of `d` below `lecteur`, as
// a whole French sentence: a folder outside the root, one the installation would refuse (a
// hidden level, a link, another user's, a protected folder...), a folder without this
// program's record (or with one that is not this user's alone); "" when it may, or when the
// folder is gone.
std::string refus_desinstallation(const DescriptionInstallation& d, const std::string& lecteur);

} // namespace orbilune::installateur
