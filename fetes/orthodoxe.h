#pragma once
// The Russian Orthodox Easter in the Julian and Gregorian calendars, the status of the two
// calendars, the fifteen movable feasts, and the Catholic Easter set beside it.
#include "kernel/date_civile.h"
#include "kernel/paques.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune {

struct PaquesOrthodoxe {
    Jma julienne{}; // the Sunday in the Julian calendar
    // From 325 on: the same Sunday in the Gregorian calendar and its Julian day (whole, at noon),
    // counted on the Gregorian day after 1582 and on the Julian one before.
    std::optional<DateCivile> gregorienne;
    double jour_julien = 0;
};
PaquesOrthodoxe paques_orthodoxe(int annee);

// The years the Orthodox window offers.
inline constexpr int premiere_annee_orthodoxe = 300;
inline constexpr int derniere_annee_orthodoxe = 2499;

// The fifteen movable feasts: days from Easter and names as the list writes them, with their spaces.
struct FeteMobileOrthodoxe {
    int jours;
    std::string_view nom;
};
extern const std::array<FeteMobileOrthodoxe, 15> fetes_mobiles_orthodoxes;

// The feasts of a year in one calendar (none up to 324): the name with its spaces trimmed, as the
// main window's year list shows it, and the day (Julian-calendar day and month in the Julian list).
struct FeteOrthodoxe {
    std::string_view nom;
    Jma date; // a Julian 29 February kept
};
std::vector<FeteOrthodoxe> fetes_orthodoxes(int annee, Calendrier calendrier);

// The same feasts as the Orthodox window lists them: the name with its spaces and the weekday and
// date, "Dimanche 17 avril 2000" in the Julian calendar, "dimanche 30 avril 2000" in the Gregorian one.
struct JourFeteOrthodoxe {
    std::string_view nom;
    std::string date;
};
std::vector<JourFeteOrthodoxe> jours_fetes_orthodoxes(int annee, Calendrier calendrier);

// A line of the hidden feast list: "  " + name + "..." + weekday and date.
std::string ligne_fete_orthodoxe(const JourFeteOrthodoxe& fete);
std::vector<std::string> lignes_fetes_orthodoxes(int annee, Calendrier calendrier);

// The two side-by-side columns, each starting with an empty line: the names ("  " + name) and
// the dates (behind one space).
struct ColonnesFetes {
    std::string noms;
    std::string dates;
};
ColonnesFetes colonnes_fetes(const std::vector<JourFeteOrthodoxe>& fetes);

// The texts of the Orthodox window for a year.
struct AffichageOrthodoxe {
    std::string statut_julien;                         // status of the Julian calendar
    std::string paques_julienne;                       // the Julian Easter
    std::string statut_gregorien;                      // status of the Gregorian calendar
    std::string paques_gregorienne;                    // the Gregorian Easter
    std::string calendrier_catholique;                 // calendar of the Catholic Easter
    std::string paques_catholique;                     // the Catholic Easter
    std::string ecart_jours;                           // days between the two feasts
    Calendrier calendrier_paques = Calendrier::julien; // the calendar `calendrier_catholique` names
};
AffichageOrthodoxe affichage_orthodoxe(int annee);

// The line across the bottom of the window: today and its Julian day.
std::string ligne_aujourdhui_orthodoxe(DateCivile aujourdhui);

} // namespace orbilune
