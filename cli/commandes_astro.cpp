// Commands of the Sun, Moon, seasons.
#include "cli/commandes.h"

#include "astro/lune.h"
#include "astro/soleil.h"
#include "kernel/jour_julien.h"
#include "kernel/date_civile.h"
#include "platform/horloge.h"

#include <ostream>

namespace orbilune::cli {

namespace {

int saisons(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    // Exactly one argument; anything beyond it is named as an extra.
    if (!nombre_arguments(args, 1, "Il faut une année.", erreurs))
        return 2;
    // The default bounds of lire_annee limit the year to the calendar's years.
    const auto annee = lire_annee(args[0], erreurs);
    if (!annee)
        return 2;
    // Each season's day and time on the computer's clock.
    for (int saison = 0; saison < 4; ++saison) {
        // The four values of `saison` go to instant_saison; each instant is then placed on the
        // computer's clock, which may move it to another day.
        const MomentLocal m = moment_local(instant_saison(*annee, saison), plateforme::decalage_horloge);
        const auto d = date_civile_de_jour_julien(m.jour_julien);
        // When the day has no civil date, the line is "0", so the output always has four lines.
        sortie << (d ? format_date(*d, "dd/mm/yyyy") + " à " + texte_heure_minute(m) : std::string("0")) << '\n';
    }
    return 0;
}

int soleil(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    // Six arguments are the day, the month, "--lat X" and "--lon X"; "--decalage H" brings the
    // count to eight.
    if (args.size() < 6)
        return erreur_argument(erreurs, "Il faut un jour, un mois, --lat et --lon (--decalage au choix).");
    if (args.size() > 8)
        return argument_en_trop(erreurs, args[8]);
    // The month is read before the day, because the day's maximum depends on the month.
    const auto mois = lire_entier(args[1], 1, 12);
    if (!mois)
        return erreur_argument(erreurs, "Mois invalide : " + cite(args[1]) + " (de 1 à 12).");
    // The day of the current year, where the Sun is computed: 29 February only in a leap year.
    const int annee = plateforme::maintenant_local().annee;
    const auto jour = lire_entier(args[0], 1, jours_dans_mois(static_cast<int>(*mois), annee));
    if (!jour)
        return erreur_argument(erreurs, "Jour invalide : " + cite(args[0]) + ".");
    LieuSoleil lieu;
    // Options are read in pairs from index 2, in any order.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        // An option left without a value at the end is reported as an extra argument.
        if (i + 1 == args.size())
            return argument_en_trop(erreurs, args[i]);
        const OptionLieu o = lit_option_lieu(args[i], args[i + 1], lieu, erreurs);
        if (o == OptionLieu::invalide)
            return 2;
        // An argument that is not a place option stops the command, with the message for an
        // unknown option or an extra argument.
        if (o == OptionLieu::aucune)
            return argument_inattendu(erreurs, args[i]);
    }
    // The count alone does not ensure both coordinates: "--decalage 2 --lat 45" has six arguments
    // and fails here.
    if (!lieu.complet())
        return erreur_argument(erreurs, "Il faut un jour, un mois, --lat et --lon (--decalage au choix).");
    // Without --decalage, the computer's clock on that day of the current year.
    const int decalage = lieu.decalage
        ? *lieu.decalage
        : decalage_du_jour(plateforme::decalage_horloge, annee, static_cast<int>(*mois), static_cast<int>(*jour));
    // The callee takes the day before the month and the longitude before the latitude, unlike the
    // command line.
    const std::string texte = lever_coucher_soleil(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(*jour),
                                                   static_cast<std::int16_t>(*mois), *lieu.lon, *lieu.lat, decalage);
    // The window's line break (CR LF) becomes a plain new line.
    const auto p = texte.find("\r\n");
    // Only the first CR LF is split, giving at most two lines.
    if (p == std::string::npos)
        sortie << texte << '\n';
    else
        sortie << texte.substr(0, p) << '\n' << texte.substr(p + 2) << '\n';
    return 0;
}

int phase(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (!nombre_arguments(args, 2, "Il faut un code de phase et une date.", erreurs))
        return 2;
    // The code must be a whole number from 0 to 3.
    const auto code = lire_entier(args[0], 0, 3);
    if (!code)
        return erreur_argument(erreurs,
                               "Code de phase invalide : " + cite(args[0])
                                   + " (0 nouvelle lune, 1 premier quartier, 2 pleine lune, 3 dernier quartier).");
    const auto date = lire_date(args[1]);
    // A day that the reform removed gets its own reason instead of the general date message.
    if (!date)
        return erreur_date(erreurs, args[1], "JJ/MM/AAAA ou AAAA-MM-JJ");
    sortie << date_phase_lune_locale(static_cast<std::int16_t>(*code), *date, plateforme::decalage_horloge) << '\n';
    return 0;
}

int date_jour_julien(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (!nombre_arguments(args, 1, "Il faut un jour julien.", erreurs))
        return 2;
    // Fractions are accepted, since the time of day is part of a Julian day.
    const auto jd = lire_reel(args[0]);
    if (!jd || *jd < -1e9 || *jd > 1e9)
        return erreur_argument(erreurs, "Jour julien invalide : " + cite(args[0]) + " (de -1e9 à 1e9).");
    sortie << date_de_jour_julien(*jd) << '\n';
    return 0;
}

} // namespace

std::vector<Commande> commandes_astro()
{
    // The descriptions are built when the list is built, so the range of years shown is the one
    // defined by premiere_annee_calendrier and derniere_annee_calendrier.
    return {
        {"saisons", "saisons ANNEE",
         "Équinoxes et solstices de l'année, jour et heure à l'horloge de l'ordinateur (années "
             + texte_annees_calendrier() + ")",
         saisons},
        {"soleil", "soleil JOUR MOIS --lat LATITUDE --lon LONGITUDE [--decalage HEURES]",
         "Lever et coucher du Soleil (longitude de -180 à 180, positive à l'ouest) à l'heure de l'ordinateur ce "
         "jour-là de l'année en cours, ou avec --decalage en heures sur le temps universel, de -14 à 14 : 2, 5.5, "
         "+05:30, -03:30",
         soleil},
        {"phase", "phase CODE JJ/MM/AAAA|AAAA-MM-JJ",
         "Instant d'une phase de la Lune à l'heure de l'ordinateur (0 nouvelle lune, 1 premier quartier, 2 pleine "
         "lune, 3 dernier quartier)",
         phase},
        {"date-jour-julien", "date-jour-julien JJ", "Date d'un jour julien (calendrier julien avant la réforme)",
         date_jour_julien},
    };
}

} // namespace orbilune::cli
