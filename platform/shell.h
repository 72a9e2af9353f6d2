#pragma once
// Opening a document or a link with the program the desktop associates with it.
#include <string>

namespace orbilune::plateforme {
// True when the desktop accepted the request. ORBILUNE_JOURNAL_OUVERTURE, when set,
// names a file where the request is appended instead (for tests).
bool ouvrir_document(const std::string& chemin_ou_lien);

// True when the desktop names a program to open this file with.
bool programme_associe(const std::string& chemin);

// The computer's beep.
void bip();
} // namespace orbilune::plateforme
