#pragma once
// The desktop's folders and its recent documents, as the installer's shortcuts need them.
// Special folders keep the shell's numbers: 0 and 16 the desktop (XDG_DESKTOP_DIR), 2 the
// user's applications, 6 "Favoris" and 8 "Documents récents" in the user's data folder,
// 7 ~/.config/autostart, 23 and 24 the applications and autostart folders of all users;
// 25 and 31 have none here. HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_DESKTOP_DIR move
// the user's folders; ORBILUNE_DOSSIERS_COMMUNS is put in front of the all-users ones.
#include <string>
#include <vector>

namespace orbilune::plateforme {

// Path of a special folder, "" when there is none. With `creer`, a folder of the user's
// own is created when missing (an all-users folder never is).
std::string dossier_special(int id, bool creer = false);

// Every folder the desktop gives a meaning to (special folders and their parents' roles
// aside): the ones above that exist.
std::vector<std::string> dossiers_speciaux();

// A shell link file for the target: the 76-byte header, an empty item list, the link
// information with the target's local path, no extra data.
std::string lien_shell(const std::string& cible);

// Puts the target among the recent documents: writes lien_shell(cible) as
// "<name of the target>.lnk" in the recent-documents folder. False when it cannot.
bool ajouter_document_recent(const std::string& cible);

} // namespace orbilune::plateforme
