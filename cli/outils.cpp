#include "cli/commandes.h"

#include "kernel/nombres.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace orbilune::cli {

// The whole argument is the number: no blank, "+" or "-" once.
std::optional<long long> lire_entier(const std::string& texte, long long min, long long max)
{
    const auto v = nombre_seul(texte, {.blancs = "", .decimales = false, .exposants = ""});
    if (!v || *v < static_cast<double>(min) || *v > static_cast<double>(max))
        return std::nullopt;
    return static_cast<long long>(*v);
}

std::optional<double> lire_reel(const std::string& texte)
{
    return nombre_seul(texte, {.blancs = "", .virgule = true}); // a French decimal comma is accepted too
}

std::string ecrit_reel(double x)
{
    return texte_decimal(x);
}

OptionLieu lit_option_lieu(const std::string& option, const std::string& valeur, LieuSoleil& lieu,
                           std::ostream& erreurs)
{
    if (option == "--lat" && !lieu.lat) {
        if (!(lieu.lat = lire_reel(valeur)))
            return erreur_argument(erreurs, "Latitude invalide : « " + valeur + " »."), OptionLieu::invalide;
    } else if (option == "--lon" && !lieu.lon) {
        if (!(lieu.lon = lire_reel(valeur)))
            return erreur_argument(erreurs, "Longitude invalide : « " + valeur + " »."), OptionLieu::invalide;
    } else if (option == "--decalage" && !lieu.decalage) {
        if (!(lieu.decalage = lire_entier(valeur, -32768, 32767)))
            return erreur_argument(erreurs, "Décalage invalide : « " + valeur + " » (un nombre entier d'heures)."),
                   OptionLieu::invalide;
    } else {
        return OptionLieu::aucune;
    }
    return OptionLieu::lue;
}

int erreur_argument(std::ostream& erreurs, const std::string& message)
{
    erreurs << message << '\n';
    return 2;
}

} // namespace orbilune::cli
