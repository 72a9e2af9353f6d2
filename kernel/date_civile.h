#pragma once
// Civil dates: a day count on the proleptic Gregorian calendar, day 0 = 30 December 1899,
// with the French formats the windows show. A date that may be missing is an std::optional.
// Years are read as written (year 45 is the year 45, not 1945), from -9999 to 9999.
#include <optional>
#include <string>
#include <string_view>

namespace orbilune {

using DateCivile = double;

struct Jma {
    int jour;
    int mois;
    int annee;
    friend bool operator==(const Jma&, const Jma&) = default;
};

// Gregorian leap-year rule, applied to every year.
bool annee_bissextile(int annee);
int jours_dans_mois(int mois, int annee);

// True when the day exists in the calendar in force, in any year: before 15 October 1582 by the
// Julian leap-year rule (29 February 500 exists), from then on by the Gregorian one; not the days
// 5 to 14 October 1582, which the reform dropped.
bool jour_existe(int jour, int mois, int annee);

// The same over the years a civil date counts, -9999 to 9999.
bool date_valide(int jour, int mois, int annee);

// Civil date of a day (no check: the caller gives a valid date).
DateCivile date_civile(int jour, int mois, int annee);

// The same for a day of date_valide that a civil date can hold (the Gregorian leap-year rule:
// not the Julian 29 February of 100, 200, 300, 500...); nothing otherwise.
std::optional<DateCivile> date_civile_verifiee(int jour, int mois, int annee);

// Day, month and year of a civil date (its time of day is dropped).
Jma jma(DateCivile d);

// The same day at 0 h.
DateCivile normalise_date(DateCivile d);

// A text "d/m/y" (day first, one or two digits for day and month); nothing when it is no valid date.
std::optional<DateCivile> normalise_date(std::string_view texte);
// The three numbers of a day written "J/M/A", whether or not that day exists.
std::optional<Jma> numeros_jma(std::string_view texte);

// Weekday 1..7 counted from a chosen first day (1 = Sunday .. 7 = Saturday), as the windows ask it.
int jour_semaine_civil(DateCivile d, int premier_jour = 1);

// French month names: "janvier".."décembre" as the locale writes them,
// and "Janvier".."Décembre" capitalised.
const std::string& nom_mois_minuscule(int mois);
const std::string& nom_mois(int mois);

// Formats a civil date with the patterns "dd", "mm", "yyyy", "yy" (last two digits of the year),
// "mmmm", "dddd" and any text between them, e.g. "dd mmmm", "dd/mm/yy", "dddd dd mmmm yyyy", " mm dd".
std::string format_date(DateCivile d, std::string_view motif);

// The same patterns on a day given by its numbers, as they stand (a Julian-calendar day, a year
// beyond 9999); "dddd" writes nothing there.
std::string format_date(const Jma& d, std::string_view motif);

} // namespace orbilune
