#include "kernel/angles.h"

#include "kernel/proc.h"

namespace orbilune {

double d_r(double degres)
{
    return d_r(degres, PI);
}

double d_r(double degres, double pi)
{
    return degres / 360 * 2 * pi;
}

double reduit_angle(double x)
{
    if (x >= 0 && x <= 360)
        return x;
    // n is the whole part (a 32-bit integer in range); kept as a double so that an angle
    // beyond that range or not a number cannot overflow the conversion.
    const double n = std::floor(x);
    const double f = x - n;
    const double q = n / 360;
    return (q - std::floor(q)) * 360 + f;
}

namespace {

// Meeus' inverse; with `reforme`, Gregorian from 15 October 1582, else Julian throughout.
DateFractionnaire date_du_jour_julien(double jd, bool reforme)
{
    const double a0 = jd + 0.5;
    const double z = std::floor(a0);
    const double f = a0 - z;
    double a = z;
    if (reforme && z >= 2299161) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    const double jour = b - d - std::floor(30.6001 * e) + f;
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
