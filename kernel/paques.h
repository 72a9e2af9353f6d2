#pragma once
// The Easter computus: Gregorian (anonymous algorithm) after 1582, Julian from 325 to 1582,
// unknowable before the Council of Nicaea.
#include "kernel/date_civile.h"

#include <optional>
#include <string>

namespace orbilune {

enum class Calendrier { Gregorien, Julien };

struct DatePaques {
    int jour;   // 1..31
    int mois;   // 3 or 4
    Calendrier calendrier;
};

std::optional<DatePaques> date_comput(int annee);

// What the main window shows for a year: the calendar label, the Easter line and the
// civil date of Easter (0 when unknowable). `index_mois` is the month selector's index
// (0 = January), which decides the label of 1582.
struct AffichageComput {
    std::string lab_cal;
    std::string texte;
    DateCivile festara = 0;
};
AffichageComput affiche_comput(int annee, int index_mois);

// The calendar label of a month of a year: Julian up to October 1582.
std::string libelle_calendrier(int annee, int index_mois);

} // namespace orbilune
