/*
 * Converts between the calendar's time scales. delta_t gives ΔT in seconds from piecewise
 * polynomials in a decimal year, and temps_universel uses it to bring a Terrestrial Time Julian
 * Day back to Universal Time. decalage_du_jour and moment_local both ask a caller-supplied clock
 * function for its offset in minutes: the first picks one offset for a whole civil day, the second
 * places a UT instant on a local day and minute. texte_heure_minute formats that minute as text,
 * and decalage_fixe builds the simplest clock.
 */
#include "astro/temps.h"

#include "kernel/entiers.h"
#include "kernel/jour_julien.h"
#include "kernel/textes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace orbilune {

DecalageHorloge decalage_fixe(int minutes)
{
    // The minutes are captured by value and the instant is ignored, so the returned function keeps
    // working after this call returns.
    return [minutes](double) { return minutes; };
}

double delta_t(double y)
{
    // Each piece is a polynomial in its own variable, as the canon tabulates them.
    auto poly = [](double u, std::initializer_list<double> c) {
        // Horner's rule with the coefficients listed from the constant term upward. For the
        // 1600–1700 piece at u = 10: 120 − 9.808 − 1.532 + 1000/7129 ≈ 108.80 seconds.
        double s = 0;
        for (auto it = std::rbegin(c); it != std::rend(c); ++it)
            s = s * u + *it;
        return s;
    };
    // Outside −500..2150 only the parabola applies. For y = 2200, u = 3.8 and ΔT = −20 + 32 ×
    // 14.44 = 442.08 s.
    if (y < -500 || y >= 2150) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y < 500)
        return poly(y / 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521});
    if (y < 1600)
        return poly((y - 1000) / 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
    if (y < 1700)
        return poly(y - 1600, {120, -0.9808, -0.01532, 1.0 / 7129});
    if (y < 1800)
        return poly(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000});
    if (y < 1860)
        return poly(y - 1800,
                    {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875});
    if (y < 1900)
        return poly(y - 1860, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174});
    if (y < 1920)
        return poly(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941)
        return poly(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
    if (y < 1961)
        return poly(y - 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547});
    if (y < 1986)
        return poly(y - 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718});
    if (y < 2005)
        return poly(y - 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    if (y < 2050)
        return poly(y - 2000, {62.92, 0.32217, 0.005589});
    // The extra term vanishes at 2150, so this piece joins the outer parabola there without a
    // jump.
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double temps_universel(double jde)
{
    // J2000 (JD 2451545) is year 2000.0, counted in Julian years of 365.25 days, and ΔT in seconds
    // is divided by 86400 to give days. At JDE 2451545, ΔT is 63.86 s, about 0.000739 day.
    return jde - delta_t(2000 + (jde - 2451545) / 365.25) / 86400;
}

int decalage_du_jour(const DecalageHorloge& horloge, int annee, int mois, int jour)
{
    // The clock is asked twice: first at noon UT for an estimate, then at the instant that
    // estimate makes local noon. With 120 minutes, the second query falls 120/1440 day earlier, at
    // 10:00 UT.
    const double midi_ut = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), jour) + 0.5;
    // Local noon is noon UT moved back by the offset; the offset there is the day's.
    return horloge(midi_ut - horloge(midi_ut) / 1440.0);
}

MomentLocal moment_local(double jour_julien_ut, const DecalageHorloge& horloge)
{
    // Minutes since the midnight that begins JD 0 (JD −0.5), local time. The day is the instant's
    // own; the minute is rounded within it, so 23:59:36 stays on its day as 23:59.
    const double minutes = (jour_julien_ut + 0.5) * 1440 + horloge(jour_julien_ut);
    // floor rather than truncation, so negative minute counts still land on the day that holds
    // them.
    const auto jour = static_cast<std::int64_t>(std::floor(minutes / 1440));
    // Adding 0.5 rounds to the nearest minute, and the cap keeps the time on its day. At 23:59:36
    // the sum is 1439.6 + 0.5, which floors to 1440 and is capped to 1439, giving 23:59.
    const auto dans_jour = std::min<std::int64_t>(
        static_cast<std::int64_t>(std::floor(minutes - static_cast<double>(jour) * 1440 + 0.5)), 1439);
    // Day n counts from JD −0.5, so its midnight is n − 0.5: day 2460000 gives 2459999.5.
    return {static_cast<double>(jour) - 0.5, static_cast<int>(dans_jour / 60), static_cast<int>(dans_jour % 60)};
}

std::string texte_heure_minute(const MomentLocal& m)
{
    return deux_chiffres(m.heure) + ":" + deux_chiffres(m.minute);
}

} // namespace orbilune
