// Commands of the Easter distribution and equinox drift.
#include "cli/commandes.h"

#include "platform/horloge.h"
#include "fetes/derive_equinoxes.h"
#include "fetes/distribution_paques.h"

#include <ostream>

namespace orbilune::cli {

namespace {

// Reads exactly one cycle option and an optional starting year, then counts the Easter dates over
// that whole cycle and prints one tab-separated line per possible Easter day, followed by the sum
// of all counts.
int repartition(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    std::optional<Calendrier> cycle;
    std::optional<double> depart;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (args[k] == "--julien" || args[k] == "--gregorien") {
            // Any second cycle option is refused here with its own message, even the same one
            // repeated, so option_repetee is never reached for it.
            if (cycle)
                return erreur_argument(erreurs, "Un seul cycle à la fois : --julien ou --gregorien.");
            cycle = args[k] == "--julien" ? Calendrier::julien : Calendrier::gregorien;
        } else if (args[k] == "--depart") {
            if (depart)
                return option_repetee(erreurs, args[k]);
            if (!valeur_presente(args, k))
                return valeur_manquante(erreurs, args[k]);
            // The start is read as a real number; controle_annee_depart vets it first, and only
            // then does annee_entiere turn it into the whole year stored in the state.
            depart = lire_reel(args[++k]);
            if (!depart)
                return erreur_argument(erreurs, "Année de départ invalide : " + cite(args[k]) + ".");
        } else {
            return argument_inattendu(erreurs, args[k]);
        }
    }
    if (!cycle)
        return erreur_argument(erreurs, "Il faut choisir le cycle : --julien ou --gregorien.");
    // Without --depart, the cycle starts at the current year of the local clock.
    if (!depart)
        depart = plateforme::maintenant_local().annee;
    if (const auto refus = controle_annee_depart(*depart))
        return erreur_argument(erreurs, *refus);

    EtatCompte e;
    e.cycle = *cycle;
    e.depart = annee_entiere(*depart);
    // With arret fixed at false the count never stops early, and the empty callback means no
    // progress is reported while it runs.
    const bool arret = false;
    compte_paques(e, arret, [](const EtatCompte&) {});
    std::int64_t total = 0;
    // The counts are indexed from zero at premier_jour_paques, so day i sits at i -
    // premier_jour_paques; the total adds up every printed row.
    for (int i = premier_jour_paques; i <= dernier_jour_paques; ++i) {
        const std::int64_t c = e.comptes[static_cast<std::size_t>(i - premier_jour_paques)];
        sortie << texte_jour_paques(i) << '\t' << c << '\n';
        total += c;
    }
    sortie << "Total: " << total << '\n';
    return 0;
}

// Reads --ans (the years per page, stored in e.duree) and --pages (a signed page count), each at
// most once and each with a value, then replays the pages as the window does and prints the last
// one.
int derive(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    EtatDerive e;
    long long pages = 0;
    bool ans_lu = false, pages_lues = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const bool ans = args[k] == "--ans";
        if (!ans && args[k] != "--pages")
            return argument_inattendu(erreurs, args[k]);
        if (ans ? ans_lu : pages_lues)
            return option_repetee(erreurs, args[k]);
        if (!valeur_presente(args, k))
            return valeur_manquante(erreurs, args[k]);
        (ans ? ans_lu : pages_lues) = true;
        if (ans) {
            const auto d = lire_duree(args[++k]);
            if (!d)
                return erreur_argument(erreurs, "Durée invalide : " + cite(args[k]) + " (un nombre d'années positif).");
            e.duree = *d;
        } else {
            // Page counts outside -1000000..1000000 are refused; the sign only chooses the
            // direction of the turns.
            const auto p = lire_entier(args[++k], -1000000, 1000000);
            if (!p)
                return erreur_argument(erreurs, "Nombre de pages invalide : " + cite(args[k]) + ".");
            pages = *p;
        }
    }
    // As the window goes: the reset page, then page after page, each one checked.
    reinitialise_derive(e);
    // Each page is checked before the next turn, so the reset page and every turned page go
    // through verifie_page. For pages = -3: p runs 0..3, giving four checks and three backward
    // turns. The first message of a failed check becomes the error.
    for (long long p = 0;; ++p) {
        if (const auto messages = verifie_page(e); !messages.empty())
            return erreur_argument(erreurs, messages.front());
        if (p == (pages < 0 ? -pages : pages))
            break;
        tourne_page(e, pages < 0 ? -1 : 1);
    }
    const PageDerive page = calcule_page(e, 14355);
    sortie << page.titre << '\n';
    for (const PointDerive& p : page.points)
        sortie << texte_annee(static_cast<float>(p.jour_julien_depart)) << '\t' << p.jour << '\n';
    return 0;
}

} // namespace

std::vector<Commande> commandes_curiosites()
{
    return {
        {"repartition", "repartition --julien|--gregorien [--depart ANNEE]",
         "Répartition des dates de Pâques sur un cycle complet (départ : l'année en cours)", repartition},
        {"derive", "derive [--ans N] [--pages K]",
         "Dérive de l'équinoxe de printemps : jour de mars année par année (N ans par page, 500 par défaut ; "
         "K pages après 45 av. J.-C., négatif pour reculer)",
         derive},
    };
}

} // namespace orbilune::cli
