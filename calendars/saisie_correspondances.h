#pragma once
// What the correspondence window holds and what its events do, as plain data: the date fields,
// the Julian-day field, the selected calendar, the 22 result lines, the weekday and the note.
// The window copies these texts into its controls; the command line drives the same events.
#include "calendars/conversion.h"
#include "calendars/notes_calendriers.h"
#include "kernel/date_civile.h"

#include <array>
#include <string>
#include <string_view>

namespace orbilune {

// The option buttons from the top of their column, by calendar number.
inline constexpr std::array<int, nombre_calendriers> ordre_calendriers{1,  6,  3,  8,  5,  2,  4,  7,  18, 19, 9,
                                                                       20, 10, 11, 12, 13, 14, 15, 16, 22, 21, 17};

struct SaisieCorrespondances {
    double jour_julien = 0;                                   // the day converted
    std::array<std::string, 3> champs_date{"1", "1", "2000"}; // day, month, year of the input date
    std::string texte_jour_julien;                            // the Julian day
    std::string numero_calendrier = "12";                     // the selected calendar number
    int selection = 11;                                       // index of the checked option button
    std::string jour_semaine;                                 // weekday of the Julian day
    std::string ligne_hebreu = " ??? ";                       // after "Juif - Hébreu": ": " and the day's Hebrew date
    std::array<LigneCorrespondance, nombre_calendriers> lignes{};
    std::string titre_note;
    std::string texte_note; // the note's text (the welcome text at load)
};

// Carries a day above 31 or below 1 into the month, and a month above `mois_par_an` or below 1
// into the year. Nothing happens while a field is empty.
void normalise_champs_date(std::array<std::string, 3>& champs, std::int64_t mois_par_an);

// The events below that convert a day return false, and leave the saisie as it was, when a date
// field or the day is outside the calendars' limits (jour_dans_les_limites); the window then says
// message_hors_limites.

// Calcul: converts the date fields in the selected calendar (or, with an empty day field, the
// Julian day) and fills every line.
bool calcul(SaisieCorrespondances& s);

// Click on the option button of index i (calendar i + 1): shows its note and, except for the
// Pataphysical calendar, selects it and converts the fields as a date of that calendar.
bool clic_calendrier(SaisieCorrespondances& s, int i);

// Click on "Juif - Hébreu": no calendar of the column stays checked; shows the Hebrew note.
void clic_hebreu(SaisieCorrespondances& s);

// Steps: i = 0, 1, 2 add `pas` to the day, month or year field; i = 3 empties the fields and adds
// `pas` to the Julian day. Then Calcul.
bool pas_date(SaisieCorrespondances& s, int i, int pas);

// The Julian-day field was edited: its number (0 when it holds none) becomes the Julian day.
void change_jour_julien(SaisieCorrespondances& s, std::string_view texte);

// Empties the date fields, so that the next Calcul converts the Julian day.
void vide_champs_date(SaisieCorrespondances& s);

// "Aujourd'hui": today's date in the fields, "Grégorien" selected, Calcul.
void aujourdhui(SaisieCorrespondances& s, Jma aujourdhui);

// The window's load: today's day and month in the year shown by the main window, "Grégorien",
// Calcul, and the welcome text in place of the note.
void chargement(SaisieCorrespondances& s, Jma aujourdhui, int annee);

// Shows the note of calendar n, or of the Hebrew calendar.
void montre_note(SaisieCorrespondances& s, int n);
void montre_note_hebreu(SaisieCorrespondances& s);

} // namespace orbilune
