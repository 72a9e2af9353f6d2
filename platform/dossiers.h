#pragma once
// The program's folders: where it runs from and where its data files lie.
#include <string>

namespace orbilune::plateforme {

// Folder of the running executable.
std::string dossier_programme();

// Full path of a data file (Villes.txt, the world map, the help pages): beside the
// program in the build tree, then share/orbilune once installed, then the source tree.
// Empty when it is nowhere.
std::string chemin_donnee(const std::string& nom);

} // namespace orbilune::plateforme
