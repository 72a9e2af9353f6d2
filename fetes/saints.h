#pragma once
// The French calendar of saints: one name for each of the 366 days (29 February included).
#include <string>
#include <vector>

namespace orbilune {

// The saint of a day (month 1..12, day 1..the month's length), empty elsewhere.
const std::string& saint_du_jour(int jour, int mois);

} // namespace orbilune
