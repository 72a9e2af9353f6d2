#pragma once
// ISO 8601 week numbers: weeks run Monday to Sunday, and week 1 of a year is the one that holds
// its first Thursday, so the days around New Year may belong to the week-numbering year before
// or after. They are counted on the Gregorian calendar, from its first whole year.
#include "kernel/date_civile.h"

#include <optional>
#include <string>

namespace orbilune {

inline constexpr int premiere_annee_semaines = 1583;

struct SemaineIso {
    int annee;    // the week-numbering year, which may differ from the civil year of a day
    int numero;   // 1..53
    Jma lundi;    // its first day
    Jma dimanche; // its last day
};

// The week of a Gregorian day; nothing before 1583 or for a day that does not exist.
std::optional<SemaineIso> semaine_iso(const Jma& jour);

// "Semaine 16 de 2025, du lundi 14 avril au dimanche 20 avril 2025."; the Monday's year is written
// too when the week spans two years.
std::string texte_semaine(const SemaineIso& s);

} // namespace orbilune
