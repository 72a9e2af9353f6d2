#pragma once
// Walking the month grid with the keyboard: the day cell the walk starts on, and the cell each
// step reaches.
#include "fetes/grille.h"

#include <optional>

namespace orbilune {

// The cell the keyboard starts on: today's when the grid shows today's month, else the first
// day's.
int case_de_depart(const GrilleMois& g, int annee, int mois, const Jma& aujourdhui);

// The first shown cell after `depart` in steps of `pas` (−1 or 1: a day, −7 or 7: a week);
// nothing past the month's first or last day, nor for a step of 0.
std::optional<int> case_voisine(const GrilleMois& g, int depart, int pas);

} // namespace orbilune
