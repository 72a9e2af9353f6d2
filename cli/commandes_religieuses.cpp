// Commands of the Hebrew, Islamic and Orthodox calendars.
#include "cli/commandes.h"

#include "calendars/islam.h"

#include <ostream>

namespace orbilune::cli {

namespace {

int islam(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (args.size() != 1)
        return erreur_argument(erreurs, "Il faut une année de l'Hégire.");
    const auto annee = lire_entier(args[0], 0, 32767);
    if (!annee)
        return erreur_argument(erreurs, "Année invalide : « " + args[0] + " » (de 0 à 32767).");
    const auto h = static_cast<std::int16_t>(*annee);
    std::int16_t j = 1, m = 1, a = h;
    hegire_vers_gregorien(j, m, a);
    sortie << "Année " << h << ": " << type_annee_musulmane(h) << ", " << annees_chretiennes_musulmanes(h) << '\n';
    sortie << "1 Mouharram " << h << ": " << format_date(Jma{j, m, a}, "dd/mm/yyyy") << '\n';
    for (const auto& ligne : lignes_fetes_musulmanes(h))
        sortie << ligne << '\n';
    return 0;
}

} // namespace

std::vector<Commande> commandes_religieuses()
{
    return {
        {"islam", "islam ANNEE", "Année musulmane (0 à 32767) : type, années chrétiennes et fêtes", islam},
    };
}

} // namespace orbilune::cli
