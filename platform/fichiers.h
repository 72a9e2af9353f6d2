#pragma once
// File operations of the installer: copies that keep the modification time, single-level
// folder creation, ordinary files (not hidden, not folders), deletion. An input/output
// error of the device is told apart from other failures.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbilune::plateforme {

enum class ResultatFichier { ok, echec, panne };

// Copies a file, replacing the destination as a whole (a link there is replaced, not
// followed); the copy keeps the source's permissions and modification time.
ResultatFichier copier_fichier(const std::string& source, const std::string& destination);

// Creates one folder whose parent exists; an existing folder is no failure.
ResultatFichier creer_dossier(const std::string& chemin);

bool dossier_existe(const std::string& chemin);

// A regular file (or a link to one) whose name does not start with a dot.
bool fichier_ordinaire(const std::string& chemin);

// Modification time in whole seconds since 1970.
std::optional<std::int64_t> date_modification(const std::string& chemin);

// Deletes a file or a link (never a folder).
bool supprimer_fichier(const std::string& chemin);

// Removes a folder only when it is empty.
bool supprimer_dossier_vide(const std::string& chemin);

// Names of the ordinary files of a folder, sorted; nothing when it is not a folder.
std::vector<std::string> fichiers_ordinaires(const std::string& dossier);

// What the uninstaller may delete is reached without a symbolic link anywhere on the way
// from the root: a folder given as an absolute path, walked one level at a time.
// True when the folder is reached that way.
bool dossier_sans_lien(const std::string& chemin);

// The regular files (not links, not hidden) of such a folder, sorted; nothing when the
// folder cannot be reached without a link.
std::optional<std::vector<std::string>> fichiers_du_dossier(const std::string& dossier);

// Deletes one regular file of such a folder; a link or a sub-folder of that name stays.
bool supprimer_du_dossier(const std::string& dossier, const std::string& nom);

// The root of a file system: "/" or a mount point.
bool racine_systeme_fichiers(const std::string& chemin);

// A folder and a name below it, joined with one "/"; the folder alone when the name is empty.
std::string joindre(const std::string& dossier, const std::string& nom);

// The part of a path after its last "/", or the whole path when it has none.
std::string nom_fichier(const std::string& chemin);

} // namespace orbilune::plateforme
