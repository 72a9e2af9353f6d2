#pragma once
// The drift of the spring equinox through the calendars in force: year after year, the day of
// March on which the Sun's apparent longitude reaches 0°, Julian up to the reform of 1582 and
// Gregorian after it. The chart keeps its own value of π, 3.14159265, for its Sun positions.
#include <optional>
#include <string>
#include <vector>

namespace orbilune {

inline constexpr double pi_derive = 3.14159265;

// Year of a Julian day as text ("-44" for 45 BC).
std::string texte_annee(float jour_julien);

// Whole day of the month of a Julian day.
int jour_du_mois(double jour_julien);

// Day of the month of the first 0.1-day sample from `debut` (up to debut + 366) at which the
// whole part of the Sun's apparent longitude is 0; 0 when none is.
int jour_equinoxe(double debut);

// The page on display. Its start, end and step are single precision, as the chart always had
// them: the start points of the years, and so the days found, depend on their rounding.
struct EtatDerive {
    double duree = 500; // years on one page
    float debut = 0;    // Julian day of the first year's start point
    float fin = 0;      // Julian day of the end: debut + duree × 365.25
    float pas = 0;      // one page: duree × 365.2422 days
};

inline constexpr float origine_derive = 1705067; // 21 March 45 BC at noon
inline constexpr double duree_derive = 500;

// Back to 45 BC with the current span.
void reinitialise_derive(EtatDerive& e);

// A new span, from the current start; nothing moves until the next page.
void change_duree(EtatDerive& e, double duree);

// A span typed in the box: a positive number of years, at least one day long.
std::optional<double> lire_duree(const std::string& texte);

// One page on (sens = 1) or back (sens = -1).
void tourne_page(EtatDerive& e, int sens);

// What drawing a page checks first. At a limit it gives the message and sets the page back to
// its reset position; a span that passes the end even from there goes back to 500 years with
// the same message, so the check never asks twice for one reason. Empty when the page is drawable.
std::vector<std::string> verifie_page(EtatDerive& e);

// What one page plots, in twips of a chart `largeur` wide.
struct PointDerive {
    double jour_julien_depart; // Julian day of the year's start point
    double x;                  // its place on the chart
    int jour;                  // day of March of the equinox (0 when not found)
};
struct SiecleDerive {
    double x;
    long long annee; // 1500, 1600, ...
};
struct JalonDerive {
    double x;
    std::string texte; // "Concile de Nicée", "Réforme Grégorienne"
};
struct PageDerive {
    std::string titre; // "De -44 à 456"
    std::vector<PointDerive> points;
    std::vector<SiecleDerive> siecles;
    std::vector<JalonDerive> jalons;
};
PageDerive calcule_page(const EtatDerive& e, double largeur);

// Height on a chart `hauteur` high of day d of March.
double y_jour_mars(double jour, double hauteur);

} // namespace orbilune
