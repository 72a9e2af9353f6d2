#pragma once
// The year's feasts of the main window: records (date, name, family) computed once, and the one
// formatter that writes them as the three lists show them: raw lines " mm dd   =  name" sorted as
// a French reader sorts (List2), the feasts of one day merged on one line (List2b), and the lines
// shown with weekday and month name (List3).
#include "astro/temps.h"
#include "kernel/date_civile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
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

// A feast's family, in the order of the check boxes.
enum class FamilleFete { jf, catho, ortho, juif, islam };

// The tag that follows a name of the family in the list: "" for the French family, " (Catho)"...
std::string_view etiquette_famille(FamilleFete famille);

// Spring equinox, summer solstice, autumn equinox, winter solstice (none where not found).
using SaisonsAnnee = std::array<std::optional<DateCivile>, 4>;

// The four season dates of a year: the days, on the clock, of the instants the Sun reaches them.
SaisonsAnnee saisons_annee(int annee, const DecalageHorloge& horloge);

// The list starts with this year; before it the lists are empty.
inline constexpr int premiere_annee_liste_fetes = 32;

// One feast of the year. The list writes it "   =  " + `nom` + the family's tag ("(Catho)") when
// `etiquetee` + `fin`; the names keep the spaces of their tables ("Shavou'ot ").
struct Fete {
    Jma date; // as the list writes it: Julian-calendar numbers before the reform, 29 February 500 kept
    std::string_view nom;
    FamilleFete famille;
    bool etiquetee = true;  // false for Yom Haatzmaout of 1948 to 1952 (the French family has no tag)
    std::string_view fin{}; // the spaces the label ends with
};

// The feasts of a year (none below 32) in List2's order: by day, then by name as a French reader
// sorts the lines. `paques` is Easter (none when unknown). With the French family, the days off
// that only `departement` keeps (its code, as jours_feries reads it) join the list.
std::vector<Fete> fetes_annee(int annee, std::optional<DateCivile> paques, const SaisonsAnnee& saisons,
                              const FamillesFetes& familles, std::string_view departement = {});

// The feasts of one day that List2b joins on one line: one to four, in List2's order; a fifth
// feast of the day starts the next group.
struct JourneeFetes {
    int mois = 0;
    int jour = 0;
    std::vector<Fete> fetes;
};
std::vector<JourneeFetes> regroupe_fetes(const std::vector<Fete>& fetes);

// The formatter. A raw line of List2: " 04 20   =  Pâques (Catho) ".
std::string ligne_fete(const Fete& fete);
// A merged line of List2b: " 05 08   =  Armistice 1945   +   Fête de Jeanne d'Arc (Catho)".
std::string ligne_regroupee(const JourneeFetes& j);
// A shown line of List3: "Mercredi 1 Janvier =  Jour de l'an ", the weekday of the Julian Day of
// the day in `annee` (a Julian-calendar weekday before the reform).
std::string ligne_affichee(int annee, const JourneeFetes& j);
// The month grid's caption of the day: the merged line from its name on, one space before it,
// no spaces after: " Armistice 1945   +   Fête de Jeanne d'Arc (Catho)".
std::string texte_case_fetes(const JourneeFetes& j);

// The three lists' texts.
struct ListesFetes {
    std::vector<std::string> lignes_brutes;     // raw lines, sorted
    std::vector<std::string> lignes_regroupees; // merged lines
    std::vector<std::string> lignes_affichees;  // shown lines
};
ListesFetes listes_fetes(int annee, const std::vector<Fete>& fetes);

// The three lists of a year.
ListesFetes liste_fetes(int annee, std::optional<DateCivile> paques, const SaisonsAnnee& saisons,
                        const FamillesFetes& familles);

// Title of the printed list of a year's feasts: "Fêtes de l'année 2025".
std::string titre_fetes_annee(int annee);

} // namespace orbilune
