#pragma once
// The five feast families the main window shows, saved per user under
// application "Orbilune", section "Options", one key each holding "0" or "1".
#include <array>
#include <string>

namespace orbilune {

inline const std::string application_reglages = "Orbilune";

struct OptionFete {
    const char* cle; // key in section "Options"
    bool defaut;     // value when the key is absent or unreadable
};

// In the order JF, Catho, Ortho, Juif, Islam.
inline constexpr std::array<OptionFete, 5> options_fetes = {
    {{"JF", true}, {"Catho", true}, {"Ortho", false}, {"Juif", false}, {"Islam", false}}};

// A stored value read as a box state: "0" or "1", anything else gives the default.
bool lit_option(const std::string& valeur, bool defaut);
inline std::string texte_option(bool valeur)
{
    return valeur ? "1" : "0";
}

// The box a window that saves the settings shows, once a session, when they cannot be saved:
// `illisible` when the file could not be read (it is then left as it is), `lecture_seule` when the
// user made it read-only (left as it is too), else when writing it failed, for `raison` ("fichier
// trop grand") when one is known.
inline const std::string titre_reglages_non_enregistres = "Réglages non enregistrés";
std::string message_reglages_non_enregistres(bool illisible, const std::string& fichier, bool lecture_seule = false,
                                             const std::string& raison = "");

// The box shown once when the settings file was too large to be one and was moved aside to
// `mis_de_cote`: the program starts from the default settings.
inline const std::string titre_reglages_mis_de_cote = "Réglages endommagés";
std::string message_reglages_mis_de_cote(const std::string& fichier, const std::string& mis_de_cote);

} // namespace orbilune
