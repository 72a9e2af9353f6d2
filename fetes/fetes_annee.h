#pragma once
// The year's feast list of the main window, in its three stages:
// raw lines " mm dd   =  name" sorted as a French reader sorts (List2), the feasts of one day
// merged on one line (List2b), and the lines shown with weekday and month name (List3).
#include "kernel/date_civile.h"

#include <array>
#include <string>
#include <vector>

namespace orbilune {

// The five feast families of the check boxes.
struct FamillesFetes {
    bool jf = true;     // French holidays and events
    bool catho = true;  // Catholic feasts
    bool ortho = false; // Orthodox feasts
    bool juif = false;  // Jewish feasts
    bool islam = false; // Muslim feasts
};

// Spring equinox, summer solstice, autumn equinox, winter solstice (0 where not found).
using SaisonsAnnee = std::array<DateCivile, 4>;

// The four season dates of a year from the Sun's longitude.
SaisonsAnnee saisons_annee(int annee);

struct ListesFetes {
    std::vector<std::string> list2;  // raw lines, sorted
    std::vector<std::string> list2b; // merged lines
    std::vector<std::string> list3;  // shown lines
};

// The raw lines of a year (empty below 32), sorted. `festara` is Easter (0 when unknown).
std::vector<std::string> liste_fetes_brutes(int annee, DateCivile festara, const SaisonsAnnee& saisons,
                                            const FamillesFetes& familles);

// The Muslim feasts of the Islamic year `hegire` whose Gregorian date falls in `annee`, unsorted.
void fetes_musulmanes(int hegire, int annee, std::vector<std::string>& lignes);

// Sorts raw lines as List2 keeps them.
void trie_fetes(std::vector<std::string>& lignes);

// List2b: the feasts of one day joined with " + ", four at most to a line.
std::vector<std::string> regroupe_fetes(const std::vector<std::string>& list2);

// List3: "Mercredi 1 Janvier =  Jour de l'an ", the weekday of the Julian Day of the date.
std::vector<std::string> date_fetes(int annee, const std::vector<std::string>& list2b);

// Title of the printed list of a year's feasts: "Fêtes de l'année 2025".
std::string titre_fetes_annee(int annee);

// The three lists of a year.
ListesFetes liste_fetes(int annee, DateCivile festara, const SaisonsAnnee& saisons, const FamillesFetes& familles);

} // namespace orbilune
