#include "fetes/derive_equinoxes.h"

#include "astro/soleil.h"
#include "kernel/angles.h"
#include "kernel/nombres.h"
#include "kernel/proc.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    const auto [p, ec] = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, 2);
    return std::string(t, ec == std::errc() ? p : t);
}

} // namespace

std::string JD(float jour)
{
    return std::to_string(jma_de_jour_julien(jour).annee);
}

int julien_date(double jjulien)
{
    return jma_de_jour_julien(jjulien).jour;
}

std::string Sol(double d_ep)
{
    static constexpr std::array<int, 1> equinoxe{0};
    const auto passage = premiers_passages(d_ep, equinoxe, pi_derive)[0];
    return passage ? std::to_string(julien_date(*passage)) : "0";
}

void reinitialise_derive(EtatDerive& e)
{
    e.Org = origine_derive;
    change_duree(e, e.duree);
}

void change_duree(EtatDerive& e, double duree)
{
    e.duree = duree;
    e.Arr = static_cast<float>(duree * 365.25 + e.Org);
    e.DiFF = static_cast<float>(duree * annee_tropicale);
}

std::optional<double> lire_duree(const std::string& texte)
{
    const auto v = nombre_seul(texte, {.blancs = " ", .blancs_dedans = true, .plus = false, .virgule = true});
    if (!v || *v * 365.25 < 1)
        return std::nullopt;
    return v;
}

void tourne_page(EtatDerive& e, int sens)
{
    e.Org = static_cast<float>(e.Org + sens * e.DiFF);
    e.Arr = static_cast<float>(e.Arr + sens * e.DiFF);
}

std::vector<std::string> verifie_page(EtatDerive& e)
{
    std::vector<std::string> messages;
    for (;;) {
        if (e.Arr > limite_fin) {
            messages.push_back(message_fin);
            reinitialise_derive(e);
            if (e.Arr > limite_fin) { // too long even from 45 BC
                e.duree = duree_derive;
                reinitialise_derive(e);
            }
        } else if (e.Org < limite_debut) {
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
    page.titre = "De " + JD(e.Org) + " à " + JD(e.Arr);
    const double echelle = (largeur - 1000) / (static_cast<double>(e.Arr) - e.Org);
    long long k = 0;
    for (double X = e.Org; X <= e.Arr; X += annee_tropicale, ++k) {
        const double x = 1000 + annee_tropicale * echelle * static_cast<double>(k);
        page.points.push_back({X, x, std::atoi(Sol(X).c_str())});

        // A century begins when T, written with two decimals, is a whole number.
        const double T = siecle_julien(X);
        const std::string t = deux_decimales(T);
        if (t == deux_decimales(std::floor(T)))
            page.siecles.push_back({x, std::llround(100 * (19 + std::floor(T)))});

        const double n = std::floor(X);
        if (n >= 1839764 && n <= 1840129)
            page.jalons.push_back({x, "Concile de Nicée"});
        else if (n >= 2298884 && n <= 2299289)
            page.jalons.push_back({x, "Réforme Grégorienne"});
    }
    return page;
}

double y_jour_mars(double jour, double hauteur)
{
    return hauteur - (400 * jour - 2000);
}

} // namespace orbilune
