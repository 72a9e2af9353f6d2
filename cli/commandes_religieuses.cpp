// Commands of the Hebrew, Islamic and Orthodox calendars.
#include "cli/commandes.h"

#include "calendars/hebreu.h"
#include "calendars/islam.h"
#include "fetes/orthodoxe.h"

#include <ostream>

namespace orbilune::cli {

namespace {

// A day that a search may not find: its date, or the lists' "N".
std::string date_ou_n(const std::optional<DateCivile>& d)
{
    return d ? format_date(*d, "dd/mm/yyyy") : "N";
}

int hebreu(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (args.size() != 1)
        return erreur_argument(erreurs, "Il faut une année.");
    const auto annee = lire_annee(args[0], erreurs, 1);
    if (!annee)
        return 2;
    const auto y = static_cast<std::int16_t>(*annee);
    const auto d = donnees_annee_juive(y);
    if (!d)
        return erreur_argument(erreurs, "Année hors des dates calculables : « " + args[0] + " ».");
    const int h = d->annee_hebraique;
    sortie << "Pessah: " << d->pessah << '\n';
    sortie << "Année " << h << ": " << d->type << ", " << d->longueur << " jours\n";
    sortie << "Rosh Hashana " << h << ": " << format_date(d->rosh_hashana, "dd/mm/yyyy") << '\n';
    sortie << "Rosh Hashana " << h + 1 << ": " << format_date(d->rosh_hashana_suivante, "dd/mm/yyyy") << '\n';
    sortie << "Jeûne de Tevet: " << date_ou_n(date_jeune_tevet(y)) << '\n';
    sortie << "Hannouka: " << date_ou_n(date_hannouka(y)) << '\n';
    if (y >= premiere_annee_fetes_juives)
        for (const FeteJuive& f : fetes_juives(y))
            sortie << ligne_fete_juive(f) << '\n';
    return 0;
}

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

int orthodoxe(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    const bool gregorien = args.size() == 2 && args[1] == "--gregorien";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !gregorien))
        return erreur_argument(erreurs, "Il faut une année, suivie au besoin de --gregorien.");
    const auto annee = lire_annee(args[0], erreurs, premiere_annee_orthodoxe, derniere_annee_orthodoxe);
    if (!annee)
        return 2;
    const int y = static_cast<int>(*annee);
    const AffichageOrthodoxe a = affichage_orthodoxe(y);
    for (const std::string* t : {&a.labeljulien, &a.text3, &a.labelgregorien, &a.text4, &a.label2, &a.text2, &a.text1})
        sortie << *t << '\n';
    for (const std::string& l : lignes_fetes_orthodoxes(y, gregorien ? Calendrier::gregorien : Calendrier::julien))
        sortie << l << '\n';
    return 0;
}

} // namespace

std::vector<Commande> commandes_religieuses()
{
    return {
        {"hebreu", "hebreu ANNEE",
         "Pessah, année hébraïque et fêtes juives d'une année (" + texte_plage(1, derniere_annee_calendrier) + ")",
         hebreu},
        {"islam", "islam ANNEE", "Année musulmane (0 à 32767) : type, années chrétiennes et fêtes", islam},
        {"orthodoxe", "orthodoxe ANNEE [--gregorien]",
         "Pâques orthodoxe et catholique, fêtes mobiles orthodoxes russes (" +
             texte_plage(premiere_annee_orthodoxe, derniere_annee_orthodoxe) + ")",
         orthodoxe},
    };
}

} // namespace orbilune::cli
