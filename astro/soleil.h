#pragma once
// The Sun for the calendar: its apparent longitude (low-precision solar series, epoch 1900),
// the instants of the equinoxes and solstices of a year, and sunrise and sunset.
#include "astro/temps.h"
#include "kernel/angles.h"
#include "kernel/date_civile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orbilune {

// What one Sun position computes; all angles in degrees.
struct PositionSoleil {
    double T;               // Julian centuries since JD 2415020
    double L0;              // mean longitude
    double M;               // mean anomaly
    double C;               // equation of the centre
    double longitude_vraie; // true longitude
    double lambda;          // apparent longitude
};

// Position of the Sun at a Julian Day. `pi` is the value of π used to turn degrees into
// radians: the program's own by default, the equinox drift chart passes 3.14159265.
PositionSoleil coordonnees_soleil(double jd, double pi = PI);

// Scans the Sun every 0.1 day from `debut` to `debut` + 366 and gives, for each longitude
// of `degres`, the first sample at which the whole part of λ equals it (nothing if never).
// The scan stops as soon as every longitude is found.
std::vector<std::optional<double>> premiers_passages(double debut, std::span<const int> degres, double pi = PI);

// The instant (Julian Day, UT) of a season of a year: 0 spring equinox, 1 summer solstice,
// 2 autumn equinox, 3 winter solstice. Meeus' mean instants and periodic terms (Astronomical
// Algorithms, chapter 27), ΔT removed: within about two minutes over the years 0..4000.
double instant_saison(int annee, int saison);

// The four season dates of a year, as civil dates (none where a civil date cannot hold the day).
struct Saisons {
    std::optional<DateCivile> equinoxe_printemps;
    std::optional<DateCivile> solstice_ete;
    std::optional<DateCivile> equinoxe_automne;
    std::optional<DateCivile> solstice_hiver;
};

// The days of the four instants on the clock (Julian calendar before the reform).
Saisons equinoxes_solstices(std::int16_t annee, const DecalageHorloge& horloge);

// Sunrise and sunset of a day at a place (latitude north positive, longitude WEST positive,
// `decalage` minutes added to Universal Time): "   Soleil   ", CR LF, "hh:mm - hh:mm", when the
// Sun's upper limb crosses the horizon under 34′ of refraction, each instant found on the Sun's
// position at that instant. The sunrise is the day's; the sunset is the one that follows it, which
// may fall after midnight (then written as the next day's clock reads it, "00:12"). Without a
// sunrise that day: "Ne se lève pas" / "Ne se couche pas" as the Sun stays below / above the
// horizon (also "Ne se couche pas" on a day whose sunrise begins the midnight sun).
std::string lever_coucher_soleil(std::int16_t annee, std::int16_t jour, std::int16_t mois, double longitude,
                                 double latitude, int decalage);

} // namespace orbilune
