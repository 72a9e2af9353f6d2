#pragma once
// The installer's own folder and starting the program it installed.
#include <string>

namespace orbilune::plateforme {

// Folder of the running installer; ORBILUNE_DOSSIER_INSTALLATEUR replaces it (tests use a
// temporary installation medium).
std::string dossier_installateur();

// Starts a program in its own session, detached from the caller. True when it started.
// ORBILUNE_JOURNAL_LANCEMENT, when set, names a file where the request is appended instead.
bool lancer_programme(const std::string& chemin);

} // namespace orbilune::plateforme
