#include "astro/lieu.h"

#include "kernel/entiers.h"
#include "kernel/proc.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orbilune {

namespace {

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool chiffre(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

double lit_nombre(const std::string& texte)
{
    // Gather the number's characters, blanks left out, then let strtod read them.
    std::string n;
    std::size_t i = 0;
    auto suivant = [&]() -> char {
        while (i < texte.size() && blanc(texte[i]))
            ++i;
        return i < texte.size() ? texte[i] : '\0';
    };
    if (const char c = suivant(); c == '+' || c == '-') {
        n += c;
        ++i;
    }
    bool chiffres = false;
    while (chiffre(suivant())) {
        n += texte[i++];
        chiffres = true;
    }
    if (suivant() == '.') {
        n += texte[i++];
        while (chiffre(suivant())) {
            n += texte[i++];
            chiffres = true;
        }
    }
    if (!chiffres)
        return 0;
    if (const char e = suivant(); e == 'e' || e == 'E') {
        std::string exposant(1, 'e');
        ++i;
        if (const char s = suivant(); s == '+' || s == '-') {
            exposant += s;
            ++i;
        }
        bool a_chiffres = false;
        while (chiffre(suivant())) {
            exposant += texte[i++];
            a_chiffres = true;
        }
        if (a_chiffres)
            n += exposant;
    }
    const double v = std::strtod(n.c_str(), nullptr);
    return std::isfinite(v) ? v : 0;
}

DegresMinutes degres_minutes(double valeur)
{
    const double a = std::fabs(valeur);
    double degres = std::floor(a);
    double minutes = std::round((a - degres) * 60);
    if (minutes >= 60) {
        minutes -= 60;
        degres += 1;
    }
    char d[32], m[8];
    std::snprintf(d, sizeof d, "%.0f", degres);
    std::snprintf(m, sizeof m, "%02.0f", minutes);
    return {d, m};
}

PositionAffichee position_affichee(double latitude, double longitude_est)
{
    return {degres_minutes(latitude), latitude < 0, degres_minutes(longitude_est), longitude_est > 0};
}

double coordonnee_saisie(const std::string& degres, const std::string& minutes, bool negative)
{
    const double v = lit_nombre(degres) + lit_nombre(minutes) / 60;
    return negative ? -v : v;
}

double lit_coordonnee(const std::string& texte)
{
    return lit_nombre(texte) / 1000;
}

std::string texte_coordonnee(double degres)
{
    const double milliemes = std::round(degres * 1000);
    if (!std::isfinite(milliemes) || std::fabs(milliemes) > 1e15)
        return "0";
    char t[32];
    std::snprintf(t, sizeof t, "%.0f", milliemes == 0 ? 0.0 : milliemes);
    return t;
}

PointCarte point_carte(double x, double y, double largeur, double hauteur)
{
    return {y / (hauteur / (carte_sud - carte_nord)) + carte_nord,
            x / (largeur / (carte_est + carte_ouest)) - carte_ouest};
}

PixelCarte pixel_carte(double latitude, double longitude_est, double largeur, double hauteur)
{
    return {(longitude_est + carte_ouest) * (largeur / (carte_est + carte_ouest)),
            (latitude - carte_nord) * (hauteur / (carte_sud - carte_nord))};
}

int ecart_gmt(const Jma& date_locale, int heure_locale, const Jma& date_utc, int heure_utc)
{
    auto jour = [](const Jma& d) {
        return jour_julien(static_cast<std::int16_t>(d.annee), static_cast<std::int16_t>(d.mois), d.jour);
    };
    const double jours = jour(date_locale) - jour(date_utc);
    return heure_locale - heure_utc + 24 * static_cast<int>(std::lround(jours));
}

std::string phrase_horloge(int ecart)
{
    return "L'horloge de votre système est " + std::to_string(ecart) + " heure(s) en avance sur GMT";
}

int decalage_soleil(int ecart)
{
    return static_cast<int>(mod_floor(ecart, 24));
}

} // namespace orbilune
