#pragma once
// Time scales of the calendar's instants: ΔT, the gap between the Terrestrial Time of the
// astronomical series and Universal Time, and the computer's clock time, whose offset from
// Universal Time the platform supplies as a function.
#include "kernel/date_civile.h"

#include <functional>
#include <string>

namespace orbilune {

// Minutes by which the clock is ahead of Universal Time at an instant (Julian Day, UT).
using DecalageHorloge = std::function<int(double jour_julien_ut)>;

// A clock that keeps the same offset all year (Universal Time for 0).
DecalageHorloge decalage_fixe(int minutes);

// ΔT = TT − UT in seconds for a decimal year, by the polynomials of Espenak and Meeus (Five
// Millennium Canon of Solar Eclipses, NASA TP-2006-214141), their long-term parabola outside
// −500..2150.
double delta_t(double annee_decimale);

// Universal Time of an instant given in Terrestrial Time (Julian Ephemeris Day).
double temps_universel(double jde);

// The offset of the clock on a civil day, taken at the day's local noon: the time of that day's
// sunrise and sunset, away from the night's changes of summer time.
int decalage_du_jour(const DecalageHorloge& horloge, int annee, int mois, int jour);

// An instant read on the clock: the day that holds it, and its time rounded to the minute within
// that day (never 24:00).
struct MomentLocal {
    double jour_julien; // the local day's midnight (n + 0.5)
    int heure;
    int minute;
};
MomentLocal moment_local(double jour_julien_ut, const DecalageHorloge& horloge);

// "hh:mm".
std::string texte_heure_minute(const MomentLocal& m);

} // namespace orbilune
