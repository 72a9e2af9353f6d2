// Commands of the date kernel: Easter and Julian days.
#include "cli/commandes.h"

#include "kernel/paques.h"
#include "kernel/jour_julien.h"

#include <cmath>
#include <cstdint>
#include <string>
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
    constexpr int annee_min = -32768, annee_max = 32767;
    int annee = 0, mois = 0;
    double jour = 0;
    if (args.size() == 1) {
        // One day written AAAA-MM-JJ, read in the calendar of its time as the three numbers are:
        // the day must exist in the calendar in force that year.
        const auto d = lire_date_iso(args[0]);
        if (!d || d->annee < annee_min || d->annee > annee_max || !jour_existe(d->jour, d->mois, d->annee))
            return erreur_date(erreurs, args[0], "AAAA-MM-JJ");
        annee = d->annee, mois = d->mois, jour = d->jour;
    } else {
        if (!nombre_arguments(args, 3, "Il faut une année, un mois et un jour.", erreurs))
            return 2;
        const auto a = lire_entier(args[0], annee_min, annee_max);
        if (!a)
            return erreur_argument(
                erreurs, "Année invalide : " + cite(args[0]) + " (de " + texte_plage(annee_min, annee_max) + ").");
        const auto m = lire_entier(args[1], 1, 12);
        if (!m)
            return erreur_argument(erreurs, "Mois invalide : " + cite(args[1]) + " (de 1 à 12).");
        annee = static_cast<int>(*a), mois = static_cast<int>(*m);
        // A fraction of a day stays allowed ("1.5", noon); its whole part is a day of the month.
        const auto j = lire_reel(args[2]);
        const auto d =
            j && *j >= 1 && *j < 32 ? std::optional(Jma{static_cast<int>(std::floor(*j)), mois, annee}) : std::nullopt;
        if (!d || !jour_existe(d->jour, d->mois, d->annee))
            return erreur_jour(erreurs, d, "Jour invalide : " + cite(args[2]) + ".");
        jour = *j;
    }
    const double jd = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), jour);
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
