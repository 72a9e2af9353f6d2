#include "astro/soleil.h"

#include "kernel/jour_julien.h"
#include "kernel/textes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace orbilune {

PositionSoleil coordonnees_soleil(double jd, double pi)
{
    PositionSoleil p{};
    const double T = siecle_julien(jd);
    p.T = T;
    p.L0 = reduit_angle(279.69668 + 36000.76892 * T + 0.0003025 * T * T);
    p.M = reduit_angle(358.47583 + 35999.04975 * T - 0.00015 * T * T - 0.0000033 * T * T * T);
    // A negative C comes back as C + 360, which the reduction of L0 + C absorbs.
    p.C = reduit_angle((1.91946 - 0.004789 * T - 0.000014 * T * T) * std::sin(en_radians(p.M, pi))
                       + (0.020094 - 0.0001 * T) * std::sin(en_radians(2 * p.M, pi))
                       + 0.000293 * std::sin(en_radians(3 * p.M, pi)));
    p.longitude_vraie = reduit_angle(p.L0 + p.C);
    const double Omega = 259.18 - 1934.142 * T;
    p.lambda = p.longitude_vraie - 0.00569 - 0.00479 * std::sin(en_radians(Omega, pi));
    return p;
}

std::vector<std::optional<double>> premiers_passages(double debut, std::span<const int> degres, double pi)
{
    std::vector<std::optional<double>> trouves(degres.size());
    std::size_t restants = degres.size();
    // The step is added at each turn, as a counted loop over a real variable does.
    for (double J = debut; J <= debut + 366 && restants > 0; J += 0.1) {
        const double n = std::floor(coordonnees_soleil(J, pi).lambda);
        for (std::size_t i = 0; i < degres.size(); ++i) {
            if (!trouves[i] && n == degres[i]) {
                trouves[i] = J;
                --restants;
            }
        }
    }
    return trouves;
}

namespace {

// The mean instants of the equinoxes and solstices (Julian Ephemeris Day), polynomials in Y
// (Meeus, Astronomical Algorithms, chapter 27, tables 27.A for years −1000..1000, Y = year / 1000,
// and 27.B for years 1000..3000, Y = (year − 2000) / 1000), in the order March, June, September,
// December.
using Polynome = std::array<double, 5>;
constexpr std::array<Polynome, 4> saisons_avant_1000 = {{
    {1721139.29189, 365242.13740, 0.06134, 0.00111, -0.00071},
    {1721233.25401, 365241.72562, -0.05323, 0.00907, 0.00025},
    {1721325.70455, 365242.49558, -0.11677, -0.00297, 0.00074},
    {1721414.39987, 365242.88257, -0.00769, -0.00933, -0.00006},
}};
constexpr std::array<Polynome, 4> saisons_apres_1000 = {{
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
}};

// The periodic terms A cos(B + C T) of table 27.C, B and C in degrees.
struct TermeSaison {
    double A, B, C;
};
constexpr TermeSaison termes_saisons[] = {
    {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
    {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
    {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
    {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
};

} // namespace

double instant_saison(int annee, int saison)
{
    const auto i = static_cast<std::size_t>(saison);
    const bool avant = annee < 1000;
    const Polynome& c = avant ? saisons_avant_1000[i] : saisons_apres_1000[i];
    const double Y = avant ? annee / 1000.0 : (annee - 2000) / 1000.0;
    const double JDE0 = c[0] + Y * (c[1] + Y * (c[2] + Y * (c[3] + Y * c[4])));
    const double T = (JDE0 - 2451545.0) / 36525;
    // Each angle is brought within a turn of 0 (whole turns dropped by a truncating conversion),
    // then its cosine taken in single precision: the largest term, 485 × 10⁻⁵ day, then carries
    // an error below a millisecond.
    constexpr double radians_par_degre = 0.017453292519943295;
    auto cosinus = [](double degres) {
        const double x = degres - 360.0 * static_cast<double>(static_cast<std::int64_t>(degres / 360));
        return static_cast<double>(std::cos(static_cast<float>(x * radians_par_degre)));
    };
    const double W = 35999.373 * T - 2.47;
    const double dlambda = 1 + 0.0334 * cosinus(W) + 0.0007 * cosinus(2 * W);
    double S = 0;
    for (const TermeSaison& t : termes_saisons)
        S += t.A * cosinus(t.B + t.C * T);
    return temps_universel(JDE0 + 0.00001 * S / dlambda);
}

Saisons equinoxes_solstices(std::int16_t annee, const DecalageHorloge& horloge)
{
    auto date = [&](int saison) {
        return date_civile_de_jour_julien(moment_local(instant_saison(annee, saison), horloge).jour_julien);
    };
    return {date(0), date(1), date(2), date(3)};
}

namespace {

// hh:mm of a time in hours, minutes rounded half up; 60 minutes carry into the hour.
std::string heure_minute(double t)
{
    double h = std::floor(t);
    double m = std::floor((t - h) * 60 + 0.5);
    if (m >= 60) {
        m = 0;
        h += 1;
    }
    return deux_chiffres(h) + ":" + deux_chiffres(m);
}

} // namespace

std::string lever_coucher_soleil(std::int16_t jour, std::int16_t mois, double longitude, double latitude, int decalage)
{
    const double rad = PI / 180;
    const double h0 = -50.0 / 60 * rad; // refraction and the Sun's radius
    const double phi = latitude * rad;
    const double lon = longitude * rad;

    const int m = mois < 3 ? mois + 12 : mois;
    const double t0 = 12 + lon / (PI / 12);                              // local noon in Universal Time, hours
    const double N = jour + std::floor(30.61 * (m + 1)) + t0 / 24 - 123; // 0 on 1 March

    const double Ma = (N - 308.67) * 0.0172024;
    const double L = (N - 21.55) * 0.0172024;
    const double lambda = L + 0.0334 * std::sin(Ma) + 0.0003486125 * std::sin(2 * Ma);

    const double eps = 0.4091; // obliquity of the ecliptic
    const double x = std::cos(lambda) * std::cos(L) + std::cos(eps) * std::sin(lambda) * std::sin(L);
    const double y = std::cos(eps) * std::sin(lambda) * std::cos(L) - std::cos(lambda) * std::sin(L);
    const double E = std::atan(y / x); // equation of time, radians

    const double sin_d = std::sin(eps) * std::sin(lambda);
    const double cos_d = std::sqrt(1 - sin_d * sin_d);

    // At a pole (and beyond) cos φ vanishes: the Sun's altitude there is ±δ all day long,
    // the limit of the general case, so it either stays up or stays down.
    if (std::fabs(latitude) >= 90) {
        const double sin_hauteur = latitude > 0 ? sin_d : -sin_d;
        return sin_hauteur > std::sin(h0) ? "Ne se couche pas" : "Ne se lève pas";
    }

    const double cosH = (std::sin(h0) - sin_d * std::sin(phi)) / std::cos(phi) / cos_d;
    if (cosH > 1)
        return "Ne se lève pas";
    if (cosH < -1)
        return "Ne se couche pas";
    double H = PI / 2;
    if (cosH != 0) {
        H = std::atan(std::sqrt(1 - cosH * cosH) / cosH);
        if (cosH < 0)
            H += PI;
    }

    double lever = (E - H) / (PI / 12) + t0 + decalage / 60.0;
    if (lever < 0)
        lever += 24;
    if (lever > 24)
        lever -= 24;
    double coucher = (E + H) / (PI / 12) + t0 + decalage / 60.0;
    if (coucher > 24)
        coucher -= 24;
    if (coucher < 0)
        coucher += 24;
    return "   Soleil   \r\n" + heure_minute(lever) + " - " + heure_minute(coucher);
}

} // namespace orbilune
