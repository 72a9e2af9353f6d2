#include "kernel/proc.h"

#include "kernel/textes.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace orbilune {

namespace {

// January and February count as months 13 and 14 of the previous year.
struct AnneeDeMars {
    int y;
    int m;
};
AnneeDeMars depuis_mars(std::int16_t annee, std::int16_t mois)
{
    return mois < 3 ? AnneeDeMars{annee - 1, mois + 12} : AnneeDeMars{annee, mois};
}

} // namespace

double jour_julien_calendrier_julien(std::int16_t annee, std::int16_t mois, double jour)
{
    const auto [y, m] = depuis_mars(annee, mois);
    return std::floor(365.25 * y) + std::floor(30.6001 * (m + 1)) + jour + 1720994.5;
}

double jour_julien(std::int16_t annee, std::int16_t mois, double jour)
{
    const auto [y, m] = depuis_mars(annee, mois);
    // The reform key: dates after 4 October 1582 (read as y.mmdd) are Gregorian.
    const double cle = y + m / 100.0 + jour / 10000.0;
    double b = 0;
    if (cle > 1582.1014) {
        const double a = std::floor(y / 100.0);
        b = 2 - a + std::floor(a / 4.0);
    }
    return jour_julien_calendrier_julien(annee, mois, jour) + b;
}

int indice_jour(double jd)
{
    // Round half to even, then a remainder that keeps the dividend's sign.
    const long long n = std::llrint(jd + 1.5);
    return static_cast<int>(std::llabs(n % 7 + 1));
}

std::int16_t jour_semaine(std::int16_t jour, std::int16_t mois, std::int16_t annee)
{
    return static_cast<std::int16_t>(indice_jour(jour_julien(annee, mois, jour)));
}

namespace {

// Built on first use, so that other files' tables may be built from it.
const std::array<std::string, 8>& noms_jours()
{
    static const std::array<std::string, 8> noms = {"",         "Dimanche", "Lundi",    "Mardi",
                                                    "Mercredi", "Jeudi",    "Vendredi", "Samedi"};
    return noms;
}

} // namespace

const std::string& nom_jour_indice(int indice)
{
    return noms_jours()[static_cast<std::size_t>(indice >= 1 && indice <= 7 ? indice : 0)];
}

const std::string& nom_jour_minuscule(int indice)
{
    static const std::array<std::string, 8> noms = initiales(noms_jours(), false);
    return noms[static_cast<std::size_t>(indice >= 1 && indice <= 7 ? indice : 0)];
}

std::string nom_jour(double jd)
{
    return nom_jour_indice(indice_jour(jd));
}

double siecle_julien(double jd)
{
    return (jd - 2415020) / 36525;
}

} // namespace orbilune
