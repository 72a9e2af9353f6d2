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

// The Sun seen from a longitude (WEST positive) at an instant (Julian Day, UT), in degrees: its hour
// angle and declination from its apparent longitude on the apparent obliquity and the Greenwich
// mean sidereal time, and the altitude at which its upper limb touches the horizon, 34′ of
// refraction and its radius at its distance below it (Meeus, chapters 12, 22 and 25).
struct SoleilLocal {
    double angle_horaire;
    double declinaison;
    double hauteur_lever;
};
SoleilLocal soleil_local(double jd, double longitude)
{
    const PositionSoleil p = coordonnees_soleil(jd);
    const double lambda = en_radians(p.lambda);
    const double d = jd - 2451545.0;
    const double Omega = en_radians(259.18 - 1934.142 * p.T);
    const double eps = en_radians(23.439291 - 0.0000003563 * d + 0.00256 * std::cos(Omega));
    const double alpha = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) / PI * 180;
    const double temps_sideral = 280.46061837 + 360.98564736629 * d;
    const double e = 0.01675104 - 0.0000418 * p.T - 0.000000126 * p.T * p.T;
    const double distance = 1.0000002 * (1 - e * e) / (1 + e * std::cos(en_radians(p.M + p.C)));
    return {reduit_angle(temps_sideral - longitude - alpha), std::asin(std::sin(eps) * std::sin(lambda)) / PI * 180,
            -34.0 / 60 - 0.266564 / distance};
}

constexpr double degres_sideraux_par_jour = 360.98564736629;

// The altitude of the Sun's centre above the one at which its upper limb touches the horizon.
double au_dessus_du_lever(double jd, double longitude, double latitude)
{
    const SoleilLocal s = soleil_local(jd, longitude);
    const double phi = en_radians(latitude), delta = en_radians(s.declinaison);
    const double sin_h =
        std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(en_radians(s.angle_horaire));
    return std::asin(sin_h) / PI * 180 - s.hauteur_lever;
}

// The instants (Julian Day, UT) from `debut` over one day at which the Sun's upper limb crosses
// the horizon, upward (`montant`) or downward. The altitude is sampled every ten minutes and at
// each upper and lower transit, between which it only rises or only falls, so that no brief
// crossing slips between two samples; each crossing is then refined by bisection on the Sun's
// position at its own time.
std::vector<double> passages_horizon(double debut, double longitude, double latitude, bool montant)
{
    std::vector<double> t;
    for (int i = 0; i <= 144; ++i)
        t.push_back(debut + i / 144.0);
    // The transits: the hour angle brought to 0 or 180° at the sidereal rate, three times over.
    for (double x = 0; x <= 1.5; x += 0.5) {
        double u = debut + x;
        for (int i = 0; i < 3; ++i)
            u -= std::remainder(soleil_local(u, longitude).angle_horaire, 180.0) / degres_sideraux_par_jour;
        if (u > debut && u < debut + 1)
            t.push_back(u);
    }
    std::sort(t.begin(), t.end());
    auto dessus = [&](double x) { return au_dessus_du_lever(x, longitude, latitude) >= 0; };
    std::vector<double> r;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        double a = t[i], b = t[i + 1];
        if (dessus(a) == montant || dessus(b) != montant)
            continue;
        for (int k = 0; k < 40; ++k) {
            const double m = (a + b) / 2;
            (dessus(m) == montant ? b : a) = m;
        }
        r.push_back((a + b) / 2);
    }
    return r;
}

// hh:mm of an instant (Julian Day, UT) on a clock `decalage` minutes ahead, the minute rounded
// within its own day: a time is never 24:00.
std::string heure_minute(double jd, int decalage)
{
    return texte_heure_minute(moment_local(jd, decalage_fixe(decalage)));
}

} // namespace

std::string lever_coucher_soleil(std::int16_t annee, std::int16_t jour, std::int16_t mois, double longitude,
                                 double latitude, int decalage)
{
    // The local day, as Julian Days of Universal Time.
    const double minuit = jour_julien(annee, mois, jour) - decalage / 1440.0;
    // At a pole (and beyond) the Sun's altitude is ±δ all day long: it stays up or stays down.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) >= 90) {
        const SoleilLocal s = soleil_local(minuit + 0.5, 0);
        return (latitude > 0 ? s.declinaison : -s.declinaison) > s.hauteur_lever ? "Ne se couche pas"
                                                                                 : "Ne se lève pas";
    }
    const double lon = std::remainder(longitude, 360.0);
    const auto levers = passages_horizon(minuit, lon, latitude, true);
    if (levers.empty()) {
        // No sunrise that day: the Sun stays down, or stays up unless it sets.
        const bool dessus = au_dessus_du_lever(minuit, lon, latitude) >= 0;
        return dessus && passages_horizon(minuit, lon, latitude, false).empty() ? "Ne se couche pas" : "Ne se lève pas";
    }
    // The sunset that follows the day's sunrise belongs to the day, even after midnight.
    const auto couchers = passages_horizon(levers.front(), lon, latitude, false);
    if (couchers.empty())
        return "Ne se couche pas"; // the first day of the midnight sun
    return "   Soleil   \r\n" + heure_minute(levers.front(), decalage) + " - "
        + heure_minute(couchers.front(), decalage);
}

} // namespace orbilune
