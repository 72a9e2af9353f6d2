/*
 * Lays out pages of a chart of the March equinox day over spans of years, in Julian-day units.
 * EtatDerive holds the page's start, end, span in years and page step. change_duree derives the
 * end and step from the span, tourne_page moves by one step, and verifie_page pulls a page that
 * crosses a limit back to origine_derive, returning the messages to show. calcule_page then gives
 * one point per tropical year, with century marks and two labelled landmarks.
 */
#include "fetes/derive_equinoxes.h"

#include "astro/soleil.h"
#include "kernel/nombres.h"
#include "kernel/jour_julien.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace orbilune {

namespace {

const std::string message_fin = "Le calcul n'est pas précis pour de telles dates... Je ne le ferai pas !";
const std::string message_debut = "Le calendrier Julien commence en -44 avant JC...";
constexpr double limite_fin = 6100000;   // beyond the year 11989
constexpr double limite_debut = 1520000; // before the year -551
constexpr double annee_tropicale = 365.2422;

std::string deux_decimales(double x)
{
    char t[400];
    // If the conversion fails, the result is an empty string.
    const auto [p, ec] = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, 2);
    return std::string(t, ec == std::errc() ? p : t);
}

} // namespace

std::string texte_annee(float jour_julien)
{
    return std::to_string(jma_de_jour_julien(jour_julien).annee);
}

int jour_du_mois(double jour_julien)
{
    return jma_de_jour_julien(jour_julien).jour;
}

int jour_equinoxe(double debut)
{
    static constexpr std::array<int, 1> equinoxe{0};
    // A single target angle of 0 asks for the first passage after debut. When none is found, the
    // day is 0, which resume_derive skips.
    const auto passage = premiers_passages(debut, equinoxe, pi_derive)[0];
    return passage ? jour_du_mois(*passage) : 0;
}

void reinitialise_derive(EtatDerive& e)
{
    e.debut = origine_derive;
    change_duree(e, e.duree);
}

void change_duree(EtatDerive& e, double duree)
{
    e.duree = duree;
    // The end is the span in Julian years (365.25 days) past the start, while the step uses the
    // tropical year. A span of 100 gives an end 36525 days on and a step of 36524.22 days, both
    // stored as float.
    e.fin = static_cast<float>(duree * 365.25 + e.debut);
    e.pas = static_cast<float>(duree * annee_tropicale);
}

std::optional<double> lire_duree(const std::string& texte)
{
    const auto v = nombre_seul(texte, {.blancs = " ", .blancs_dedans = true, .plus = false, .virgule = true});
    // Spans shorter than one day are refused: 0.002 years is 0.73 days.
    if (!v || *v * 365.25 < 1)
        return std::nullopt;
    return v;
}

void tourne_page(EtatDerive& e, int sens)
{
    e.debut = static_cast<float>(e.debut + sens * e.pas);
    e.fin = static_cast<float>(e.fin + sens * e.pas);
}

std::vector<std::string> verifie_page(EtatDerive& e)
{
    std::vector<std::string> messages;
    // The loop runs again after each reset until both limits hold. If the span is still too long
    // from the origin, it falls back to duree_derive.
    for (;;) {
        if (e.fin > limite_fin) {
            messages.push_back(message_fin);
            reinitialise_derive(e);
            if (e.fin > limite_fin) { // too long even from 45 BC
                e.duree = duree_derive;
                reinitialise_derive(e);
            }
        } else if (e.debut < limite_debut) {
            messages.push_back(message_debut);
            reinitialise_derive(e);
        } else {
            return messages;
        }
    }
}

PageDerive calcule_page(const EtatDerive& e, double largeur)
{
    PageDerive page;
    page.titre = "De " + texte_annee(e.debut) + " à " + texte_annee(e.fin);
    // The first 1000 units of the width are a left margin, and the rest spans the page's days.
    const double echelle = (largeur - 1000) / (static_cast<double>(e.fin) - e.debut);
    long long k = 0;
    for (double depart = e.debut; depart <= e.fin; depart += annee_tropicale, ++k) {
        const double x = 1000 + annee_tropicale * echelle * static_cast<double>(k);
        page.points.push_back({depart, x, jour_equinoxe(depart)});

        // A century begins when T, written with two decimals, is a whole number.
        const double T = siecle_julien(depart);
        const std::string t = deux_decimales(T);
        // Comparing two-decimal texts treats T = 1.004 as whole ("1.00"), marking century 100 ×
        // (19 + 1) = 2000. T = 0.996 also prints "1.00" but floors to "0.00", so it marks nothing.
        if (t == deux_decimales(std::floor(T)))
            page.siecles.push_back({x, std::llround(100 * (19 + std::floor(T)))});

        const double n = std::floor(depart);
        // Each point whose floored start day falls inside one of these day ranges gets that
        // landmark's label.
        if (n >= 1839764 && n <= 1840129)
            page.jalons.push_back({x, "Concile de Nicée"});
        else if (n >= 2298884 && n <= 2299289)
            page.jalons.push_back({x, "Réforme Grégorienne"});
    }
    return page;
}

double y_jour_mars(double jour, double hauteur)
{
    // Each day is 400 units higher, measured up from the bottom. Day 21 gives 400 × 21 − 2000 =
    // 6400, so y = hauteur − 6400.
    return hauteur - (400 * jour - 2000);
}

} // namespace orbilune
