#pragma once
// Julian Day numbers, weekdays and the dates of a Julian Day: the calendar's common time scale.
// A Julian Day is a double with n + 0.5 at midnight; the Julian calendar is used
// before 15 October 1582 and the Gregorian calendar from then on.
#include "kernel/date_civile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orbilune {

// Julian Day of a date (year, month 1..12, day with fraction).
double jour_julien(std::int16_t annee, std::int16_t mois, double jour);

// Julian Day of a date of the Julian calendar, whatever its year (no reform).
double jour_julien_calendrier_julien(std::int16_t annee, std::int16_t mois, double jour);

// Weekday index 1 (Sunday) .. 7 (Saturday) of a date given day first.
std::int16_t jour_semaine(std::int16_t jour, std::int16_t mois, std::int16_t annee);

// Weekday index of a Julian Day: 1 = Sunday .. 7 = Saturday; 0 below JD -1.5.
int indice_jour(double jd);

// French weekday name of a Julian Day ("Dimanche" .. "Samedi"), empty for index 0.
std::string nom_jour(double jd);

// French weekday name by index 1..7, empty otherwise; the same in lower case ("dimanche").
const std::string& nom_jour_indice(int indice);
const std::string& nom_jour_minuscule(int indice);

// Julian centuries since JD 2415020 (noon, 31 December 1899).
double siecle_julien(double jd);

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
