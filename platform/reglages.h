#pragma once
// The per-user settings store: application / section / key, text values.
// Each application keeps one file, $XDG_CONFIG_HOME/<application>/reglages.ini
// (~/.config when the variable is unset). Reads never fail (a missing or unreadable
// store gives the default); writes report failure by their result only.
#include <string>

namespace orbilune::plateforme {

// The store's file for an application; empty when the name could reach outside the
// settings folder (slash, backslash, "..", leading dot, empty).
std::string fichier_reglages(const std::string& application);

std::string lire_reglage(const std::string& application, const std::string& section,
                         const std::string& cle, const std::string& defaut = "");

bool ecrire_reglage(const std::string& application, const std::string& section,
                    const std::string& cle, const std::string& valeur);

// Deletes the whole area of an application. True when nothing of it is left.
bool supprimer_reglages(const std::string& application);

} // namespace orbilune::plateforme
