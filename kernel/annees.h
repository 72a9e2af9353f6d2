#pragma once
// The named year limits: the years the calendar shows, in its year box and on the command line.
// Easter's limits stand beside the computus (kernel/paques.h), the Orthodox window's beside its
// computation (fetes/orthodoxe.h).

namespace orbilune {

inline constexpr int premiere_annee_calendrier = 0;
inline constexpr int derniere_annee_calendrier = 4000;

} // namespace orbilune
