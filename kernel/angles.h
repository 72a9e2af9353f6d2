#pragma once
// Angle helpers shared by the astronomical routines, and the program-wide π.
#include "kernel/date_civile.h"

#include <cmath>
#include <optional>
#include <string>

namespace orbilune {

// π as the calendar computes it once: 4 × atan(1).
inline const double PI = 4.0 * std::atan(1.0);

// Degrees to radians: x / 360 × 2π. The equinox drift chart keeps its own, shorter π
// (3.14159265), hence the second form.
double d_r(double degres);
double d_r(double degres, double pi);

// An angle in degrees brought into 0..360 (0 and 360 are kept as they are);
// whole and fractional parts are reduced separately.
double reduit_angle(double x);

// Calendar date of a Julian Day as "d/m/y" without leading zeros,
// Julian calendar before the reform (Meeus' method).
std::string date_de_jour_julien(double jd);

// The same date with the time of day kept as the fraction of the day.
struct DateFractionnaire {
    double jour; // 1.0 .. 32.0, with its fraction
    int mois;
    int annee;
};
DateFractionnaire date_fractionnaire(double jd);

// The same date as numbers.
Jma jma_de_jour_julien(double jd);

// The same day and month held in a civil date, as the Julian-calendar days are kept; nothing when
// the numbers form no day of date_valide (a Julian 29 February of a century year, a year beyond 9999).
std::optional<DateCivile> date_civile_de_jour_julien(double jd);

// The Julian day of a civil date that holds a day of its own calendar: a day before 15 October
// 1582 is a Julian date kept as it stands. Differences of these count the Julian 29 February of
// 100, 200, 300, 500... and the ten days the reform dropped, as differences of civil dates do not.
double jour_julien_propre(DateCivile jour);
// The same of a day given by its numbers, which may be a Julian 29 February that no civil date holds.
double jour_julien_propre(const Jma& jour);

// The day `n` days after `jour`, both as the lists write them, counted in Julian days: before the
// reform the Julian 29 February of 100, 200, 300, 500... counts and is kept, and across it the ten
// days drop.
Jma jour_propre_apres(DateCivile jour, int n);

// The day `n` days after a day of the Julian calendar, in the Julian calendar whatever the year
// (the Orthodox Church keeps it after the reform).
Jma jours_apres_calendrier_julien(const Jma& jour, int n);

} // namespace orbilune
