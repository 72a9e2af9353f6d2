#pragma once
// The program's folders: where it runs from and where its data files lie.
#include "platform/fichiers.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orbilune::plateforme {

// An environment variable, "" when unset.
std::string variable_environnement(const char* nom);

// Folder of the running executable.
std::string dossier_programme();

// The file that marks the data folder of a build tree (build/data): programs run from the
// build tree read their data there; it is never installed.
inline constexpr const char* marque_arbre_construction = "arbre-de-construction";

// Full path of a data file (Villes.txt, the world map, the help pages): beside the program,
// then in share/orbilune once installed, then in the data folder of the build tree the
// program was built in; only in the folder ORBILUNE_DONNEES when that variable is set
// (tests). Empty when it is nowhere.
std::string chemin_donnee(const std::string& nom);

// The lines of a text file of at most `taille_max` bytes, without their line ends ("\n" or "\r\n")
// nor a leading UTF-8 byte order mark; nothing when the file cannot be opened or is larger, which
// `etat` then tells (EtatLecture::trop_grand: refused before it is read).
std::optional<std::vector<std::string>> lire_lignes(const std::string& chemin, std::size_t taille_max,
                                                    EtatLecture* etat = nullptr);

} // namespace orbilune::plateforme
