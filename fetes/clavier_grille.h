#pragma once
// Walking the month grid with the keyboard: the day cell the walk starts on, and the cell each
// step reaches.
#include "fetes/grille.h"

#include <optional>
#include <vector>

namespace orbilune {

// The cell the keyboard starts on: today's when the grid shows today's month, else the first
// day's.
int case_de_depart(const GrilleMois& g, int annee, int mois, const Jma& aujourdhui);

// The first shown cell after `depart` in steps of `pas` (−1 or 1: a day, −7 or 7: a week);
// nothing past the month's first or last day, nor for a step of 0.
std::optional<int> case_voisine(const GrilleMois& g, int depart, int pas);

// In a year sheet of cells numbered from 1, laid out in columns of `par_colonne` (`visibles[i]`
// tells whether cell i is shown; cell 0 is none), the first shown cell after `depart` in steps of
// `pas`: ±1 up or down its column, ±par_colonne to the same row of the next column; nothing past
// the sheet's edges or the column's ends, nor for a step of 0.
std::optional<int> case_voisine_colonnes(const std::vector<bool>& visibles, int par_colonne, int depart, int pas);

} // namespace orbilune
