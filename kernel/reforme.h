#pragma once
// The Gregorian reform as France kept it: Thursday 4 October 1582 of the Julian calendar was
// followed by Friday 15 October 1582 of the Gregorian calendar; the ten days between never existed.
#include <string_view>

namespace orbilune {

inline constexpr int annee_reforme = 1582;
inline constexpr int mois_reforme = 10;
inline constexpr int dernier_jour_julien = 4;     // 4 October 1582
inline constexpr int premier_jour_gregorien = 15; // 15 October 1582
inline constexpr int jours_supprimes = premier_jour_gregorien - dernier_jour_julien - 1;
// Julian Day of the midnight that begins 15 October 1582.
inline constexpr double jour_julien_reforme = 2299160.5;

// True for the days 5 to 14 October 1582, which the reform dropped.
constexpr bool jour_supprime_par_reforme(int jour, int mois, int annee)
{
    return annee == annee_reforme && mois == mois_reforme && jour > dernier_jour_julien
        && jour < premier_jour_gregorien;
}

// Why such a day is refused.
inline constexpr std::string_view message_jour_supprime =
    "Les jours du 5 au 14 octobre 1582 n'ont pas existé\u00a0: le calendrier grégorien est passé du 4 au 15 "
    "octobre 1582.";

} // namespace orbilune
