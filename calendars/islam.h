#pragma once
// The tabular Islamic calendar: odd months of 30 days, even months of 29, month 12 of 30 in the
// 11 abundant years of each 30-year cycle. Day 1 of Mouharram 1 is Julian day 1948440 (16 July 622,
// Julian calendar). Julian days here are whole numbers counted at noon.
#include "kernel/date_civile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune {

// Julian day (whole, at noon) of an Islamic date. A day beyond the month's length counts on.
double jour_julien_hegire(std::int16_t jour, std::int16_t mois, std::int16_t annee);

// The Christian day of an Islamic date: its day, month and year (Julian calendar before
// 15 October 1582), and the civil date that holds those numbers, missing where they form no valid
// date (a Julian 29 February of a century year, a year beyond 9999).
struct DateChretienne {
    Jma date;
    std::optional<DateCivile> civile;
};
DateChretienne hegire_vers_gregorien(std::int16_t jour, std::int16_t mois, std::int16_t annee);

// The Islamic year in which a Christian day falls, counted with the Julian leap-year rule:
// exact for a Julian-calendar date, a year too high in the last days before an Islamic new year
// when given a Gregorian date.
int annee_hegire(std::int16_t jour, std::int16_t mois, std::int16_t annee);

// Islamic date of a Julian-calendar date as a text: "7 Chaououal 1420"; before the Hegira in the
// years counted back from it, with its month: "4 Radjab -64".
std::string date_musulmane(std::int16_t jour, std::int16_t mois, std::int16_t annee);

// True when Dou-l Hidjja has 30 days that year (355 days).
bool annee_abondante(std::int16_t annee);

// "Abondante" or "Commune".
std::string_view type_annee_musulmane(std::int16_t annee);

// The Christian years of 1 Mouharram and of 29 Dou-l Hidjja of an Islamic year: "2023 - 2024".
std::string annees_chretiennes_musulmanes(std::int16_t annee);

// French month names, 1 = "Mouharram" .. 12 = "Dou-l Hidjja"; empty outside 1..12.
std::string_view nom_mois_musulman(int mois);

// The Muslim feasts, in the order the lists show them. The Islamic year window writes the battle
// of Badr "bataille de Badr", the main window's year list "Bataille de Badr".
struct FeteMusulmane {
    std::int16_t jour;
    std::int16_t mois;
    std::string_view nom;             // as the Islamic year window writes it
    std::string_view nom_liste_annee; // as the main window's year list writes it
};
extern const std::array<FeteMusulmane, 12> table_fetes_musulmanes;

// One feast of an Islamic year placed in the Christian calendar.
struct FeteMusulmaneDatee {
    const FeteMusulmane* fete;
    Jma date;                         // Christian day, month, year (Julian before the reform)
    std::optional<DateCivile> civile; // as hegire_vers_gregorien gives it
};
std::vector<FeteMusulmaneDatee> fetes_musulmanes_datees(std::int16_t annee);

// The Islamic year window's feast lines: "dd/mm/yy", ">", the name and one space.
std::vector<std::string> lignes_fetes_musulmanes(std::int16_t annee);

} // namespace orbilune
