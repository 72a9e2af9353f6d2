#pragma once
// The month grid of the main window as data: 37 day cells, Monday first, with their captions,
// tooltips, colours and visibility, and the row of each weekday header.
#include "kernel/couleur.h"
#include "kernel/date_civile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbilune {

struct CaseJour {
    bool visible = true;
    std::string texte;
    std::string info_bulle;
    Couleur couleur = blanc;
    Couleur fond = noir;
};

struct GrilleMois {
    int blanc = 0;                     // cells before day 1 (0 = Monday .. 6 = Sunday)
    std::array<CaseJour, 38> cases{};  // index 1..37 used; 0 stays hidden
    std::array<int, 7> rang_entete{};  // row above which header i sits (0 or 1)
    std::string lab_cal;               // calendar label when the year is 1582, else empty
};

// Cells before day 1 of a month: 0 when day 1 is a Monday .. 6 when a Sunday
// (weekday of the Julian Day, so Julian-calendar weekdays before the reform).
int cases_avant(int annee, int mois);

// Column 0..6 (Monday first) and row 0..5 of a cell 1..37.
inline int colonne_case(int i) { return (i - 1) % 7; }
inline int rang_case(int i) { return (i - 1) / 7; }

// The normal view of a month: day numbers in white, the merged feast lines of the month
// (" mm dd   =  ..." lines) in yellow in place of their day number, today white on blue.
GrilleMois grille_mois(int annee, int mois, const std::vector<std::string>& fetes_regroupees,
                       std::optional<Jma> aujourdhui);

} // namespace orbilune
