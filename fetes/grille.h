#pragma once
// The month grid of the main window as data: 37 day cells, Monday first, with their captions,
// tooltips, colours and visibility, and the row of each weekday header.
#include "astro/temps.h"
#include "kernel/couleur.h"
#include "kernel/date_civile.h"
#include "fetes/fetes_annee.h"
#include "fetes/jours_feries.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbilune {

struct CaseJour {
    bool visible = true;
    int lune = -1; // index of the Moon picture AL(n), -1 for none
    std::string texte;
    std::string info_bulle;
    Couleur couleur = blanc;
    Couleur fond = noir;
    std::string nom;    // what a screen reader says of a shown day: its full date and what the cell shows
    bool ferie = false; // a day off, shown in the Sunday red
};

struct GrilleMois {
    int blanc = 0;                    // cells before day 1 (0 = Monday .. 6 = Sunday)
    bool reforme = false;             // October 1582: day 15 follows day 4 in the next cell
    std::array<CaseJour, 38> cases{}; // index 1..37 used; 0 stays hidden
    std::array<int, 7> rang_entete{}; // row above which header i sits (0 or 1)
    std::string libelle_calendrier;   // calendar label when the year is 1582, else empty
    std::string nouvelle_lune;        // the line under the grid: the instant of the month's new moon
    std::array<int, 6> semaines{};    // the ISO week of each row, 0 for none (before 1583, an empty row)
};

// A row's week as the grid writes it beside the row, "S16", and as a screen reader says it,
// "semaine 16".
std::string texte_semaine_grille(int semaine);
std::string nom_semaine_grille(int semaine);

// Cells before day 1 of a month: 0 when day 1 is a Monday .. 6 when a Sunday
// (weekday of the Julian Day, so Julian-calendar weekdays before the reform).
int cases_avant(int annee, int mois);

// Column 0..6 (Monday first) and row 0..5 of a cell 1..37.
inline int colonne_case(int i)
{
    return (i - 1) % 7;
}
inline int rang_case(int i)
{
    return (i - 1) / 7;
}

// The cell 1..37 of a day of the month shown (0 for the days 5 to 14 October 1582, which have
// none), and the day of the month in a cell (below 1 before the month, past its end after it).
int case_du_jour(const GrilleMois& g, int jour);
int jour_de_case(const GrilleMois& g, int i);

// The Moon picture of each cell 0..37 from the true Moon on the clock: the local day that holds a
// new moon shows AL(1), a first quarter AL(8), a full moon AL(16), a last quarter AL(23); the days
// between follow the Moon's age from one phase to the next.
std::array<int, 38> indices_lunes(int annee, int mois, const DecalageHorloge& horloge);

// "La Nouvelle Lune a lieu le dd/mm/yyyy à hh:mm:ss": the first new moon on or after the month's
// first day, on the clock (Julian calendar before the reform).
std::string ligne_nouvelle_lune(int annee, int mois, const DecalageHorloge& horloge);

// The normal view of a month: day numbers in white, the feasts of each day of the month (as
// List2b merges them) in yellow in place of their day number, the days off of `feries` in red
// whatever they show, today white on blue.
GrilleMois grille_mois(int annee, int mois, const std::vector<JourneeFetes>& fetes_regroupees,
                       std::optional<Jma> aujourdhui, const DecalageHorloge& horloge,
                       const std::vector<JourFerie>& feries = {});

// The saints view: each cell "14 St Valentin" in green, today white on blue. Only captions and
// colours change; visibility and Moon pictures stay those of the normal view.
void vue_saints(GrilleMois& g, int annee, int mois, std::optional<Jma> aujourdhui);

// The sunrise and sunset view at a place (latitude north positive, longitude WEST positive),
// each day in the clock's time of that day: each cell "(d)" followed by the day's times, or
// the polar text, in cyan; today white on blue. Cells past the month's end get their text too
// (they stay hidden); visibility, tooltips and Moon pictures stay those of the normal view.
void vue_lever_coucher(GrilleMois& g, int annee, int mois, double longitude, double latitude,
                       const DecalageHorloge& horloge, std::optional<Jma> aujourdhui);

} // namespace orbilune
