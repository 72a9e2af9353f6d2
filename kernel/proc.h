#pragma once
// Julian Day numbers and weekdays: the calendar's common time scale.
// A Julian Day is a double with n + 0.5 at midnight; the Julian calendar is used
// before 15 October 1582 and the Gregorian calendar from then on.
#include <cstdint>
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

} // namespace orbilune
