// Commands of the date kernel: Easter and Julian days.
#include "cli/commandes.h"

#include "kernel/paques.h"
#include "kernel/jour_julien.h"

#include <cstdint>
#include <ostream>

namespace orbilune::cli {

namespace {

int paques(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (!nombre_arguments(args, 1, "Il faut une année.", erreurs))
        return 2;
    const auto annee = lire_annee(args[0], erreurs);
    if (!annee)
        return 2;
    const AffichageComput a = affiche_comput(static_cast<int>(*annee), 0);
    sortie << a.calendrier << '\n' << a.texte << '\n';
    return 0;
}

int jour_julien_cmd(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    std::optional<long long> annee, mois;
    std::optional<double> jour;
    if (args.size() == 1) {
        // One day written AAAA-MM-JJ, read in the calendar of its time as the three numbers are:
        // the day must exist in the calendar in force that year.
        const auto d = lire_date_iso(args[0]);
        if (!d || !date_valide(d->jour, d->mois, d->annee))
            return erreur_date(erreurs, args[0], "AAAA-MM-JJ");
        annee = d->annee, mois = d->mois, jour = d->jour;
    } else {
        if (!nombre_arguments(args, 3, "Il faut une année, un mois et un jour.", erreurs))
            return 2;
        annee = lire_entier(args[0], -32768, 32767);
        if (!annee)
            return erreur_argument(erreurs, "Année invalide : " + cite(args[0]) + " (de -32768 à 32767).");
        mois = lire_entier(args[1], 1, 12);
        if (!mois)
            return erreur_argument(erreurs, "Mois invalide : " + cite(args[1]) + " (de 1 à 12).");
        jour = lire_reel(args[2]);
        if (!jour || *jour < -1e6 || *jour > 1e6)
            return erreur_argument(erreurs, "Jour invalide : " + cite(args[2]) + ".");
    }
    const double jd = jour_julien(static_cast<std::int16_t>(*annee), static_cast<std::int16_t>(*mois), *jour);
    sortie << ecrit_reel(jd) << ' ' << nom_jour(jd) << '\n';
    return 0;
}

} // namespace

std::vector<Commande> commandes_noyau()
{
    return {
        {"paques", "paques ANNEE", "Date de Pâques et calendrier en usage (années " + texte_annees_calendrier() + ")",
         paques},
        {"jour-julien", "jour-julien ANNEE MOIS JOUR | AAAA-MM-JJ", "Jour julien d'une date et nom du jour",
         jour_julien_cmd},
    };
}

} // namespace orbilune::cli
