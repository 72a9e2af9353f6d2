#include "astro/soleil.h"

#include "kernel/proc.h"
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
    p.C = reduit_angle((1.91946 - 0.004789 * T - 0.000014 * T * T) * std::sin(d_r(p.M, pi))
                       + (0.020094 - 0.0001 * T) * std::sin(d_r(2 * p.M, pi)) + 0.000293 * std::sin(d_r(3 * p.M, pi)));
    p.longitude_vraie = reduit_angle(p.L0 + p.C);
    const double Omega = 259.18 - 1934.142 * T;
    p.lambda = p.longitude_vraie - 0.00569 - 0.00479 * std::sin(d_r(Omega, pi));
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

// Sample k of a 0.1-day scan from `debut`: `debut` with 0.1 added k times, each addition rounded
// as the scan rounds it. Within one binade of doubles every addition adds the same rounded step,
// so a run of additions that stays inside it is one exact product; near a binade's edge the
// additions are made one by one.
double echantillon(double debut, int k)
{
    double J = debut;
    while (k > 0) {
        const double pas = (J + 0.1) - J;
        int m = 0;
        const double a = std::fabs(J);
        if (a >= 1) {
            int e = 0;
            std::frexp(a, &e); // a lies in [2^(e-1), 2^e)
            const double marge = J > 0 ? std::ldexp(1.0, e) - a : a - std::ldexp(1.0, e - 1);
            m = static_cast<int>(std::min<double>(k, std::floor(marge / pas) - 2));
        }
        if (m > 0) {
            J += m * pas;
            k -= m;
        } else {
            J += 0.1;
            --k;
        }
    }
    return J;
}

// λ − g brought into −180..180: how far the Sun is past the longitude g.
double ecart(const PositionSoleil& p, int g)
{
    const double x = p.lambda - g;
    return x - 360 * std::floor((x + 180) / 360);
}

// The first sample of the scan from `debut` (to `debut` + 366) at which the whole part of λ is g,
// as premiers_passages finds it, from a few Sun positions: Newton's method gives the instant the
// Sun crosses g, then the two samples around it are checked. Since λ grows steadily, a sample
// below g followed by one whose whole part is g is the scan's first. Anything else (a crossing
// at the very start, a check that does not settle) is left to the scan itself.
std::optional<double> passage(double debut, const PositionSoleil& depart, int g)
{
    auto scan = [&] {
        const int degres[] = {g};
        return premiers_passages(debut, degres)[0];
    };
    if (std::floor(depart.lambda) == g)
        return debut;
    // Mean motion from the start, then one step of Newton's method with the motion at the point
    // reached (mean motion and equation of the centre): within a few thousandths of a day.
    double t = debut + (ecart(depart, g) >= 0 ? 360 - ecart(depart, g) : -ecart(depart, g)) / 0.985647;
    const PositionSoleil p = coordonnees_soleil(t);
    const double M = d_r(p.M);
    t -= ecart(p, g) / (0.985647 + 0.033018 * std::cos(M) + 0.000691 * std::cos(2 * M));
    const double fin = debut + 366;
    int k = static_cast<int>(std::ceil((t - debut) / 0.1));
    for (int essai = 0; essai < 4 && k >= 1; ++essai) {
        const double avant = echantillon(debut, k - 1);
        if (avant > fin) {
            --k;
            continue;
        }
        if (ecart(coordonnees_soleil(avant), g) >= 0) {
            --k;
            continue;
        }
        const double J = avant + 0.1;
        if (J > fin)
            return std::nullopt; // the last sample is still short of g
        const PositionSoleil q = coordonnees_soleil(J);
        if (ecart(q, g) < 0) {
            ++k;
            continue;
        }
        if (std::floor(q.lambda) == g)
            return J;
        break;
    }
    return scan();
}

} // namespace

Saisons equinoxes_solstices(std::int16_t annee)
{
    const double debut = jour_julien(annee, 3, 1.0);
    const PositionSoleil depart = coordonnees_soleil(debut);
    auto date = [&](int g) -> DateCivile {
        const auto J = passage(debut, depart, g);
        if (!J)
            return 0;
        return date_civile_de_jour_julien(*J).value_or(0);
    };
    return {date(0), date(90), date(180), date(270)};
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

std::string lever_coucher_soleil(std::int16_t jour, std::int16_t mois, double longitude, double latitude,
                                 std::int16_t decalage)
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

    double lever = (E - H) / (PI / 12) + t0 + decalage;
    if (lever < 0)
        lever += 24;
    if (lever > 24)
        lever -= 24;
    double coucher = (E + H) / (PI / 12) + t0 + decalage;
    if (coucher > 24)
        coucher -= 24;
    if (coucher < 0)
        coucher += 24;
    return "   Soleil   \r\n" + heure_minute(lever) + " - " + heure_minute(coucher);
}

} // namespace orbilune
