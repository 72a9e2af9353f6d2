/*
 * Reads numbers typed on the command line and writes argument errors. The integer and real readers
 * return nothing for text that is not wholly a number within bounds. lire_annee and
 * lit_option_lieu report the error themselves, and every error message goes through
 * erreur_argument, whose return value of 2 callers pass on as the exit code.
 */
#include "cli/commandes.h"

#include "kernel/nombres.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace orbilune::cli {

std::optional<long long> lire_entier(const std::string& texte, long long min, long long max)
{
    long long v = 0;
    const char* debut = texte.data();
    const char* fin = texte.data() + texte.size();
    // from_chars does not take a leading '+', so it is skipped here: "+12" reads as 12.
    if (debut != fin && *debut == '+')
        ++debut;
    const auto [p, ec] = std::from_chars(debut, fin, v);
    // p != fin rejects trailing text such as "12a". A value too large for long long sets ec. Empty
    // text is refused outright.
    if (texte.empty() || ec != std::errc() || p != fin || v < min || v > max)
        return std::nullopt;
    return v;
}

std::optional<double> lire_reel(const std::string& texte)
{
    std::string t = texte;
    for (char& c : t)
        if (c == ',')
            c = '.'; // a French decimal comma is accepted too
    double v = 0;
    const char* debut = t.data();
    const char* fin = t.data() + t.size();
    if (debut != fin && *debut == '+')
        ++debut;
    const auto [p, ec] = std::from_chars(debut, fin, v);
    // isfinite rejects "inf" and "nan", which from_chars accepts.
    if (t.empty() || ec != std::errc() || p != fin || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string texte_plage(long long min, long long max)
{
    return std::to_string(min) + " à " + std::to_string(max);
}

std::string texte_annees_calendrier()
{
    return texte_plage(premiere_annee_calendrier, derniere_annee_calendrier);
}

std::optional<int> lire_annee(const std::string& texte, std::ostream& erreurs, int min, int max)
{
    const auto annee = lire_entier(texte, min, max);
    if (!annee) {
        erreur_argument(erreurs, "Année invalide : « " + texte + " » (de " + texte_plage(min, max) + ").");
        return std::nullopt;
    }
    return static_cast<int>(*annee);
}

std::string ecrit_reel(double x)
{
    return texte_decimal(x);
}

OptionLieu lit_option_lieu(const std::string& option, const std::string& valeur, LieuSoleil& lieu,
                           std::ostream& erreurs)
{
    // Each option is taken only while its field is still empty. A repeated --lat falls to the last
    // branch and returns aucune, leaving the caller to treat it as unrecognised. A comma works as
    // a decimal point: "1,5" reads as 1.5.
    if (option == "--lat" && !lieu.lat) {
        if (!(lieu.lat = lire_reel(valeur)))
            return erreur_argument(erreurs, "Latitude invalide : « " + valeur + " »."), OptionLieu::invalide;
    } else if (option == "--lon" && !lieu.lon) {
        if (!(lieu.lon = lire_reel(valeur)))
            return erreur_argument(erreurs, "Longitude invalide : « " + valeur + " »."), OptionLieu::invalide;
    } else if (option == "--decalage" && !lieu.decalage) {
        // The offset must fit a 16-bit signed integer.
        if (!(lieu.decalage = lire_entier(valeur, -32768, 32767)))
            return erreur_argument(erreurs, "Décalage invalide : « " + valeur + " » (un nombre entier d'heures)."),
                   OptionLieu::invalide;
    } else {
        return OptionLieu::aucune;
    }
    return OptionLieu::lue;
}

// Returning 2 lets a caller write `return erreur_argument(...)` and exit with the usage-error
// code.
int erreur_argument(std::ostream& erreurs, const std::string& message)
{
    erreurs << message << '\n';
    return 2;
}

} // namespace orbilune::cli
