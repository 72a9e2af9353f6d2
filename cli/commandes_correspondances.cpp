// Commands of the calendar correspondences and the Pataphysical calendar.
#include "cli/commandes.h"

#include "calendars/pataphysique.h"
#include "kernel/date_civile.h"

#include <ostream>

namespace orbilune::cli {

namespace {

int pataphysique(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (args.size() != 1)
        return erreur_argument(erreurs, "Il faut une date J/M/A du calendrier grégorien.");
    const auto d = normalise_date(args[0]);
    if (!d)
        return erreur_argument(erreurs, "Date invalide : « " + args[0] + " » (J/M/A, de -9999 à 9999).");
    const Jma x = jma(*d);
    const std::string t = date_pataphysique(static_cast<std::int16_t>(x.jour), static_cast<std::int16_t>(x.mois),
                                            static_cast<std::int16_t>(x.annee));
    // The day is the number before the first space, the month the word after it.
    const auto e1 = t.find(' ');
    const auto e2 = t.find(' ', e1 + 1);
    const auto jour = static_cast<std::int16_t>(std::stoi(t.substr(0, e1)));
    const std::string_view fete = fete_pataphysique(std::string_view(t).substr(e1 + 1, e2 - e1 - 1), jour);
    sortie << t << '\n' << fete << '\n' << nom_classe_fete(champs_fete(fete).classe) << '\n';
    return 0;
}

} // namespace

std::vector<Commande> commandes_correspondances()
{
    return {
        {"pataphysique", "pataphysique J/M/A", "Date et fête du calendrier pataphysique d'une date grégorienne",
         pataphysique},
    };
}

} // namespace orbilune::cli
