#pragma once
// The conversion engine of the correspondence window: twenty calendars, each described by twelve
// numbers, converted to and from a Julian day by the same two formulas. Its Julian days are whole
// at noon (1 January 2000 is 2451545), half a day more than the kernel's midnight count.
#include "kernel/couleur.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbilune {

// The calendar numbers that are not plain parametric rows.
inline constexpr int calendrier_gregorien = 12;
inline constexpr int calendrier_julien_romain = 11;
inline constexpr int calendrier_pataphysique = 21;
inline constexpr int calendrier_musulman_moderne = 22;
inline constexpr int nombre_calendriers = 22;

// Caption of calendar 1..22 as its option button shows it; empty otherwise.
std::string_view legende_calendrier(int n);

// One row of parameters. Internal years begin with month M and come in leap cycles of R years of
// P days; Q (date to day) and V (day to date) place the leap day in the cycle. Month k of the
// internal year (0-based) begins on day floor((S·k + T) / U); W serves the inverse. Y and J shift
// the calendar's year and the Julian day to the internal counts. The Islamic rows' 2, 59.02, 1.02
// and 0.2 are held as 100, 2951, 51 and 10, which gives the same floors exactly.
struct ParametresCalendrier {
    std::int64_t Y, J, M, N, R, P, Q, V, U, S, T, W;
};

// A date of one of the calendars as the correspondences write it: day, month and year of 16 bits.
struct DateCalendrier {
    std::int16_t jour = 0, mois = 0, annee = 0;
    friend bool operator==(const DateCalendrier&, const DateCalendrier&) = default;
};

// The row of calendar 1..20; calendar 22 converts by the row of 13; nothing for any other number.
std::optional<ParametresCalendrier> parametres_calendrier(int calendrier);

// The Julian day of a date of calendar `calendrier`; a day past the month's end counts on.
// Nothing for a calendar without a row.
std::optional<double> jour_julien_de_date(int calendrier, const DateCalendrier& date);

// The date of `jj` in calendar `calendrier`. A `jj` with a fraction gives the day that holds that
// instant, floor(jj + 0.5): 2458178.5, the midnight that begins it, is already 1 March 2018.
// Nothing for a calendar without a row, or when the day, month or year leaves the 16-bit range.
std::optional<DateCalendrier> date_calendrier(int calendrier, double jj);

// True when the day, month and year of `jj` fit the 16-bit range in each of the calendars 1 to 20:
// only such a day is converted.
bool jour_dans_les_limites(double jj);

// What the correspondences say of a day outside those limits.
inline constexpr std::string_view message_hors_limites = "Cette date est hors des limites des calendriers.";

// The name of month `mois` in calendar `calendrier` (empty when it has none), followed by
// " (Mois Epagomène) " for its block of added days: month 13, or Ayyam-i-Ha in the Bahá'í calendar.
std::string nom_mois_calendrier(int calendrier, int mois);

// French weekday of a Julian day counted at noon ("Samedi" for 2451545); a fraction takes the
// weekday of the day that holds that instant, as date_calendrier does.
std::string nom_jour_jj(double jj);

// " :  1 Janvier 2000 (1/1/2000)", or " :  1/1/2000" in a calendar without month names.
std::string ligne_resultat(int calendrier, const DateCalendrier& date);

// One result line and its style. Only the Pataphysical line has a background.
struct LigneCorrespondance {
    std::string texte;
    bool gras = false;
    Couleur couleur = noir;
    std::optional<Couleur> fond;
};

// The 22 result lines of Julian day `jj` (index n − 1 for calendar n), with the line of the
// selected calendar `choisi` in bold. A day outside jour_dans_les_limites leaves the lines of the
// calendars where it has no date empty.
std::array<LigneCorrespondance, nombre_calendriers> correspondances(double jj, int choisi);

// The Pataphysical line of a Gregorian date, with its class colour on white.
LigneCorrespondance ligne_pataphysique(std::int16_t jour, std::int16_t mois, std::int16_t annee);

} // namespace orbilune
