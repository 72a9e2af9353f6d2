#pragma once
// Phases of the Moon: the instant of a new moon, first quarter, full moon or last quarter
// near a date, by the mean phase, the periodic terms and the additional corrections of the
// lunar phase method of Meeus (Astronomical Algorithms), written as a date and a time.
#include "astro/temps.h"
#include "kernel/date_civile.h"

#include <array>
#include <cstdint>
#include <string>

namespace orbilune {

// Phase codes: 0 or 5 new moon, 1 first quarter, 2 full moon, 3 last quarter. Any other
// code gives the mean new moon with the additional corrections only.
constexpr std::int16_t phase_nouvelle_lune = 0;
constexpr std::int16_t phase_premier_quartier = 1;
constexpr std::int16_t phase_pleine_lune = 2;
constexpr std::int16_t phase_dernier_quartier = 3;

// The working values of one phase computation. k, T and the powers of T are kept in single
// precision, as the mean phase's rounding depends on it; angles are in degrees reduced to
// 0..360, the additional arguments A1..A14 in radians.
struct ArgumentsLune {
    float k;
    float T, T2, T3, T4;
    double JDE;   // mean phase, Julian Ephemeris Day
    double E;     // eccentricity factor of the Earth's orbit
    double M;     // Sun's mean anomaly
    double Mp;    // Moon's mean anomaly
    double F;     // Moon's argument of latitude
    double Omega; // longitude of the ascending node
    std::array<double, 14> A;
};

// Mean phase and arguments of the lunation around a civil date, for a phase code.
ArgumentsLune arguments_lune(std::int16_t phase, DateCivile date);

// The same for lunation number `lunaison`, counted from the new moon of 6 January 2000 (0).
ArgumentsLune arguments_lunaison(std::int16_t phase, std::int64_t lunaison);

// The periodic corrections, in days, from the working values.
double termes_nouvelle_lune(const ArgumentsLune& a);
double termes_pleine_lune(const ArgumentsLune& a);
double termes_quartiers(const ArgumentsLune& a);
double correction_quartiers(const ArgumentsLune& a); // W: + first quarter, − last quarter
double termes_additionnels(const ArgumentsLune& a);

// Instant of the phase (Julian Ephemeris Day) of the lunation around a civil date.
double instant_phase_lune(std::int16_t phase, DateCivile date);

// Instant of the phase (Julian Ephemeris Day) of lunation number `lunaison` (0 in January 2000).
double instant_phase_lunaison(std::int16_t phase, std::int64_t lunaison);

// "dd/mm/yyyy à hh:mm:ss" of an instant, the year as it comes (Terrestrial Time, Julian
// calendar before the reform).
std::string texte_date_heure(double jde);

// The text of the instant of a phase around a civil date.
std::string date_phase_lune(std::int16_t phase, DateCivile date);

// "dd/mm/yyyy à hh:mm:ss" of an instant (Julian Day, UT) read on the clock.
std::string texte_date_heure_locale(double jour_julien_ut, const DecalageHorloge& horloge);

// The text of the instant of a phase around a civil date on the clock, ΔT removed.
std::string date_phase_lune_locale(std::int16_t phase, DateCivile date, const DecalageHorloge& horloge);

// The first new moon on the clock at or after 00:00 on the first day of a month: its instant
// (Julian Day, UT, ΔT removed). When the month holds no new moon, the first one after it.
double nouvelle_lune_du_mois(int annee, int mois, const DecalageHorloge& horloge);

} // namespace orbilune
