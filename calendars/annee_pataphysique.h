#pragma once
// The whole Pataphysical year as the CalPata window shows it and as it is printed: the 377 day
// cells with their weekday codes, feasts and styles, today's cell and line, the legend of the
// feast classes, and the 367 printed lines of one year.
#include "kernel/couleur.h"
#include "kernel/date_civile.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune {

// Cell of day j (1..29) of month k (1..13): the days of a month follow each other, month after month.
constexpr int case_pataphysique(int mois, int jour)
{
    return 29 * (mois - 1) + jour;
}
inline constexpr int nombre_cases_pataphysiques = 13 * 29;

// How a feast class is written in the Pataphysical window and its legend.
struct StyleFete {
    Couleur couleur;
    bool gras = false;
    bool operator==(const StyleFete&) const = default;
};
StyleFete style_fete_pataphysique(std::string_view classe);

struct CasePataphysique {
    std::string code_jour; // "Di".."Sa", "Hu", or a space for a day outside the week
    std::string fete;      // the feast's name, shown as the cell's tooltip
    StyleFete style;
};

struct AnneePataphysique {
    std::array<CasePataphysique, nombre_cases_pataphysiques + 1> cases; // 1..377, index 0 unused
    int case_du_jour = 0;                                               // today's cell, 0 if none
    std::string ligne_du_jour; // "Nous sommes le 29 Gidouille 150 ( hunyadi gras - Nom d'Ubu)."
};

// The grid's texts and styles and today's line, for today's Gregorian date.
AnneePataphysique annee_pataphysique(const Jma& aujourdhui);

// The six feast classes from the highest, with their captions trimmed: the legend. Each window
// writes it in its own shade of the class's colour family (teinte_fete).
struct LigneLegende {
    std::string_view classe;
    std::string texte;
    StyleFete style;
};
std::array<LigneLegende, 6> legende_fetes_pataphysiques();

inline constexpr std::string_view titre_calendrier_pataphysique = "Calendrier 'pataphysique";

// The Gregorian year of the 8 September that begins the printed year: the year on display,
// or the one before it while today is before September.
int annee_debut_impression(int annee, int mois_aujourdhui);

// What the printed year is, for its print job's name: "Calendrier 'pataphysique 2024-2025".
std::string sujet_impression_pataphysique(int annee_debut);

// The printed lines, one a day from 8 September of `annee_debut` to the 8 September after it
// (367 lines): "Di 1 Absolu 127 = 08/09/1999 : Nativité d'Alfred Jarry (Fête Suprême Première première)."
std::vector<std::string> lignes_calendrier_pataphysique(int annee_debut);

} // namespace orbilune
