#pragma once
// The distribution of Easter dates over one full cycle of the Julian calendar (532 years) or
// of the Gregorian calendar (5 700 000 years): the count, and what the bar chart shows of it.
#include "kernel/paques.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orbilune {

struct ParametresCycle {
    std::int64_t longueur;   // years in the cycle
    std::int64_t pas_dessin; // the chart is redrawn when the year is a multiple of this
    double echelle_barre;    // twips of bar per Easter
    std::string titre;       // the title of the running count
};
const ParametresCycle& parametres_cycle(Calendrier cycle);

// Easter falls on a day counted from 1 March between these two (22 March, 25 April).
inline constexpr int premier_jour_paques = 22;
inline constexpr int dernier_jour_paques = 56;
inline constexpr int nombre_jours_paques = dernier_jour_paques - premier_jour_paques + 1;

using ComptesPaques = std::array<std::int64_t, nombre_jours_paques>;

// A count in progress: `annee` is the year reached; `comptes[i - 22]` counts day index i.
struct EtatCompte {
    Calendrier cycle = Calendrier::julien;
    std::int64_t depart = 0;
    std::int64_t annee = 0;
    ComptesPaques comptes{};
};

// Counts Easter from year depart + 1 to depart + cycle length. `dessine` is called before the
// first year and at every redraw year; `arret` is tested once a year, after any redraw (the
// redraw is where the caller lets its user ask to stop). Returns false when stopped; a finished
// count leaves `annee` = depart + length. A refused start year (controle_annee_depart) is
// drawn once and counts nothing. The years are whole numbers, exact over the whole range.
bool compte_paques(EtatCompte& etat, const bool& arret, const std::function<void(const EtatCompte&)>& dessine);

// The start year as the text box holds it: a leading decimal number ("2023", " 1999.5 ans"),
// 0 when there is none.
double lire_annee_depart(const std::string& texte);

// The message that refuses a start year, if any.
std::optional<std::string> controle_annee_depart(double depart);

// The whole year a count starts from (a refused start is still drawn once; keep it finite).
std::int64_t annee_entiere(double depart);

// What the chart shows of a count. Lengths and places in twips.
inline constexpr double base_barres = 9700; // the bars stand on this line
inline constexpr double largeur_barre = 350;
inline constexpr double ecart_compte = 200; // the count stands this far above its bar
double gauche_barre(int indice);            // left edge of the bar of a day index

struct BarreDessinee {
    double hauteur;
    double haut;
    double haut_compte;
    std::string compte; // empty while the day has not occurred
};

struct DessinRepartition {
    double largeur_progression; // of the progress bar in a box of the given width
    std::string pourcentage;    // "37 %"
    std::string annee;          // the year reached
    std::array<BarreDessinee, nombre_jours_paques> barres;
};
DessinRepartition dessine_repartition(const EtatCompte& etat, double largeur_boite);

// The date of a day index as "dd/mm": "22/03" .. "25/04".
std::string texte_jour_paques(int indice);

// The date axis: every second day, "22/03", "24/03", ... "25/04", with its left edge.
struct DateAxe {
    double gauche;
    std::string texte;
};
std::vector<DateAxe> axe_dates();

// A time of day and an elapsed time as "hh:mm:ss"; the elapsed time is taken modulo one day,
// so that a count running over midnight still reads right.
std::string texte_heure(int heure, int minute, int seconde);
std::string texte_duree(std::int64_t secondes_debut, std::int64_t secondes_fin);

} // namespace orbilune
