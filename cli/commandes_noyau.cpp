// Commands of the date kernel: Easter and Julian days.
#include "cli/commandes.h"

#include "kernel/paques.h"
#include "kernel/proc.h"

#include <ostream>

namespace orbilune::cli {

namespace {

int paques(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (args.size() != 1)
        return erreur_argument(erreurs, "Il faut une année.");
    const auto annee = lire_annee(args[0], erreurs);
    if (!annee)
        return 2;
    const AffichageComput a = affiche_comput(static_cast<int>(*annee), 0);
    sortie << a.lab_cal << '\n' << a.texte << '\n';
    return 0;
}

int jour_julien_cmd(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (args.size() != 3)
        return erreur_argument(erreurs, "Il faut une année, un mois et un jour.");
    const auto annee = lire_entier(args[0], -32768, 32767);
    if (!annee)
        return erreur_argument(erreurs, "Année invalide : « " + args[0] + " » (de -32768 à 32767).");
    const auto mois = lire_entier(args[1], 1, 12);
    if (!mois)
        return erreur_argument(erreurs, "Mois invalide : « " + args[1] + " » (de 1 à 12).");
    const auto jour = lire_reel(args[2]);
    if (!jour || *jour < -1e6 || *jour > 1e6)
        return erreur_argument(erreurs, "Jour invalide : « " + args[2] + " ».");
    const double jd = jour_julien(static_cast<std::int16_t>(*annee), static_cast<std::int16_t>(*mois), *jour);
    sortie << ecrit_reel(jd) << ' ' << nom_jour(jd) << '\n';
    return 0;
}

} // namespace

std::vector<Commande> commandes_noyau()
{
    return {
        {"paques", "paques ANNEE", "Date de Pâques et calendrier en usage (années " + texte_annees_calendrier() + ")", paques},
        {"jour-julien", "jour-julien ANNEE MOIS JOUR", "Jour julien d'une date et nom du jour", jour_julien_cmd},
    };
}

} // namespace orbilune::cli
