#pragma once
// The record of an installation, kept in its folder: the program's name, each file it
// installed (name, size and modification time, so that a file changed afterwards is
// recognised), the copies in progress and the folders it created. The uninstaller deletes
// only what the record holds, unchanged, and removes the created folders once empty.
#include "platform/fichiers.h"

#include <optional>
#include <string>
#include <vector>

namespace orbilune::installateur {

struct DescriptionInstallation;
class ServicesBureau;

// The record's name in the installation folder.
inline constexpr const char* nom_registre = "desinstallation.lst";

struct FichierInstalle {
    std::string nom;
    plateforme::EtatFichier etat;
};

struct Registre {
    std::string programme;                 // "NomProgramme"
    std::vector<FichierInstalle> fichiers; // the files installed in the folder
    std::vector<std::string> en_cours;     // temporaries of copies in progress, full paths
    std::vector<std::string> dossiers;     // the folders the installation created
};

// The record of an installation folder; nothing when there is none, or when what stands
// under its name is not a record (a link, a folder, another text).
std::optional<Registre> lire_registre(const std::string& dossier_installe);

// Writes the record whole under a temporary name, then renames it. On failure `raison`
// says why, in French.
bool ecrire_registre(const std::string& dossier_installe, const Registre& r, std::string* raison = nullptr);

// Removes what an interrupted run left: the copy temporaries the record lists as in
// progress, and the record's own temporaries. The record is written again without them.
void nettoyer_temporaires(const std::string& dossier_installe, Registre& r);

// The entry of the record for `nom`, or nothing.
const FichierInstalle* fichier_du_registre(const Registre& r, const std::string& nom);

// Every folder an installation into `dossier_installe` may create: that folder, the shared
// files' folder, the special folders of its shortcuts and its program groups.
std::vector<std::string> dossiers_possibles(const DescriptionInstallation& d, const std::string& dossier_installe,
                                            const std::string& dossier_systeme, ServicesBureau& c);

// Those of them that do not exist yet, with their missing parents.
std::vector<std::string> dossiers_absents(const std::vector<std::string>& possibles);

// Adds to the record of the installation folder those of `absents` that exist now (a
// record of `programme` is begun when there is none).
void noter_dossiers_crees(const std::string& dossier_installe, const std::string& programme,
                          const std::vector<std::string>& absents);

// After a complete uninstallation: removes, deepest first, the recorded folders that are
// empty (only folders of `possibles` or their parents), the installation folder last once
// it holds nothing but the record; the record stays, for what stays, only while it lists
// something.
void retirer_dossiers_crees(const std::string& dossier_installe, const std::vector<std::string>& possibles);

} // namespace orbilune::installateur
