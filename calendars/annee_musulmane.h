#pragma once
// One Islamic year laid out as the Islamic year window shows it: 360 day slots in 12 month
// columns of 30 rows, each with its Islamic day number and its Gregorian date, the feast names in
// place of their dates, and today's slot.
//
// Slot i (1..360) lies in column Int((i − 1) / 30) + 1, row (i − 1) mod 30; its day number is
// i mod 30, 30 when that is 0. Slots 60, 120, .., 300 never exist; slot 360 only in an abundant year.
#include "kernel/couleur.h"
#include "kernel/date_civile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orbilune {

inline constexpr int nombre_cases_musulmanes = 360;

// The last Islamic year the window shows: it begins in 9999, the last Gregorian year a date is
// written for; the next begins in 10000 and would show no date at all.
inline constexpr int derniere_annee_musulmane = 9666;

struct CaseMusulmane {
    bool visible = false;
    int jour = 0;                // the Islamic day number (caption of Jour(i))
    std::string texte;           // "dd/mm/yy" or the feast's name; empty in a negative year
    std::string infobulle;       // the feast's name, empty on other days
    int numero = 0;              // day of the Islamic year, 1 = 1 Mouharram; 0 when hidden
    Couleur couleur_date = noir; // blue on feast days
    bool aujourdhui = false;     // white background and bold text on both labels
};

struct AnneeMusulmane {
    int annee = 0;      // H, may be negative
    std::string type;   // "Abondante" or "Commune"; empty for a negative year
    std::string annees; // "2023 - 2024"; empty for a negative year
    std::array<CaseMusulmane, nombre_cases_musulmanes + 1> cases{}; // index 1..360
    std::vector<std::string> fetes;                                 // the hidden feast lines, "dd/mm/yy>name "
    int case_aujourdhui = 0;                                        // 0 when today is not in the year
    std::string date_du_jour; // today's Islamic date, "14 Mouharram"; empty when not in the year
};

// The Islamic year H with `aujourdhui` marked. A negative year keeps its slots but no dates;
// days whose Gregorian date cannot be formed (beyond 9999) are left without a date.
AnneeMusulmane annee_musulmane(std::int16_t annee, DateCivile aujourdhui);

// The year the window opens on: the first of H, H − 1, H + 1, H − 2 that holds today, where H is
// annee_hegire of today (a year too high just before an Islamic new year); H when none does.
std::int16_t annee_musulmane_ouverture(DateCivile aujourdhui);

} // namespace orbilune
