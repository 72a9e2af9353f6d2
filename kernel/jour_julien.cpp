/*
 * Computes Julian Day numbers from dates by Meeus' method, switching from the Julian to the
 * Gregorian calendar at 15 October 1582, and turns them back into dates, weekdays and names.
 * depuis_mars feeds both forward formulas, and jour_julien adds the Gregorian correction to the
 * Julian-calendar result. One inverse, date_du_jour_julien, serves both the reformed reading and
 * the Julian-throughout one. The functions on civil dates go through their day, month and year
 * numbers, so that day counts follow the calendar in force.
 */
#include "kernel/jour_julien.h"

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
    // floor(365.25 × y) counts a leap day every fourth year, negative years included; noon of 1
    // January 2000 (day 1.5) gives 730134 + 428 + 1.5 + 1720994.5 = 2451558 here.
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
        // For y = 1999, a = 19 and b = 2 - 19 + 4 = -13, which brings 2451558 to 2451545.
        b = 2 - a + std::floor(a / 4.0);
    }
    return jour_julien_calendrier_julien(annee, mois, jour) + b;
}

int indice_jour(double jd)
{
    // Round half to even, then a remainder that keeps the dividend's sign.
    const long long n = std::llrint(jd + 1.5);
    // For negative n the remainder is negative or zero: n = -1 gives 0.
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
    // A Julian century is 36525 days.
    return (jd - 2415020) / 36525;
}

namespace {

// Meeus' inverse; with `reforme`, Gregorian from 15 October 1582, else Julian throughout.
DateFractionnaire date_du_jour_julien(double jd, bool reforme)
{
    const double a0 = jd + 0.5;
    const double z = std::floor(a0);
    const double f = a0 - z;
    double a = z;
    // z = 2299161 is 15 October 1582, whose midnight is JD 2299160.5; earlier days, or reforme
    // false, stay Julian.
    if (reforme && z >= 2299161) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    // For JD 2451545.0: z = 2451545, alpha = 15, a = 2451558, b = 2453082, c = 6715, d = 2452653,
    // e = 14, so day 1.5 of month 1 of 2000.
    const double jour = b - d - std::floor(30.6001 * e) + f;
    // An e of 14 or 15 means January or February, which belong to the year after c - 4716.
    const double mois = e < 13.5 ? e - 1 : e - 13;
    const double annee = mois > 2.5 ? c - 4716 : c - 4715;
    return {jour, static_cast<int>(mois), static_cast<int>(annee)};
}

} // namespace

DateFractionnaire date_fractionnaire(double jd)
{
    return date_du_jour_julien(jd, true);
}

Jma jma_de_jour_julien(double jd)
{
    const DateFractionnaire d = date_fractionnaire(jd);
    return {static_cast<int>(std::floor(d.jour)), d.mois, d.annee};
}

std::optional<DateCivile> date_civile_de_jour_julien(double jd)
{
    const Jma d = jma_de_jour_julien(jd);
    // The Julian numbers must form a Gregorian day: a Julian 29 February 1500 gives nothing.
    return date_civile_verifiee(d.jour, d.mois, d.annee);
}

std::string date_de_jour_julien(double jd)
{
    const Jma d = jma_de_jour_julien(jd);
    return std::to_string(d.jour) + "/" + std::to_string(d.mois) + "/" + std::to_string(d.annee);
}

double jour_julien_propre(DateCivile jour)
{
    return jour_julien_propre(jma(jour));
}

double jour_julien_propre(const Jma& jour)
{
    // A whole day number gives the Julian Day of that day's midnight, n + 0.5.
    return jour_julien(static_cast<std::int16_t>(jour.annee), static_cast<std::int16_t>(jour.mois), jour.jour);
}

Jma jour_propre_apres(DateCivile jour, int n)
{
    return jma_de_jour_julien(jour_julien_propre(jour) + n);
}

Jma jours_apres_calendrier_julien(const Jma& jour, int n)
{
    const DateFractionnaire d =
        date_du_jour_julien(jour_julien_calendrier_julien(static_cast<std::int16_t>(jour.annee),
                                                          static_cast<std::int16_t>(jour.mois), jour.jour)
                                + n,
                            false);
    return {static_cast<int>(std::floor(d.jour)), d.mois, d.annee};
}

} // namespace orbilune
