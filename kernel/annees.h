#pragma once
// The named year limits: the years the calendar shows, in its year box and on the command line.
// Easter's limits stand beside the computus (kernel/paques.h), the Orthodox window's beside its
// computation (fetes/orthodoxe.h).

#include <string>

namespace orbilune {

inline constexpr int premiere_annee_calendrier = 0;
inline constexpr int derniere_annee_calendrier = 4000;

// What a window says of a year typed outside the years it shows: "L'année 14481 est hors
// limites : de -32768 à 9666.", the window staying as it was.
inline std::string message_annee_hors_limites(long long annee, long long min, long long max)
{
    return "L'année " + std::to_string(annee) + " est hors limites\u00a0: de " + std::to_string(min) + " à "
        + std::to_string(max) + ".";
}

} // namespace orbilune
