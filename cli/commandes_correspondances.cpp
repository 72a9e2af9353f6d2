// Commands of the calendar correspondences and the Pataphysical calendar.
#include "cli/commandes.h"

#include "calendars/annee_pataphysique.h"
#include "calendars/pataphysique.h"
#include "calendars/saisie_correspondances.h"
#include "kernel/date_civile.h"

#include <array>
#include <optional>
#include <ostream>

namespace orbilune::cli {

namespace {

// "J/M/A" as three whole numbers of 16 bits; the day and month may overflow their calendar, they
// are carried over as the window does.
std::optional<std::array<std::string, 3>> lire_champs(const std::string& texte)
{
    std::array<std::string, 3> champs;
    std::size_t debut = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto fin = k < 2 ? texte.find('/', debut) : texte.size();
        if (fin == std::string::npos)
            return std::nullopt;
        champs[k] = texte.substr(debut, fin - debut);
        if (!lire_entier(champs[k], -32768, 32767))
            return std::nullopt;
        debut = fin + 1;
    }
    return champs;
}

int correspondances_cmd(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    std::optional<std::string> jj, date, calendrier;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return erreur_argument(erreurs, "Valeur manquante après « " + args[i] + " ».");
        std::optional<std::string>* option = args[i] == "--jj"           ? &jj
                                             : args[i] == "--date"       ? &date
                                             : args[i] == "--calendrier" ? &calendrier
                                                                         : nullptr;
        if (!option)
            return erreur_argument(erreurs, "Option inconnue : « " + args[i] + " ».");
        if (option->has_value())
            return erreur_argument(erreurs, "Option répétée : « " + args[i] + " ».");
        *option = args[i + 1];
    }
    if (jj.has_value() == date.has_value())
        return erreur_argument(erreurs, "Il faut soit --jj JOUR_JULIEN, soit --date J/M/A.");
    if (calendrier && !date)
        return erreur_argument(erreurs, "L'option --calendrier ne s'emploie qu'avec --date.");

    SaisieCorrespondances s;
    if (jj) {
        const auto v = lire_reel(*jj);
        if (!v)
            return erreur_argument(erreurs, "Jour julien invalide : « " + *jj + " ».");
        vide_champs_date(s);
        s.etat.jj = *v;
        calcul(s);
    } else {
        const auto champs = lire_champs(*date);
        if (!champs)
            return erreur_argument(erreurs, "Date invalide : « " + *date + " » (J/M/A, nombres entiers de -32768 à 32767).");
        const auto n = calendrier ? lire_entier(*calendrier, 1, nombre_calendriers) : std::optional<long long>(12);
        if (!n || *n == calendrier_pataphysique)
            return erreur_argument(erreurs, "Calendrier invalide : « " + calendrier.value_or("") +
                                                " » (de 1 à 22 ; le 21, pataphysique, ne sert pas de départ).");
        s.tdate = *champs;
        if (*n == calendrier_musulman_moderne) {
            clic_calendrier(s, calendrier_musulman_moderne - 1);
        } else {
            s.tag = std::to_string(*n);
            calcul(s);
        }
    }
    for (int c = 1; c <= nombre_calendriers; ++c)
        sortie << legende_calendrier(c) << '\t' << s.lignes[static_cast<std::size_t>(c - 1)].texte << '\n';
    sortie << "Jour julien: " << s.text1 << '\n' << "C'est un... " << s.label4 << '\n';
    return 0;
}

// "--annee-imprimee ANNEE": the printed Pataphysical year of the main window's year ANNEE,
// as if today were in September or later.
int annee_pataphysique_imprimee(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    const auto annee = args.size() == 2 ? lire_entier(args[1], premiere_annee_calendrier, derniere_annee_calendrier)
                                          : std::nullopt;
    if (!annee)
        return erreur_argument(erreurs, "Il faut une année de " + texte_annees_calendrier() + " après --annee-imprimee.");
    for (const std::string& l : lignes_calendrier_pataphysique(annee_debut_impression(static_cast<int>(*annee), 9)))
        sortie << l << '\n';
    return 0;
}

int pataphysique(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (!args.empty() && args[0] == "--annee-imprimee")
        return annee_pataphysique_imprimee(args, sortie, erreurs);
    if (args.size() != 1)
        return erreur_argument(erreurs, "Il faut une date J/M/A du calendrier grégorien.");
    const auto d = normalise_date(args[0]);
    if (!d)
        return erreur_argument(erreurs, "Date invalide : « " + args[0] + " » (J/M/A, de -9999 à 9999).");
    const Jma x = jma(*d);
    // A civil date's month is always one of 1..12.
    const DatePataphysique p = jour_pataphysique(static_cast<std::int16_t>(x.jour), static_cast<std::int16_t>(x.mois),
                                                 static_cast<std::int16_t>(x.annee))
                                   .value_or(DatePataphysique{});
    const std::string_view fete = fete_pataphysique(p);
    sortie << texte_date_pataphysique(p) << '\n' << fete << '\n' << nom_classe_fete(champs_fete(fete).classe) << '\n';
    return 0;
}

} // namespace

std::vector<Commande> commandes_correspondances()
{
    return {
        {"correspondances", "correspondances --jj JOUR_JULIEN | --date J/M/A [--calendrier N]",
         "Un jour dans les 22 calendriers (N de 1 à 22, 12 grégorien par défaut)", correspondances_cmd},
        {"pataphysique", "pataphysique J/M/A | --annee-imprimee ANNEE", "Date et fête du calendrier pataphysique d'une date grégorienne",
         pataphysique},
    };
}

} // namespace orbilune::cli
