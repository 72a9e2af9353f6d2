// Commands of the days off per département and of the ISO week numbers.
#include "cli/commandes.h"

#include "fetes/fetes_annee.h"
#include "fetes/jours_feries.h"
#include "kernel/semaine_iso.h"

#include <ostream>

namespace orbilune::cli {

// Returns aucune, with i untouched, when args[i] is not --departement. Otherwise it consumes the
// option's value, leaving i on that value so the caller's ++i moves past it. It reports any error
// itself and then returns invalide. It sits outside the anonymous namespace because the month
// commands call it too.
OptionLieu lit_option_departement(const Arguments& args, std::size_t& i, std::optional<std::string>& code,
                                  std::ostream& erreurs)
{
    const std::string& option = args[i];
    if (option != "--departement")
        return OptionLieu::aucune;
    // The comma operator reports the error first, then yields invalide.
    if (code)
        return option_repetee(erreurs, option), OptionLieu::invalide;
    if (!valeur_presente(args, i))
        return valeur_manquante(erreurs, option), OptionLieu::invalide;
    const auto d = departement(args[i + 1]);
    if (!d)
        return erreur_argument(erreurs,
                               "Département inconnu : " + cite(args[i + 1]) + " (01 à 95, 2A, 2B, 971 à 978)."),
               OptionLieu::invalide;
    // The code kept is the one departement() returns, not the text as typed.
    code = std::string(d->code);
    ++i;
    return OptionLieu::lue;
}

namespace {

// Reads a year or a range of years, then --departement and --csv in any order, each at most once,
// and lists the days off year by year.
int feries(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    const auto plage = lit_plage_annees(args, premiere_annee_calendrier, derniere_annee_calendrier, erreurs);
    if (!plage)
        return 2;
    std::optional<std::string> code;
    bool csv = false;
    // Options start after the arguments the year range consumed (plage->lus).
    for (std::size_t i = plage->lus; i < args.size(); ++i) {
        const OptionLieu o = lit_option_departement(args, i, code, erreurs);
        if (o == OptionLieu::invalide)
            return 2;
        if (o == OptionLieu::lue)
            continue;
        if (args[i] != "--csv")
            return argument_inattendu(erreurs, args[i]);
        if (csv)
            return option_repetee(erreurs, args[i]);
        csv = true;
    }
    if (csv)
        sortie << ligne_csv("date", "nom");
    // The loop stops as soon as the output stream fails. The per-year heading is written only for
    // a range of more than one year, and never in CSV.
    for (int a = plage->premiere; a <= plage->derniere && sortie; ++a) {
        if (!csv && plage->derniere > plage->premiere)
            sortie << "Année " << a << '\n';
        // Without --departement, the list is that of france_metropolitaine.
        for (const JourFerie& f : jours_feries(a, code.value_or(std::string(france_metropolitaine)))) {
            if (csv)
                sortie << ligne_csv(date_iso(f.date), f.nom);
            else
                sortie << ligne_affichee(a, {f.date.mois, f.date.jour, {{f.date, f.nom, FamilleFete::jf}}}) << '\n';
        }
    }
    return 0;
}

// Takes one date and prints its ISO week. semaine_iso returns nothing for dates before
// premiere_annee_semaines, and that case gets its own message.
int semaine(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (!nombre_arguments(args, 1, "Il faut une date.", erreurs))
        return 2;
    const auto d = lire_date(args[0]);
    if (!d)
        return erreur_date(erreurs, args[0], "J/M/A ou AAAA-MM-JJ");
    const auto s = semaine_iso(jma(*d));
    if (!s)
        return erreur_argument(erreurs,
                               "Les semaines se comptent à partir de " + std::to_string(premiere_annee_semaines)
                                   + ", sur le calendrier grégorien : " + cite(args[0]) + ".");
    sortie << texte_semaine(*s) << '\n';
    return 0;
}

} // namespace

std::vector<Commande> commandes_feries()
{
    return {
        {"feries", "feries ANNEE [ANNEE_FIN] [--departement CODE] [--csv]",
         "Jours fériés de l'année (ou de chaque année d'une plage) en France métropolitaine, ou dans le "
         "département CODE (01 à 95, 2A, 2B, 971 à 978) ; --csv : une ligne par jour, date ISO, nom",
         feries},
        {"semaine", "semaine DATE",
         "Semaine ISO 8601 d'une date (J/M/A ou AAAA-MM-JJ, à partir de 1583) : son numéro, son année, son lundi "
         "et son dimanche",
         semaine},
    };
}

} // namespace orbilune::cli
