/*
 * Converts the observer's place between the settings' text (thousandths of a degree), the location
 * window's degree and minute boxes and the world map's pixels, and refuses places off the globe.
 * Every number is read through lit, which turns a missing or non-finite number into 0. lieu_saisi
 * compares the displayed degree/minute forms to decide whether a town's exact position is kept.
 */
#include "astro/lieu.h"

#include "kernel/entiers.h"
#include "kernel/nombres.h"
#include "kernel/jour_julien.h"

#include <charconv>
#include <cmath>

namespace orbilune {

namespace {

// The settings' numbers and the boxes' numbers: blanks are skipped anywhere, even inside the
// number ("1 2 3" is 123). A box also takes the decimal comma a French user types ("48,5").
constexpr FormeNombre forme_reglage{.blancs = " \t\r\n", .blancs_dedans = true};
constexpr FormeNombre forme_saisie{.blancs = " \t\r\n", .blancs_dedans = true, .virgule = true};

double lit(const std::string& texte, const FormeNombre& forme)
{
    const NombreLu n = lit_nombre_en_tete(texte, forme);
    // A text with no number, or one giving infinity or NaN, reads as 0, so callers never get a
    // non-finite value.
    return n.trouve && std::isfinite(n.valeur) ? n.valeur : 0;
}

// A whole number written without the locale, zero-padded to `chiffres` digits.
std::string entier_texte(double x, int chiffres = 1)
{
    // Fixed notation of the largest double needs about 309 digits, so 400 characters hold any
    // finite value; on failure the text is empty.
    char t[400];
    const auto [p, ec] = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, 0);
    std::string s(t, ec == std::errc() ? p : t);
    while (static_cast<int>(s.size()) < chiffres)
        s.insert(s.begin(), '0');
    return s;
}

} // namespace

double lit_nombre(const std::string& texte)
{
    return lit(texte, forme_reglage);
}

DegresMinutes degres_minutes(double valeur)
{
    const double a = std::fabs(valeur);
    double degres = std::floor(a);
    // Rounding can reach 60: 48.9999 gives 48° and round(59.994) = 60, carried below into 49°
    // "00". The sign is dropped and kept apart by the caller.
    double minutes = std::round((a - degres) * 60);
    if (minutes >= 60) {
        minutes -= 60;
        degres += 1;
    }
    return {entier_texte(degres), entier_texte(minutes, 2)};
}

PositionAffichee position_affichee(double latitude, double longitude_est)
{
    // A longitude of exactly 0 shows as Ouest, a latitude of 0 as Nord.
    return {degres_minutes(latitude), latitude<0, degres_minutes(longitude_est), longitude_est> 0};
}

double coordonnee_saisie(const std::string& degres, const std::string& minutes, bool negative)
{
    const double v = lit(degres, forme_saisie) + lit(minutes, forme_saisie) / 60;
    return negative ? -v : v;
}

std::optional<std::string> refus_position(double latitude, double longitude)
{
    // The negated test also refuses NaN, for which every comparison is false.
    if (!(std::fabs(latitude) <= 90))
        return "La latitude doit être comprise entre 0 et 90 degrés, au nord ou au sud.";
    if (!(std::fabs(longitude) <= 180))
        return "La longitude doit être comprise entre 0 et 180 degrés, à l'est ou à l'ouest.";
    return std::nullopt;
}

double lit_coordonnee(const std::string& texte)
{
    return lit_nombre(texte) / 1000;
}

std::string texte_coordonnee(double degres)
{
    // 48.85° gives 48850; the bound keeps huge values from printing hundreds of digits.
    const double milliemes = std::round(degres * 1000);
    if (!std::isfinite(milliemes) || std::fabs(milliemes) > 1e15)
        return "0";
    // Turns −0, from a tiny negative value, into "0" instead of "-0".
    return entier_texte(milliemes == 0 ? 0.0 : milliemes);
}

Lieu lieu_enregistre(const std::string& lat, const std::string& lon, const std::string& nom)
{
    const Lieu defaut;
    return {lat.empty() ? defaut.latitude : lit_coordonnee(lat),
            lon.empty() ? defaut.longitude_ouest : lit_coordonnee(lon), nom};
}

Lieu lieu_saisi(const Lieu& montre, double latitude, double longitude_ouest)
{
    // Compared at the minute: a typed change under half a minute keeps the town and its exact
    // position.
    if (position_affichee(latitude, -longitude_ouest) == position_affichee(montre.latitude, -montre.longitude_ouest))
        return montre;
    return {latitude, longitude_ouest, {}};
}

PointCarte point_carte(double x, double y, double largeur, double hauteur)
{
    // Linear inverse of pixel_carte: x = 0 gives 180° W, y = 0 gives 85° N, y = hauteur gives 84°
    // S.
    return {y / (hauteur / (carte_sud - carte_nord)) + carte_nord,
            x / (largeur / (carte_est + carte_ouest)) - carte_ouest};
}

PixelCarte pixel_carte(double latitude, double longitude_est, double largeur, double hauteur)
{
    return {(longitude_est + carte_ouest) * (largeur / (carte_est + carte_ouest)),
            (latitude - carte_nord) * (hauteur / (carte_sud - carte_nord))};
}

std::string phrase_horloge(int minutes)
{
    // −210 gives "-3 heure(s) 30 minute(s)": the sign goes before the hours, and the minutes are
    // taken from the absolute value.
    const int a = minutes < 0 ? -minutes : minutes;
    std::string ecart = (minutes < 0 ? "-" : "") + std::to_string(a / 60) + " heure(s)";
    if (a % 60 != 0)
        ecart += " " + std::to_string(a % 60) + " minute(s)";
    return "L'horloge de votre système est " + ecart + " en avance sur GMT";
}

} // namespace orbilune
