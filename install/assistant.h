#pragma once
// The wizard's pages and the captions it builds from the description.
#include "install/inf.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orbilune::installateur {

// The installer's own version, shown on the final page.
inline constexpr int version_majeure = 2, version_mineure = 0, version_revision = 0;
std::string texte_version();

// "de " before a name, elided to "d'" when the name begins with a vowel or an h (taken as
// mute, as most are).
std::string de(const std::string& nom);

// Captions that carry the program's names.
struct Legendes {
    std::string bienvenue;        // the welcome sentence
    std::string installer;        // the installation button
    std::string lancer;           // "Lancer " + the program
    std::string desinstaller;     // the complete uninstallation
    std::string effacer_reglages; // erasing the program's settings
};
Legendes legendes(const DescriptionInstallation& d);

// Which options the start page offers.
enum class Choix { aucun, installer, desinstaller };

// What a move between pages changes: pages shown (true) or hidden (false), nothing when
// left as they are; the navigation buttons afterwards, so that every page offers a way
// forward or out.
struct ChangementPage {
    std::int16_t page = 0;
    std::optional<bool> depart, installation, desinstallation, finale, barre;
    bool precedent_actif = false;
    bool suivant_actif = false;
    bool suivant_terminer = false; // "Terminer >" instead of "Suivant >"
    bool annuler_actif = true;
    bool annuler_devient_terminer = false;
    bool verifier_desinstallation = false;
};
// `installee`: the installation has run to its end in this run of the wizard.
ChangementPage page_suivante(std::int16_t page, Choix choix, bool installee);
ChangementPage page_precedente(std::int16_t page, Choix choix, bool installee);
// The buttons of the page shown once the installation has run to its end.
ChangementPage fin_installation(std::int16_t page, Choix choix);

} // namespace orbilune::installateur
