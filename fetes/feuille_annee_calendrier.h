#pragma once
// The printed sheet of a Hebrew or Islamic year built from the same year record its window shows:
// the year window hands over which calendar and which year, and nothing is read from its widgets.
#include "fetes/feuille_annee.h"
#include "kernel/date_civile.h"

#include <cstdint>
#include <optional>

namespace orbilune {

enum class CalendrierFeuille { juif, musulman };

// The year a window prints, as a value.
struct AnneeImprimee {
    CalendrierFeuille calendrier = CalendrierFeuille::juif;
    // The Hebrew year is named by the Gregorian year of its Pessah (as annee_juive takes it);
    // the Islamic year is the year itself.
    std::int16_t annee = 0;
};

// The sheet of that year on a page of `largeur` × `hauteur` twips: the month titles, each slot's
// day number and date or feast, the slots the window hides kept in place but not shown, and the
// title naming the year. Nothing when the Hebrew year cannot be formed.
std::optional<FeuilleAnnee> feuille_annee_imprimee(const AnneeImprimee& annee, DateCivile aujourdhui, double largeur,
                                                   double hauteur);

} // namespace orbilune
