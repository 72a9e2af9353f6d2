/*
 * Converts between day, month and year numbers and a day count whose day 0 is 30 December 1899,
 * using era arithmetic on the proleptic Gregorian calendar, and checks, parses and formats those
 * dates. jour_existe and date_valide follow the calendar in force, Julian before the reform, while
 * date_civile_verifiee also demands that the day exist on the Gregorian count, since only such
 * days have a civil date. Text is read through numeros_jma and then date_civile_verifiee; a date
 * is written through jma and jour_semaine_civil, whose results formate turns into text.
 */
#include "kernel/date_civile.h"

#include "kernel/entiers.h"
#include "kernel/nombres.h"
#include "kernel/jour_julien.h"
#include "kernel/reforme.h"
#include "kernel/textes.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace orbilune {

namespace {

// Days since 1 March of year 0 shifted to the Unix epoch (H. Hinnant's days_from_civil):
// counting years from March puts the leap day last, so each 400-year era is regular.
std::int64_t jours_depuis_civil(std::int64_t y, int m, int d)
{
    // January and February count as months of the previous year, so the bool subtracts 1 from y
    // for them.
    y -= m <= 2;
    const std::int64_t era = div_floor(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Day of the year counted from 1 March: March gives 0, January (m + 9 = 10) gives (1530 + 2) /
    // 5 = 306; the 153/5 step spreads the 30- and 31-day months.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // yoe is 0..399 here, so plain division counts the leap days; era alone carries the sign.
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Subtracting 719468 puts 1 January 1970 at 0: that date gives era 4, yoe 369, doy 306 and
    // 584388 + 135080 = 719468 before the subtraction.
    return era * 146097 + doe - 719468;
}

Jma civil_depuis_jours(std::int64_t z)
{
    // Undoes the shift, so z counts from 1 March of year 0 and doe stays within 0..146096 of its
    // era.
    z += 719468;
    const std::int64_t era = div_floor(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // The corrections remove the leap days so that the last day of a leap year, such as doe 1460,
    // still falls in its own year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // A month of 1 or 2 belongs to the following civil year.
    return {d, m, static_cast<int>(yoe + era * 400 + (m <= 2))};
}

const std::int64_t origine = jours_depuis_civil(1899, 12, 30);

std::string quatre_chiffres(int n)
{
    // The sign goes before the padding: -45 gives "-0045", and 12345 stays unpadded.
    std::string s = std::to_string(n < 0 ? -n : n);
    while (s.size() < 4)
        s = "0" + s;
    return n < 0 ? "-" + s : s;
}

std::optional<int> lire_entier(std::string_view t)
{
    t = sans_espaces(t);
    // More than six characters is refused before conversion, which keeps the value within int.
    if (t.size() > 6)
        return std::nullopt;
    // Only digits and an optional "-" are accepted: no inner blanks, no "+", no decimal point, no
    // exponent, nothing after.
    const auto v = nombre_seul(t, {.blancs = "", .plus = false, .decimales = false, .exposants = ""});
    if (!v)
        return std::nullopt;
    return static_cast<int>(*v);
}

} // namespace

bool annee_bissextile(int annee)
{
    // % keeps the dividend's sign, but each test is only against zero, so negative years follow
    // the same rule: -400 is leap, -100 is not.
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

int jours_dans_mois(int mois, int annee)
{
    static constexpr std::array<int, 13> longueurs = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Index 0 is a placeholder so months index directly; an out-of-range month has 0 days, so no
    // day is valid in it.
    if (mois < 1 || mois > 12)
        return 0;
    return mois == 2 && annee_bissextile(annee) ? 29 : longueurs[static_cast<std::size_t>(mois)];
}

namespace {

bool tient_en_date_civile(int jour, int mois, int annee)
{
    // The Gregorian rule alone: 29 February 1500 fails here although it exists in the Julian
    // calendar.
    return annee >= -9999 && annee <= 9999 && jour >= 1 && jour <= jours_dans_mois(mois, annee);
}

} // namespace

bool jour_existe(int jour, int mois, int annee)
{
    // Every February before the reform's year has 29 days in a year divisible by 4.
    if (mois == 2 && annee < annee_reforme)
        return jour >= 1 && jour <= (mod_floor(annee, 4) == 0 ? 29 : 28);
    // Outside February the Julian and Gregorian month lengths agree, so Gregorian lengths serve,
    // minus the days the reform dropped.
    return jour >= 1 && jour <= jours_dans_mois(mois, annee) && !jour_supprime_par_reforme(jour, mois, annee);
}

bool date_valide(int jour, int mois, int annee)
{
    return annee >= -9999 && annee <= 9999 && jour_existe(jour, mois, annee);
}

DateCivile date_civile(int jour, int mois, int annee)
{
    // With no check, 31 April gives the same count as 1 May: both have doy 61.
    return static_cast<double>(jours_depuis_civil(annee, mois, jour) - origine);
}

std::optional<DateCivile> date_civile_verifiee(int jour, int mois, int annee)
{
    // date_valide rejects 5 to 14 October 1582; tient_en_date_civile rejects the Julian-only 29
    // February of century years.
    if (!date_valide(jour, mois, annee) || !tient_en_date_civile(jour, mois, annee))
        return std::nullopt;
    return date_civile(jour, mois, annee);
}

Jma jma(DateCivile d)
{
    // floor, not truncation, keeps negative times on their day: -0.25 gives day -1, 29 December
    // 1899.
    return civil_depuis_jours(static_cast<std::int64_t>(std::floor(d)) + origine);
}

DateCivile normalise_date(DateCivile d)
{
    return std::floor(d);
}

std::optional<Jma> numeros_jma(std::string_view texte)
{
    const auto p1 = texte.find('/');
    if (p1 == std::string_view::npos)
        return std::nullopt;
    const auto p2 = texte.find('/', p1 + 1);
    if (p2 == std::string_view::npos)
        return std::nullopt;
    const auto j = lire_entier(texte.substr(0, p1));
    const auto m = lire_entier(texte.substr(p1 + 1, p2 - p1 - 1));
    // Everything after the second slash is read as the year, so a third slash makes the year fail.
    const auto a = lire_entier(texte.substr(p2 + 1));
    if (!j || !m || !a)
        return std::nullopt;
    return Jma{*j, *m, *a};
}

std::optional<DateCivile> normalise_date(std::string_view texte)
{
    const auto d = numeros_jma(texte);
    return d ? date_civile_verifiee(d->jour, d->mois, d->annee) : std::nullopt;
}

int jour_semaine_civil(DateCivile d, int premier_jour)
{
    // Day 0 (30 December 1899) was a Saturday, index 7.
    const std::int64_t n = static_cast<std::int64_t>(std::floor(d));
    // Day 0 gives mod(6, 7) + 1 = 7, Saturday, on the 1 = Sunday scale.
    const int dimanche_1 = static_cast<int>(mod_floor(n + 6, 7)) + 1;
    // Rotates to the chosen first day: with Monday (2) first, Saturday's 7 becomes mod(5, 7) + 1 =
    // 6.
    return static_cast<int>(mod_floor(dimanche_1 - premier_jour, 7)) + 1;
}

namespace {

// Built on first use, so that other files' tables may be built from it.
const std::array<std::string, 13>& noms_mois_minuscules()
{
    static const std::array<std::string, 13> noms = {"",        "janvier",  "février", "mars", "avril",
                                                     "mai",     "juin",     "juillet", "août", "septembre",
                                                     "octobre", "novembre", "décembre"};
    return noms;
}

} // namespace

const std::string& nom_mois_minuscule(int mois)
{
    return noms_mois_minuscules()[static_cast<std::size_t>(mois >= 1 && mois <= 12 ? mois : 0)];
}

const std::string& nom_mois(int mois)
{
    static const std::array<std::string, 13> noms = initiales(noms_mois_minuscules(), true);
    return noms[static_cast<std::size_t>(mois >= 1 && mois <= 12 ? mois : 0)];
}

namespace {

// The patterns of format_date on day, month and year numbers; "dddd" needs the weekday
// (1 = Sunday), and writes nothing without it.
std::string formate(const Jma& x, int jour_semaine, std::string_view motif)
{
    std::string r;
    std::size_t i = 0;
    // The substring is clipped at the motif's end, so a token never matches past it.
    auto commence = [&](std::string_view jeton) { return motif.substr(i, jeton.size()) == jeton; };
    while (i < motif.size()) {
        // Longer tokens are tried first, so "dddd" is not read as two "dd"; "ddd" gives the day
        // number and then a literal "d".
        if (commence("dddd")) {
            r += nom_jour_minuscule(jour_semaine);
            i += 4;
        } else if (commence("dd")) {
            r += deux_chiffres(x.jour);
            i += 2;
        } else if (commence("mmmm")) {
            r += nom_mois_minuscule(x.mois);
            i += 4;
        } else if (commence("mm")) {
            r += deux_chiffres(x.mois);
            i += 2;
        } else if (commence("yyyy")) {
            r += quatre_chiffres(x.annee);
            i += 4;
        } else if (commence("yy")) {
            // mod_floor keeps the two digits non-negative: year -1 gives 99.
            r += deux_chiffres(static_cast<int>(mod_floor(x.annee, 100)));
            i += 2;
        } else {
            // Any other character, a lone "d" or "y" included, is copied as it is.
            r += motif[i];
            ++i;
        }
    }
    return r;
}

} // namespace

std::string format_date(DateCivile d, std::string_view motif)
{
    return formate(jma(d), jour_semaine_civil(d), motif);
}

std::string format_date(const Jma& d, std::string_view motif)
{
    // Weekday 0 lies outside 1..7, so "dddd" takes the name table's entry 0.
    return formate(d, 0, motif);
}

} // namespace orbilune
