#include "astro/lune.h"

#include "kernel/angles.h"
#include "kernel/jour_julien.h"

#include <cmath>
#include <cstdio>
#include <span>

namespace orbilune {

namespace {

// Degrees to radians with the routine's own factor.
constexpr double radians = 0.017453292;

// The argument of a periodic term: E^puissance_E × sin or cos of M·m + M′·mp + F·f + Ω·omega
// (in degrees).
struct Argument {
    int puissance_E;
    int m, mp, f, omega;
};

// A term with its coefficient in days.
struct Terme {
    double coefficient;
    Argument argument;
};

// The tables in the book's order. New and full moons share their arguments, as in the book's
// two-column table.
struct TermeSyzygie {
    double nouvelle;
    double pleine;
    Argument argument;
};
//                                   nouvelle  pleine    E^  M  M′  F  Ω
constexpr TermeSyzygie termes_syzygies[] = {
    {-0.40720, -0.40614, {0, 0, 1, 0, 0}},   // sin M′
    {+0.17241, +0.17302, {1, 1, 0, 0, 0}},   // E sin M
    {+0.01608, +0.01614, {0, 0, 2, 0, 0}},   // sin 2M′
    {+0.01039, +0.01043, {0, 0, 0, 2, 0}},   // sin 2F
    {+0.00739, +0.00734, {1, -1, 1, 0, 0}},  // E sin (M′ − M)
    {-0.00514, -0.00515, {1, 1, 1, 0, 0}},   // E sin (M′ + M)
    {+0.00208, +0.00209, {2, 2, 0, 0, 0}},   // E² sin 2M
    {-0.00111, -0.00111, {0, 0, 1, -2, 0}},  // sin (M′ − 2F)
    {-0.00057, -0.00057, {0, 0, 1, 2, 0}},   // sin (M′ + 2F)
    {+0.00056, +0.00056, {1, 1, 2, 0, 0}},   // E sin (2M′ + M)
    {-0.00042, -0.00042, {0, 0, 3, 0, 0}},   // sin 3M′
    {+0.00042, +0.00042, {1, 1, 0, 2, 0}},   // E sin (M + 2F)
    {+0.00038, +0.00038, {1, 1, 0, -2, 0}},  // E sin (M − 2F)
    {-0.00024, -0.00024, {1, -1, 2, 0, 0}},  // E sin (2M′ − M)
    {-0.00017, -0.00017, {0, 0, 0, 0, 1}},   // sin Ω
    {-0.00007, -0.00007, {0, 2, 1, 0, 0}},   // sin (M′ + 2M)
    {+0.00004, +0.00004, {0, 0, 2, -2, 0}},  // sin (2M′ − 2F)
    {+0.00004, +0.00004, {0, 3, 0, 0, 0}},   // sin 3M
    {+0.00003, +0.00003, {0, 1, 1, -2, 0}},  // sin (M′ + M − 2F)
    {+0.00003, +0.00003, {0, 0, 2, 2, 0}},   // sin (2M′ + 2F)
    {-0.00003, -0.00003, {0, 1, 1, 2, 0}},   // sin (M′ + M + 2F)
    {+0.00003, +0.00003, {0, -1, 1, 2, 0}},  // sin (M′ − M + 2F)
    {-0.00002, -0.00002, {0, -1, 1, -2, 0}}, // sin (M′ − M − 2F)
    {-0.00002, -0.00002, {0, 1, 3, 0, 0}},   // sin (3M′ + M)
    {+0.00002, +0.00002, {0, 0, 4, 0, 0}},   // sin 4M′
};

//                         coef      E^  M  M′  F  Ω
constexpr Terme termes_quartier[] = {
    {-0.62801, {0, 0, 1, 0, 0}},   // sin M′
    {+0.17172, {1, 1, 0, 0, 0}},   // E sin M
    {-0.01183, {1, 1, 1, 0, 0}},   // E sin (M′ + M)
    {+0.00862, {0, 0, 2, 0, 0}},   // sin 2M′
    {+0.00804, {0, 0, 0, 2, 0}},   // sin 2F
    {+0.00454, {1, -1, 1, 0, 0}},  // E sin (M′ − M)
    {+0.00204, {2, 2, 0, 0, 0}},   // E² sin 2M
    {-0.00180, {0, 0, 1, -2, 0}},  // sin (M′ − 2F)
    {-0.00070, {0, 0, 1, 2, 0}},   // sin (M′ + 2F)
    {-0.00040, {0, 0, 3, 0, 0}},   // sin 3M′
    {-0.00034, {1, -1, 2, 0, 0}},  // E sin (2M′ − M)
    {+0.00032, {1, 1, 0, 2, 0}},   // E sin (M + 2F)
    {+0.00032, {1, 1, 0, -2, 0}},  // E sin (M − 2F)
    {-0.00028, {2, 2, 1, 0, 0}},   // E² sin (M′ + 2M)
    {+0.00027, {1, 1, 2, 0, 0}},   // E sin (2M′ + M)
    {-0.00017, {0, 0, 0, 0, 1}},   // sin Ω
    {-0.00005, {0, -1, 1, -2, 0}}, // sin (M′ − M − 2F)
    {+0.00004, {0, 0, 2, 2, 0}},   // sin (2M′ + 2F)
    {-0.00004, {0, 1, 1, 2, 0}},   // sin (M′ + M + 2F)
    {+0.00004, {0, -2, 1, 0, 0}},  // sin (M′ − 2M)
    {+0.00003, {0, 1, 1, -2, 0}},  // sin (M′ + M − 2F)
    {+0.00003, {0, 3, 0, 0, 0}},   // sin 3M
    {+0.00002, {0, 0, 2, -2, 0}},  // sin (2M′ − 2F)
    {+0.00002, {0, -1, 1, 2, 0}},  // sin (M′ − M + 2F)
    {-0.00002, {0, 1, 3, 0, 0}},   // sin (3M′ + M)
};

// W, as cosines; its constant is the cosine of a zero argument.
constexpr Terme termes_W[] = {
    {+0.00306, {0, 0, 0, 0, 0}},  // constant
    {-0.00038, {1, 1, 0, 0, 0}},  // E cos M
    {+0.00026, {0, 0, 1, 0, 0}},  // cos M′
    {-0.00002, {0, -1, 1, 0, 0}}, // cos (M′ − M)
    {+0.00002, {0, 1, 1, 0, 0}},  // cos (M′ + M)
    {+0.00002, {0, 0, 0, 2, 0}},  // cos 2F
};

// The fourteen additional corrections: coefficient, and Ai = a + b·k + c·T² in degrees.
struct Additionnel {
    double coefficient;
    double a, b, c;
};
constexpr Additionnel additionnels[14] = {
    {0.000325, 299.77, 0.107408, -0.009173}, {0.000165, 251.88, 0.016321, 0}, {0.000164, 251.83, 26.651886, 0},
    {0.000126, 349.42, 36.412478, 0},        {0.000110, 84.66, 18.206239, 0}, {0.000062, 141.74, 53.303771, 0},
    {0.000060, 207.14, 2.453732, 0},         {0.000056, 154.84, 7.30686, 0},  {0.000047, 34.52, 27.261239, 0},
    {0.000042, 207.19, 0.121824, 0},         {0.000040, 291.34, 1.844379, 0}, {0.000037, 161.72, 24.198154, 0},
    {0.000035, 239.56, 25.513099, 0},        {0.000023, 331.55, 3.592518, 0},
};

// Value of one term; the argument is formed in degrees from the reduced angles.
double terme(double coefficient, const Argument& g, const ArgumentsLune& a, double (*fonction)(double))
{
    const double argument = g.m * a.M + g.mp * a.Mp + g.f * a.F + g.omega * a.Omega;
    double facteur = 1;
    for (int i = 0; i < g.puissance_E; ++i)
        facteur *= a.E;
    return coefficient * facteur * fonction(argument * radians);
}

double somme(std::span<const Terme> termes, const ArgumentsLune& a, double (*fonction)(double))
{
    double s = 0;
    for (const Terme& t : termes)
        s += terme(t.coefficient, t.argument, a, fonction);
    return s;
}

double sinus(double x)
{
    return std::sin(x);
}
double cosinus(double x)
{
    return std::cos(x);
}

} // namespace

ArgumentsLune arguments_lune(std::int16_t phase, DateCivile date)
{
    // x: the date as a fractional year, in single precision.
    const int y = jma(date).annee;
    const float x = static_cast<float>((date - date_civile(1, 1, y)) / 365 + y);
    return arguments_lunaison(phase, static_cast<std::int64_t>(std::floor((x - 2000.0f) * 12.3685)));
}

ArgumentsLune arguments_lunaison(std::int16_t phase, std::int64_t lunaison)
{
    ArgumentsLune a{};
    a.k = static_cast<float>(lunaison);
    if (phase == phase_premier_quartier)
        a.k += 0.25f;
    else if (phase == phase_pleine_lune)
        a.k += 0.5f;
    else if (phase == phase_dernier_quartier)
        a.k += 0.75f;
    const float k = a.k;

    a.T = static_cast<float>(k / 1236.85);
    a.T2 = a.T * a.T;
    a.T3 = a.T2 * a.T;
    a.T4 = a.T3 * a.T;
    const double T = a.T, T2 = a.T2, T3 = a.T3, T4 = a.T4;

    a.JDE = 2451550.09766 + 29.530588861 * k + 0.00015437 * T2 - 0.00000015 * T3 + 0.00000000073 * T4;
    a.E = 1 - 0.002516 * T - 0.0000074 * T2;
    a.M = reduit_angle(2.5534 + 29.1053567 * k - 0.0000014 * T2 - 0.00000011 * T3);
    a.Mp = reduit_angle(201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 - 0.000000058 * T4);
    a.F = reduit_angle(160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 + 0.000000011 * T4);
    a.Omega = reduit_angle(124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3);
    for (std::size_t i = 0; i < a.A.size(); ++i) {
        const Additionnel& c = additionnels[i];
        a.A[i] = reduit_angle(c.a + c.b * k + c.c * T2) * radians;
    }
    return a;
}

double termes_nouvelle_lune(const ArgumentsLune& a)
{
    double s = 0;
    for (const TermeSyzygie& t : termes_syzygies)
        s += terme(t.nouvelle, t.argument, a, sinus);
    return s;
}

double termes_pleine_lune(const ArgumentsLune& a)
{
    double s = 0;
    for (const TermeSyzygie& t : termes_syzygies)
        s += terme(t.pleine, t.argument, a, sinus);
    return s;
}

double termes_quartiers(const ArgumentsLune& a)
{
    return somme(termes_quartier, a, sinus);
}

double correction_quartiers(const ArgumentsLune& a)
{
    return somme(termes_W, a, cosinus);
}

double termes_additionnels(const ArgumentsLune& a)
{
    double s = 0;
    for (std::size_t i = 0; i < a.A.size(); ++i)
        s += additionnels[i].coefficient * std::sin(a.A[i]);
    return s;
}

namespace {

// The instant of a phase from its working values: the mean phase, the phase's periodic sum (held
// in single precision) and the additional corrections.
double instant_phase(std::int16_t phase, const ArgumentsLune& a)
{
    // The phase's periodic sum is held in single precision.
    float S = 0;
    switch (phase) {
    case phase_nouvelle_lune:
    case 5:
        S = static_cast<float>(termes_nouvelle_lune(a));
        break;
    case phase_pleine_lune:
        S = static_cast<float>(termes_pleine_lune(a));
        break;
    case phase_premier_quartier:
        S = static_cast<float>(termes_quartiers(a) + correction_quartiers(a));
        break;
    case phase_dernier_quartier:
        S = static_cast<float>(termes_quartiers(a) - correction_quartiers(a));
        break;
    default:
        break;
    }
    return a.JDE + S + termes_additionnels(a);
}

} // namespace

double instant_phase_lune(std::int16_t phase, DateCivile date)
{
    return instant_phase(phase, arguments_lune(phase, date));
}

double instant_phase_lunaison(std::int16_t phase, std::int64_t lunaison)
{
    return instant_phase(phase, arguments_lunaison(phase, lunaison));
}

std::string texte_date_heure(double jde)
{
    // The calendar date keeps the day's fraction, which gives the time to the second.
    const DateFractionnaire d = date_fractionnaire(jde);
    const double jour = std::floor(d.jour);
    const double u = d.jour - jour;

    const double minutes = 1440 * u;
    const double heures = minutes / 60;
    const double heure = std::floor(heures);
    const double minute = std::floor(60 * (heures - heure));
    const double seconde = std::floor((minutes - std::floor(minutes)) * 60);

    char tampon[128];
    std::snprintf(tampon, sizeof tampon, "%02.0f/%02d/%d à %02.0f:%02.0f:%02.0f", jour, d.mois, d.annee, heure, minute,
                  seconde);
    return tampon;
}

std::string date_phase_lune(std::int16_t phase, DateCivile date)
{
    return texte_date_heure(instant_phase_lune(phase, date));
}

std::string texte_date_heure_locale(double jour_julien_ut, const DecalageHorloge& horloge)
{
    return texte_date_heure(jour_julien_ut + horloge(jour_julien_ut) / 1440.0);
}

std::string date_phase_lune_locale(std::int16_t phase, DateCivile date, const DecalageHorloge& horloge)
{
    return texte_date_heure_locale(temps_universel(instant_phase_lune(phase, date)), horloge);
}

double nouvelle_lune_du_mois(int annee, int mois, const DecalageHorloge& horloge)
{
    // Local midnight of the 1st, as a Julian Day of the clock's time.
    const double debut = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), 1.0);
    // Start two lunations early and step forward: the lunation count from its mean motion is
    // off by less than a lunation.
    auto k = static_cast<std::int64_t>(std::floor((debut - 2451550.09766) / 29.530588861)) - 1;
    for (;; ++k) {
        const double t = temps_universel(instant_phase_lunaison(phase_nouvelle_lune, k));
        if (t + horloge(t) / 1440.0 >= debut)
            return t;
    }
}

} // namespace orbilune
