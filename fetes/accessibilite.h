#pragma once
// What a screen reader says of the calendar's windows: a day by its full date and what its cell
// shows, a Moon picture by its phase, a chart by a short summary, and whether a text colour
// stays readable on its background.
#include "kernel/couleur.h"
#include "fetes/derive_equinoxes.h"
#include "fetes/distribution_paques.h"

#include <optional>
#include <string>
#include <string_view>

namespace orbilune {

// The phase a Moon picture AL(indice) shows ("nouvelle lune", "premier croissant",
// "premier quartier", "gibbeuse croissante", "pleine lune", "gibbeuse décroissante",
// "dernier quartier", "dernier croissant"); empty for -1 (no picture).
std::string phase_image_lune(int indice);

// "mardi 15 avril 2025": the weekday of the calendar in force on that day (Julian before the reform).
std::string date_en_toutes_lettres(int jour, int mois, int annee);

// A text as one line to be read: its runs of spaces and line breaks made one space, trimmed.
std::string texte_a_lire(std::string_view texte);

// A day of the month grid: "lundi 21 avril 2025, jour férié, aujourd'hui, pleine lune, Lundi de
// Pâques (Catho)", the parts that do not apply left out (`lune` -1: no picture; `montre` empty: only the number shown).
std::string nom_jour_grille(int jour, int mois, int annee, bool aujourdhui, int lune, std::string_view montre,
                            bool ferie = false);

// A day of a year window: "1 Chawwal 1446, 31/03/25, aujourd'hui", the feast's name added when
// the tooltip names it and the cell does not; without a year when the window does not tell it.
std::string nom_jour_annee(int jour, std::string_view mois, std::optional<int> annee, std::string_view montre,
                           std::string_view infobulle, bool aujourdhui);

// A result line of the correspondences, read with the calendar it stands beside: "Grégorien :
// 1 Août 2023 (1/8/2023)" for the line " :  1 Août 2023 (1/8/2023)"; the calendar alone when the
// line shows nothing.
std::string nom_ligne_correspondance(std::string_view calendrier, std::string_view ligne);

// What the equinox-drift chart of a page shows, in one sentence.
std::string resume_derive(const PageDerive& page);

// What the Easter distribution chart shows of a count, in one sentence.
std::string resume_repartition(const EtatCompte& etat);

// The contrast ratio of two colours (1 to 21); readable text needs at least 4.5.
double rapport_contraste(Couleur a, Couleur b);
inline constexpr double contraste_lisible = 4.5;

// The colour nearest `texte` that reads on `fond` at contraste_lisible, of the same hue: `texte` when it
// reads, else darkened on a light background or lightened on a dark one, as little as needed.
Couleur couleur_lisible(Couleur texte, Couleur fond);

} // namespace orbilune
