#pragma once
// The modern Hebrew calendar, derived from one anchor: the date of Pessah (15 Nisan) by Gauss's
// formula. Rosh Hashana, the year's length and type and every Jewish feast are day offsets from
// Pessah or differences between two Pessah dates. Before 1583 the days are those of the Julian
// calendar, kept in civil dates as they stand.
#include "kernel/jour_julien.h"
#include "kernel/date_civile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune {

// Pessah of a year: day and month (Julian-calendar numbers before 1583). A day past 30 April
// is carried into May (1 May 3430).
Jma jour_mois_pessah(std::int16_t annee);

// The same day as "d/mm/yyyy" (day without a leading zero, two-digit month): "6/04/2023".
std::string date_pessah(std::int16_t annee);

// The same day as a civil date; missing only where a civil date cannot hold the year.
std::optional<DateCivile> pessah(std::int16_t annee);

// Every fast of 10 Tevet and every first day of Hannouka (25 Kislev) whose day falls in a year, in
// their order: none (the lists' "N"), one, or two (a January and a December fast, 7 January and
// 25 December 2020); days as the year writes them (Julian-calendar numbers before the reform).
std::vector<Jma> dates_jeune_tevet(std::int16_t annee);
std::vector<Jma> dates_hannouka(std::int16_t annee);

// Hebrew year H is embolismic (13 months) when H mod 19 is 0, 3, 6, 8, 11, 14 or 17.
bool annee_embolismique(int annee_hebraique);

// "Année Commune" or "Année Embolismique", then the qualifier of the length when it is one of
// 353, 354, 355, 383, 384, 385: "Année Commune (Commune Complète)".
std::string type_annee_juive(int annee_hebraique, int longueur);

// What the windows show of the Hebrew year H = Y + 3760 whose Pessah falls in year Y.
struct DonneesAnneeJuive {
    int annee_hebraique = 0;
    std::string pessah_precedente;        // date_pessah(Y − 1)
    std::string pessah;                   // date_pessah(Y)
    DateCivile jour_pessah = 0;           // P(Y)
    DateCivile rosh_hashana = 0;          // 1 Tishri of H: P(Y − 1) + 163
    DateCivile rosh_hashana_suivante = 0; // 1 Tishri of H + 1: P(Y) + 163
    int longueur = 0;                     // P(Y) − P(Y − 1) days, each date in its own calendar
    std::string type;                     // type_annee_juive(H, longueur)
};
std::optional<DonneesAnneeJuive> donnees_annee_juive(std::int16_t annee);

// The Jewish feasts of a year, in the lists' order. The lists decorate each name: the Hebrew year
// window writes "dd/mm/yy", ">", the name and, when `decoree`, one space; the main window's year
// list writes "   =  ", the name and, when `decoree`, " (Juif)". Only the Yom Haatzmaout of
// 1948 to 1952 is left undecorated; from 1950 on it follows its weekday rule.
struct FeteJuive {
    Jma date; // as the year writes it: a Julian 29 February is kept
    std::string_view nom;
    bool decoree;
};
std::vector<FeteJuive> fetes_juives(std::int16_t annee);

// The lists show the Jewish feasts from this year on, the year after Nicaea fixed Easter.
inline constexpr int premiere_annee_fetes_juives = 326;

// The Hebrew year window's line of a feast: "06/04/23>Pessah ".
std::string ligne_fete_juive(const FeteJuive& fete);

} // namespace orbilune
