#pragma once
// Documents the user saves: where they go by default, and writing one whole.
#include <functional>
#include <iosfwd>
#include <string>

namespace orbilune::plateforme {

// The user's documents folder (their home when the desktop names none).
std::string dossier_documents();

// Writes a file whole, atomically (ecrire_atomiquement_en_flux: `produit` writes it into the stream
// it is given, as it is produced), so that a failure never leaves a half-written file nor spoils
// the one it replaces; a link there is followed. False when it could not be written.
bool ecrire_document_en_flux(const std::string& chemin, const std::function<void(std::ostream&)>& produit);

} // namespace orbilune::plateforme
