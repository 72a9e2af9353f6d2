#pragma once
// One Hebrew year laid out as the Hebrew year window shows it: 389 day slots in 13 month columns
// of 30 rows (Tishri .. Elul, Veadar 7th), each with its Hebrew day number and its Gregorian
// date, the feast names in place of their dates, today's slot, and the year's data texts.
//
// Slot i (1..389) lies in column Int((i − 1) / 30) + 1, row (i − 1) mod 30; its day number is
// i mod 30, 30 when that is 0. Slots of days a month lacks are hidden; the visible ones, in order,
// are the days of the year from 1 Tishri on.
#include "calendars/hebreu.h"
#include "kernel/couleur.h"
#include "kernel/date_civile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune {

inline constexpr int nombre_cases_juives = 389;

// Month column titles, 1 = "Tishri" .. 13 = "Elul" ("Veadar" is the 7th); empty outside 1..13.
std::string_view nom_mois_juif(int colonne);

inline constexpr Couleur gris_veadar{224, 224, 224}; // the Veadar title of a common year

struct CaseJuive {
    bool visible = false;
    int jour = 0;                 // the Hebrew day number (caption of Jour(i))
    std::string texte;            // "dd/mm/yy", or the feast's name (caption of JourG(i))
    std::string infobulle;        // the feast's name, empty on other days
    int numero = 0;               // day of the Hebrew year, 1 = 1 Tishri (tag of JourG(i)); 0 when hidden
    DateCivile date = 0;          // the day of a visible slot: Julian as it stands before the reform
                                  // (a Julian-only 29 February shares 1 March's civil date)
    Couleur couleur_jour = rouge; // blue for 15 Nisan
    Couleur couleur_date = noir;  // blue on feast days and on 10 Tevet
    bool aujourdhui = false;      // white background and bold text on both labels
};

struct AnneeJuive {
    std::int16_t annee_gregorienne = 0;                     // the Gregorian year Y of the year's Pessah
    DonneesAnneeJuive donnees;                              // H, the Pessah texts, the two Rosh Hashana, length, type
    std::string texte_pessah_precedente;                    // Text3(0): date_pessah(Y − 1)
    std::string texte_pessah;                               // Text3(1): date_pessah(Y)
    std::string texte_rosh_hashana;                         // Text1(0): "dd/mm/yyyy"
    std::string texte_rosh_hashana_suivante;                // Text1(1)
    std::string jour_pessah;                                // "jeudi 06 avril 2023"
    std::string annees;                                     // "2022 - 2023"
    bool veadar = false;                                    // the year has a Veadar (13 months)
    Couleur couleur_veadar = gris_veadar;                   // black when it has one
    std::array<int, 14> longueurs_mois{};                   // index 1..13, 0 for an absent Veadar
    std::array<CaseJuive, nombre_cases_juives + 1> cases{}; // index 1..389
    std::vector<std::string> fetes;                         // the hidden feast lines, "dd/mm/yy>name "
    int case_aujourdhui = 0;                                // 0 when today is not in the year
    std::string date_du_jour; // today's Hebrew date, "15 Nisan"; empty when not in the year
};

// The Hebrew year H = annee_gregorienne + 3760, from Rosh Hashana P(annee_gregorienne − 1) + 163 to the day before
// P(annee_gregorienne) + 163, with `aujourdhui` marked.
// Nothing when a Pessah of the year cannot be formed as a civil date (years beyond ±9999).
std::optional<AnneeJuive> annee_juive(std::int16_t annee_gregorienne, DateCivile aujourdhui);

// The year the window opens on: today's year, or the next one once Rosh Hashana is past.
std::int16_t annee_gregorienne_ouverture(DateCivile aujourdhui);

// Today's Hebrew date as the window shows it ("15 Nisan"); read by the correspondence window.
std::string date_juive_du_jour(DateCivile aujourdhui);

} // namespace orbilune
