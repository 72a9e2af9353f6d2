#pragma once
// The folders an installation created, so that a complete uninstallation removes them once
// empty and never a folder that was there before. They are noted in a hidden file of the
// installation folder, one path a line.
#include <string>
#include <vector>

namespace orbilune::installateur {

class Coquille;
struct DescriptionInstallation;

// The note's name in the installation folder.
inline constexpr const char* nom_trace = ".install-dossiers-crees";

// Every folder an installation into `dossier_installe` may create: that folder, the shared
// files' folder, the special folders of its shortcuts and its program groups.
std::vector<std::string> dossiers_possibles(const DescriptionInstallation& d, const std::string& dossier_installe,
                                            const std::string& dossier_systeme, Coquille& c);

// Those of them that do not exist yet, with their missing parents.
std::vector<std::string> dossiers_absents(const std::vector<std::string>& possibles);

// Adds to the note of the installation folder those of `absents` that exist now.
void noter_dossiers_crees(const std::string& dossier_installe, const std::vector<std::string>& absents);

// After a complete uninstallation: removes, deepest first, the noted folders that are empty
// (only folders of `possibles` or their parents), the installation folder last; keeps the
// note for those that stay.
void retirer_dossiers_crees(const std::string& dossier_installe, const std::vector<std::string>& possibles);

} // namespace orbilune::installateur
