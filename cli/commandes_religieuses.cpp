// Commands of the Hebrew, Islamic and Orthodox calendars.
#include "cli/commandes.h"

#include "calendars/hebreu.h"
#include "calendars/islam.h"
#include "fetes/orthodoxe.h"
#include "kernel/textes.h"

#include <ostream>

namespace orbilune::cli {

namespace {

// The days a search finds, one line each after `titre`, or one line with the lists' "N".
void dates_ou_n(std::string_view titre, const std::vector<Jma>& jours, std::ostream& sortie)
{
    // An empty search writes the title once with "N" (for example "Hannouka: N"), and the loop
    // below then writes nothing. Each search therefore gives at least one line.
    if (jours.empty())
        sortie << titre << "N\n";
    for (const Jma& j : jours)
        sortie << titre << format_date(j, "dd/mm/yyyy") << '\n';
}

// One year's block of "hebreu".
void bloc_hebreu(std::int16_t y, const DonneesAnneeJuive& d, std::ostream& sortie)
{
    // h is the Hebrew year whose Rosh Hashana falls in the civil year. The next line shows the
    // following Rosh Hashana under h + 1.
    const int h = d.annee_hebraique;
    sortie << "Pessah: " << d.pessah << '\n';
    sortie << "Année " << h << ": " << d.type << ", " << d.longueur << " jours\n";
    sortie << "Rosh Hashana " << h << ": " << format_date(d.rosh_hashana, "dd/mm/yyyy") << '\n';
    sortie << "Rosh Hashana " << h + 1 << ": " << format_date(d.rosh_hashana_suivante, "dd/mm/yyyy") << '\n';
    dates_ou_n("Jeûne de Tevet: ", dates_jeune_tevet(y), sortie);
    dates_ou_n("Hannouka: ", dates_hannouka(y), sortie);
    // Only the feast lines depend on this bound. Earlier years still get Pessah, the year's type,
    // both Rosh Hashana dates, Tevet and Hanukkah.
    if (y >= premiere_annee_fetes_juives)
        for (const FeteJuive& f : fetes_juives(y))
            sortie << ligne_fete_juive(f) << '\n';
}

// Takes one year or a range from 1 to derniere_annee_calendrier. A bad argument returns 2, after
// which execute adds the usage line; success returns 0.
int hebreu(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    const auto plage = lit_plage_annees(args, 1, derniere_annee_calendrier, erreurs);
    if (!plage)
        return 2;
    // plage->lus counts the arguments the range consumed, so the first one past it is reported as
    // extra.
    if (args.size() > plage->lus)
        return argument_en_trop(erreurs, args[plage->lus]);
    // Every year is checked before the first line is written.
    std::vector<DonneesAnneeJuive> annees;
    // All years are computed before anything is written. A year that cannot be computed returns 2
    // with no partial output on the standard stream.
    for (int y = plage->premiere; y <= plage->derniere; ++y) {
        auto d = donnees_annee_juive(static_cast<std::int16_t>(y));
        if (!d)
            return erreur_argument(erreurs, "Année hors des dates calculables : " + cite(std::to_string(y)) + ".");
        annees.push_back(std::move(*d));
    }
    // A range: one block a year, an empty line between two.
    for (int y = plage->premiere; y <= plage->derniere && sortie; ++y) {
        if (y > plage->premiere)
            sortie << '\n';
        // The vector is indexed from the range's first year. For a range 2000 to 2002, year 2001
        // reads annees[1]. The `&& sortie` test above stops writing once the stream has failed.
        bloc_hebreu(static_cast<std::int16_t>(y), annees[static_cast<std::size_t>(y - plage->premiere)], sortie);
    }
    return 0;
}

// Takes exactly one Hegira year. The bound 0 to 32767 is the int16_t range's positive half, so the
// cast that follows loses nothing.
int islam(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (!nombre_arguments(args, 1, "Il faut une année de l'Hégire.", erreurs))
        return 2;
    const auto annee = lire_entier(args[0], 0, 32767);
    if (!annee)
        return erreur_argument(erreurs, "Année invalide : " + cite(args[0]) + " (de 0 à 32767).");
    const auto h = static_cast<std::int16_t>(*annee);
    sortie << "Année " << h << ": " << type_annee_musulmane(h) << ", " << annees_chretiennes_musulmanes(h) << '\n';
    // The Gregorian date of day 1, month 1 of year h, that is, the first day of the Muslim year.
    sortie << "1 Mouharram " << h << ": " << format_date(hegire_vers_gregorien(1, 1, h).date, "dd/mm/yyyy") << '\n';
    for (const auto& ligne : lignes_fetes_musulmanes(h))
        sortie << ligne << '\n';
    return 0;
}

int orthodoxe(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    // The flag is recognised only right after the year. Any other option there is rejected below,
    // and a further argument is reported as extra.
    const bool gregorien = args.size() >= 2 && args[1] == "--gregorien";
    if (args.empty())
        return erreur_argument(erreurs, "Il faut une année, suivie au besoin de --gregorien.");
    if (args.size() >= 2 && !gregorien && est_option(args[1]))
        return erreur_argument(erreurs, "Option inconnue : " + cite(args[1]) + ".");
    // With the flag, two arguments are allowed and the third is extra. Without it, only one is
    // allowed and the second is extra.
    if (args.size() > (gregorien ? 2u : 1u))
        return argument_en_trop(erreurs, args[gregorien ? 2 : 1]);
    const auto annee = lire_annee(args[0], erreurs, premiere_annee_orthodoxe, derniere_annee_orthodoxe);
    if (!annee)
        return 2;
    const int y = static_cast<int>(*annee);
    // The window's boxes read under their frames' titles; here each one is a sentence.
    const AffichageOrthodoxe a = affichage_orthodoxe(y);
    auto calendrier = [](Calendrier c) {
        return c == Calendrier::gregorien ? "calendrier grégorien" : "calendrier julien";
    };
    // An empty Gregorian Easter selects the short form. The Julian status and date share one line,
    // and the Gregorian status stands alone.
    if (a.paques_gregorienne.empty()) {
        sortie << "Pâques russe : " << a.statut_julien << ' ' << sans_espaces(a.paques_julienne) << '\n';
        sortie << "Calendrier grégorien : " << a.statut_gregorien << '\n';
    } else {
        sortie << "Pâques russe dans le calendrier julien (" << sans_espaces(a.statut_julien)
               << ") : " << a.paques_julienne << '\n';
        sortie << "Pâques russe dans le calendrier grégorien (" << a.statut_gregorien << ") : " << a.paques_gregorienne
               << '\n';
    }
    sortie << "Pâques catholique en France dans le " << calendrier(a.calendrier_paques) << " : " << a.paques_catholique
           << '\n';
    // The gap between the two Easters is written only when the display supplies one.
    if (!a.ecart_jours.empty())
        sortie << "Nombre de jours entre les deux fêtes : " << a.ecart_jours << '\n';
    // The flag chooses only the calendar of the movable-feast list. The Easter lines above are the
    // same either way.
    const Calendrier c = gregorien ? Calendrier::gregorien : Calendrier::julien;
    const auto lignes = lignes_fetes_orthodoxes(y, c);
    // The heading is written only when there are feast lines to follow it.
    if (!lignes.empty())
        sortie << "Fêtes mobiles orthodoxes russes dans le " << calendrier(c) << " :\n";
    for (const std::string& l : lignes)
        sortie << l << '\n';
    return 0;
}

} // namespace

// Each entry gives the name, the usage line, the description and the handler. The descriptions
// embed the accepted year ranges, so the help text follows the constants.
std::vector<Commande> commandes_religieuses()
{
    return {
        {"hebreu", "hebreu ANNEE [ANNEE_FIN]",
         "Pessah, année hébraïque et fêtes juives d'une année ou de chaque année d'une plage ("
             + texte_plage(1, derniere_annee_calendrier) + ")",
         hebreu},
        {"islam", "islam ANNEE", "Année musulmane (0 à 32767) : type, années chrétiennes et fêtes", islam},
        {"orthodoxe", "orthodoxe ANNEE [--gregorien]",
         "Pâques orthodoxe et catholique, fêtes mobiles orthodoxes russes ("
             + texte_plage(premiere_annee_orthodoxe, derniere_annee_orthodoxe) + ")",
         orthodoxe},
    };
}

} // namespace orbilune::cli
