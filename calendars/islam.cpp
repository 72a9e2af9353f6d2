#include "calendars/islam.h"

#include "kernel/jour_julien.h"
#include "kernel/entiers.h"

#include <cmath>
#include <cstdint>

namespace orbilune {

namespace {

const std::array<std::string_view, 13> noms_mois_musulmans = {
    "",       "Mouharram", "Safar",   "Rabi'-oul Aououal", "Rabi'-out-Tani", "Djoumada-l Oula", "Djoumada-t Tania",
    "Radjab", "Cha'ban",   "Ramadan", "Chaououal",         "Dou-l Qa'da",    "Dou-l Hidjja"};

// The whole part below (Int) and the remainder with the dividend's sign, on doubles as the tabular
// counts use them.
double plancher(double x)
{
    return std::floor(x);
}

double reste(double a, double b)
{
    return std::fmod(a, b);
}

} // namespace

const std::array<FeteMusulmane, 12> table_fetes_musulmanes = {{
    {1, 1, "Jour de l'Hégire", "Jour de l'Hégire"},
    {10, 1, "'Achoura", "'Achoura"},
    {1, 4, "Fuite du prophète", "Fuite du prophète"},
    {12, 3, "Naissance du prophète", "Naissance du prophète"},
    {27, 7, "Résurrection", "Résurrection"},
    {1, 9, "Jeûne du Ramadan", "Jeûne du Ramadan"},
    {17, 9, "Bataille de Badr", "Bataille de Badr"},
    {20, 9, "Conquête de La Mecque", "Conquête de La Mecque"},
    {27, 9, "Révélations du Coran / Nuit du destin", "Révélations du Coran / Nuit du destin"},
    {30, 9, "Fin du Ramadan", "Fin du Ramadan"},
    {1, 10, "Aïd el Fitr", "Aïd el Fitr"},
    {10, 12, "Aïd el Kebir / Fête du sacrifice", "Aïd el Kebir / Fête du sacrifice"},
}};

// Counts whole Julian-calendar years: a 30-year Islamic cycle (10631 days) is 7 Julian
// four-year groups (7 × 1461) and 404 days, and the cycle of year 1 starts 208 days into
// a Julian group beginning in 621.
double jour_julien_hegire(std::int16_t jour, std::int16_t mois, std::int16_t annee)
{
    const double n = jour + plancher((mois - 1) * 29.5001 + 0.99);
    const double c = plancher(annee / 30.0);
    const double r = reste(annee, 30);
    const double e = plancher((11 * r + 3) / 30);
    const double t = 404 * c + 354 * r + 208 + e;
    const double q = plancher(t / 1461);
    const double u = reste(t, 1461);
    const double yj = 621 + plancher(7 * c + q) * 4;
    const double k = plancher(u / 365.2422);
    const double j = u - plancher(k * 365.2422) + n - 1;
    return plancher((yj + k - 1) * 365.25) + 1721423 + j;
}

DateChretienne hegire_vers_gregorien(std::int16_t jour, std::int16_t mois, std::int16_t annee)
{
    // The whole noon-based day goes through the midnight-based conversion without a fraction.
    const Jma d = jma_de_jour_julien(jour_julien_hegire(jour, mois, annee) - 0.5);
    return {d, date_civile_verifiee(d.jour, d.mois, d.annee)};
}

// Counts from a Julian four-year group starting in 623: the Islamic year of day 170 of that
// group is found in 10631-day cycles, then in 354-day years corrected by the abundant ones.
int annee_hegire(std::int16_t jour, std::int16_t mois, std::int16_t annee)
{
    const double k = reste(annee, 4) == 0 ? 1 : 2;
    const double n = plancher(275.0 * mois / 9) - k * plancher((mois + 9) / 12.0) + jour - 30;
    const double a = annee - 623.0;
    const double b = plancher(a / 4);
    const double c = reste(a, 4);
    const double c1 = 365.2501 * c;
    double c2 = plancher(c1);
    if (c1 - c2 > 0.5)
        c2 += 1;
    const double d = 1461 * b + 170 + c2;
    const double q = plancher(d / 10631);
    const double r = reste(d, 10631);
    const double j = plancher(r / 354);
    const double k2 = reste(r, 354);
    const double o = plancher((11 * j + 14) / 30);
    double h = 30 * q + j + 1;
    double jj = k2 - o + n - 1;
    if (jj > 354) {
        const double dl = reste(11 * reste(h, 30) + 3, 30);
        if (dl < 19) {
            jj -= 354;
            h += 1;
        }
        if (dl > 18) {
            jj -= 355;
            h += 1;
        }
        if (jj == 0)
            h -= 1;
    }
    return static_cast<int>(h);
}

// The Julian-calendar day number, then the Islamic cycles of 10631 days and the 30-year
// pattern of abundant years, in truncated integer division within a cycle. The cycles are counted
// down to minus infinity, so that a day before the Hegira gets its month too, in a year 0 or below.
std::string date_musulmane(std::int16_t jour, std::int16_t mois, std::int16_t annee)
{
    const std::int64_t y = annee;
    const std::int64_t m = mois;
    const std::int64_t jd = 367 * y - div_floor(7 * (y + 5001 + (m - 9) / 7), 4) + 275 * m / 9 + jour + 1729777;
    std::int64_t l = jd - 1948440 + 10632;
    const std::int64_t n = div_floor(l - 1, 10631);
    l = l - 10631 * n + 354;
    const std::int64_t j = ((10985 - l) / 5316) * (50 * l / 17719) + (l / 5670) * (43 * l / 15238);
    l = l - ((30 - j) / 15) * (17719 * j / 50) - (j / 16) * (15238 * j / 43) + 29;
    const std::int64_t mh = 24 * l / 709;
    const std::int64_t dh = l - 709 * mh / 24;
    const std::int64_t yh = 30 * n + j - 30;
    return std::to_string(dh) + " " + std::string(nom_mois_musulman(static_cast<int>(mh))) + " " + std::to_string(yh);
}

bool annee_abondante(std::int16_t annee)
{
    return reste(reste(annee, 30) * 11 + 3, 30) > 18;
}

std::string_view type_annee_musulmane(std::int16_t annee)
{
    return annee_abondante(annee) ? "Abondante" : "Commune";
}

std::string annees_chretiennes_musulmanes(std::int16_t annee)
{
    return std::to_string(hegire_vers_gregorien(1, 1, annee).date.annee) + " - "
        + std::to_string(hegire_vers_gregorien(29, 12, annee).date.annee);
}

std::string_view nom_mois_musulman(int mois)
{
    return noms_mois_musulmans[static_cast<std::size_t>(mois >= 1 && mois <= 12 ? mois : 0)];
}

std::vector<FeteMusulmaneDatee> fetes_musulmanes_datees(std::int16_t annee)
{
    std::vector<FeteMusulmaneDatee> r;
    r.reserve(table_fetes_musulmanes.size());
    for (const auto& f : table_fetes_musulmanes) {
        const DateChretienne d = hegire_vers_gregorien(f.jour, f.mois, annee);
        r.push_back({&f, d.date, d.civile});
    }
    return r;
}

std::vector<std::string> lignes_fetes_musulmanes(std::int16_t annee)
{
    std::vector<std::string> r;
    for (const auto& f : fetes_musulmanes_datees(annee))
        r.push_back(format_date(f.date, "dd/mm/yy") + ">" + std::string(f.fete->nom) + " ");
    return r;
}

} // namespace orbilune
