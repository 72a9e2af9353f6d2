// Commands of the calendar correspondences and the Pataphysical calendar.
#include "cli/commandes.h"

#include "calendars/annee_pataphysique.h"
#include "calendars/islam.h"
#include "calendars/pataphysique.h"
#include "calendars/saisie_correspondances.h"
#include "kernel/date_civile.h"

#include <array>
#include <cmath>
#include <optional>
#include <ostream>

namespace orbilune::cli {

namespace {

// "J/M/A" or "AAAA-MM-JJ" as three whole numbers of 16 bits (day, month, year); the day and month
// may overflow their calendar, they are carried over as the window does.
std::optional<std::array<std::string, 3>> lire_champs(const std::string& texte)
{
    std::array<std::string, 3> champs;
    if (texte.find('/') == std::string::npos) {
        const auto d = lire_date_iso(texte);
        if (!d)
            return std::nullopt;
        champs = {std::to_string(d->jour), std::to_string(d->mois), std::to_string(d->annee)};
    } else {
        std::size_t debut = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto fin = k < 2 ? texte.find('/', debut) : texte.size();
            if (fin == std::string::npos)
                return std::nullopt;
            champs[k] = texte.substr(debut, fin - debut);
            debut = fin + 1;
        }
    }
    for (const auto& c : champs)
        if (!lire_entier(c, -32768, 32767))
            return std::nullopt;
    return champs;
}

// "--jj" and "--date" take one value, or two for a range.
struct ValeurPlage {
    std::string debut;
    std::optional<std::string> fin;
};

// The longest range: 10 million days, some 27 000 years.
constexpr double jours_max_plage = 10'000'000;

// The Gregorian day of a Julian day, as the conversion engine writes it on the Gregorian line.
Jma jour_gregorien(double jj)
{
    const DateCalendrier d = date_calendrier(calendrier_gregorien, jj).value_or(DateCalendrier{});
    return {d.jour, d.mois, d.annee};
}

// A result line without the window's " :  " before the date nor its spaces after.
std::string_view texte_nu(std::string_view texte)
{
    const auto d = texte.find_first_not_of(" :");
    if (d == std::string_view::npos)
        return {};
    return texte.substr(d, texte.find_last_not_of(' ') + 1 - d);
}

// The fields of "--date" (and "--calendrier") converted as the window does, into `s`.
// Converts the typed day; false when it lies outside the calendars' limits.
bool saisit_date(SaisieCorrespondances& s, const std::array<std::string, 3>& champs, long long calendrier)
{
    s.champs_date = champs;
    if (calendrier == calendrier_musulman_moderne)
        return clic_calendrier(s, calendrier_musulman_moderne - 1);
    s.numero_calendrier = std::to_string(calendrier);
    return calcul(s);
}

// The typed day exists in its calendar: its Julian day, converted back in that calendar, gives
// the same day, month and year (the window would carry "30/2" over into March; here it is refused).
// The modern Muslim calendar is the tabular one: months of 30 and 29 days in turn, the last of 30
// in an abundant year.
bool jour_existe(const SaisieCorrespondances& s, const std::array<std::string, 3>& champs, long long calendrier)
{
    const auto jour = lire_entier(champs[0], -32768, 32767);
    const auto mois = lire_entier(champs[1], -32768, 32767);
    const auto annee = lire_entier(champs[2], -32768, 32767);
    if (calendrier == calendrier_musulman_moderne) {
        const bool abondante = annee_abondante(static_cast<std::int16_t>(*annee));
        const long long longueur = *mois % 2 == 1 || (*mois == 12 && abondante) ? 30 : 29;
        return *mois >= 1 && *mois <= 12 && *jour >= 1 && *jour <= longueur;
    }
    const DateCalendrier d = date_calendrier(static_cast<int>(calendrier), s.jour_julien).value_or(DateCalendrier{});
    return *jour == d.jour && *mois == d.mois && *annee == d.annee;
}

// The options of "correspondances".
struct OptionsCorrespondances {
    std::optional<ValeurPlage> jj, date;
    std::optional<std::string> calendrier;
    bool csv = false;
};

// Reads the options; nothing after reporting a bad one.
std::optional<OptionsCorrespondances> lit_options(const Arguments& args, std::ostream& erreurs)
{
    OptionsCorrespondances o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--csv" && !o.csv) {
            o.csv = true;
            continue;
        }
        std::optional<ValeurPlage>* plage = a == "--jj" ? &o.jj : a == "--date" ? &o.date : nullptr;
        if (!plage && a != "--calendrier" && a != "--csv") {
            argument_inattendu(erreurs, a);
            return std::nullopt;
        }
        if (plage ? plage->has_value() : a == "--csv" || o.calendrier.has_value()) {
            option_repetee(erreurs, a);
            return std::nullopt;
        }
        if (!valeur_presente(args, i)) {
            valeur_manquante(erreurs, a);
            return std::nullopt;
        }
        if (!plage) {
            o.calendrier = args[++i];
            continue;
        }
        *plage = ValeurPlage{args[++i], std::nullopt};
        if (i + 1 < args.size() && !est_option(args[i + 1]))
            (*plage)->fin = args[++i];
    }
    if (o.jj.has_value() == o.date.has_value()) {
        erreur_argument(erreurs, "Il faut soit --jj JOUR_JULIEN, soit --date J/M/A.");
        return std::nullopt;
    }
    if (o.calendrier && !o.date) {
        erreur_argument(erreurs, "L'option --calendrier ne s'emploie qu'avec --date.");
        return std::nullopt;
    }
    return o;
}

// The first day of a range, converted, and the range's length in days (not checked yet).
struct PlageCorrespondances {
    SaisieCorrespondances premier;
    double jours = 1;
};

// "--jj DEBUT [FIN]"; nothing after reporting a bad value.
std::optional<PlageCorrespondances> plage_jours_juliens(const ValeurPlage& jj, std::ostream& erreurs)
{
    const auto v = lire_reel(jj.debut);
    if (!v) {
        erreur_argument(erreurs, "Jour julien invalide : " + cite(jj.debut) + ".");
        return std::nullopt;
    }
    const auto w = jj.fin ? lire_reel(*jj.fin) : v;
    if (!w) {
        erreur_argument(erreurs, "Jour julien invalide : " + cite(*jj.fin) + ".");
        return std::nullopt;
    }
    PlageCorrespondances p;
    p.jours = std::floor(*w - *v) + 1;
    SaisieCorrespondances& s = p.premier;
    vide_champs_date(s);
    s.jour_julien = *v;
    if (!calcul(s)) {
        erreur_argument(erreurs, std::string(message_hors_limites));
        return std::nullopt;
    }
    // The range's last day must be convertible too (a long range is refused later).
    SaisieCorrespondances fin = s;
    fin.jour_julien = *w;
    if (p.jours <= jours_max_plage && !calcul(fin)) {
        erreur_argument(erreurs, std::string(message_hors_limites));
        return std::nullopt;
    }
    return p;
}

// "--date DEBUT [FIN] [--calendrier N]"; nothing after reporting a bad value.
std::optional<PlageCorrespondances> plage_dates(const ValeurPlage& date, const std::optional<std::string>& calendrier,
                                                std::ostream& erreurs)
{
    const auto n = calendrier ? lire_entier(*calendrier, 1, nombre_calendriers) : std::optional<long long>(12);
    if (!n || *n == calendrier_pataphysique) {
        erreur_argument(erreurs,
                        "Calendrier invalide : " + cite(calendrier.value_or(""))
                            + " (de 1 à 22 ; le 21, pataphysique, ne sert pas de départ).");
        return std::nullopt;
    }
    for (const std::string* d : {&date.debut, date.fin ? &*date.fin : nullptr}) {
        if (d && !lire_champs(*d)) {
            erreur_argument(
                erreurs, "Date invalide : " + cite(*d) + " (J/M/A ou AAAA-MM-JJ, nombres entiers de -32768 à 32767).");
            return std::nullopt;
        }
    }
    PlageCorrespondances p;
    SaisieCorrespondances fin;
    for (auto [saisie, texte] :
         {std::pair{&p.premier, &date.debut}, std::pair{&fin, date.fin ? &*date.fin : nullptr}}) {
        if (!texte)
            continue;
        const auto champs = *lire_champs(*texte);
        if (!saisit_date(*saisie, champs, *n)) {
            erreur_argument(erreurs, std::string(message_hors_limites));
            return std::nullopt;
        }
        if (!jour_existe(*saisie, champs, *n)) {
            erreur_argument(erreurs, "Date invalide : " + cite(*texte) + " (ce jour n'existe pas dans ce calendrier).");
            return std::nullopt;
        }
    }
    if (date.fin)
        p.jours = std::floor(fin.jour_julien - p.premier.jour_julien) + 1;
    return p;
}

// One block a day from `s`, the window's step to the next Julian day between two; or, with `csv`,
// one record per calendar and day.
void ecrit_correspondances(SaisieCorrespondances s, double jours, bool csv, std::ostream& sortie)
{
    if (csv)
        sortie << ligne_csv("date", "texte", "calendrier");
    for (double k = 0; k < jours && sortie; ++k) {
        if (k > 0)
            pas_date(s, 3, 1);
        if (csv) {
            const std::string jour = date_iso(jour_gregorien(s.jour_julien));
            for (int c = 1; c <= nombre_calendriers; ++c)
                sortie << ligne_csv(jour, texte_nu(s.lignes[static_cast<std::size_t>(c - 1)].texte),
                                    legende_calendrier(c));
            continue;
        }
        if (k > 0)
            sortie << '\n';
        for (int c = 1; c <= nombre_calendriers; ++c)
            sortie << legende_calendrier(c) << '\t' << s.lignes[static_cast<std::size_t>(c - 1)].texte << '\n';
        sortie << "Jour julien: " << s.texte_jour_julien << '\n' << "C'est un... " << s.jour_semaine << '\n';
    }
}

int correspondances_cmd(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    const auto options = lit_options(args, erreurs);
    if (!options)
        return 2;
    const auto plage = options->jj ? plage_jours_juliens(*options->jj, erreurs)
                                   : plage_dates(*options->date, options->calendrier, erreurs);
    if (!plage)
        return 2;
    if (!(plage->jours >= 1))
        return erreur_argument(erreurs, "La plage finit avant de commencer.");
    if (plage->jours > jours_max_plage)
        return erreur_argument(erreurs, "Plage trop longue : 10 000 000 jours au plus.");
    ecrit_correspondances(plage->premier, plage->jours, options->csv, sortie);
    return 0;
}

// "--annee-imprimee ANNEE": the printed Pataphysical year of the main window's year ANNEE,
// as if today were in September or later.
int annee_pataphysique_imprimee(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (args.size() > 2)
        return argument_en_trop(erreurs, args[2]);
    const auto annee =
        args.size() == 2 ? lire_entier(args[1], premiere_annee_calendrier, derniere_annee_calendrier) : std::nullopt;
    if (!annee)
        return erreur_argument(erreurs,
                               "Il faut une année de " + texte_annees_calendrier() + " après --annee-imprimee.");
    for (const std::string& l : lignes_calendrier_pataphysique(annee_debut_impression(static_cast<int>(*annee), 9)))
        sortie << l << '\n';
    return 0;
}

int pataphysique(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    if (!args.empty() && args[0] == "--annee-imprimee")
        return annee_pataphysique_imprimee(args, sortie, erreurs);
    if (!nombre_arguments(args, 1, "Il faut une date J/M/A du calendrier grégorien.", erreurs))
        return 2;
    const auto d = lire_date(args[0]);
    if (!d)
        return erreur_date(erreurs, args[0], "J/M/A ou AAAA-MM-JJ, de -9999 à 9999");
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
        {"correspondances",
         "correspondances --jj JOUR_JULIEN [JOUR_JULIEN_FIN] | --date DATE [DATE_FIN] [--calendrier N] [--csv]",
         "Un jour, ou chaque jour d'une plage, dans les 22 calendriers (DATE J/M/A ou AAAA-MM-JJ ; N de 1 à 22, 12 "
         "grégorien par défaut ; --csv : une ligne par calendrier, date ISO, texte, calendrier)",
         correspondances_cmd},
        {"pataphysique", "pataphysique J/M/A|AAAA-MM-JJ | --annee-imprimee ANNEE",
         "Date et fête du calendrier pataphysique d'une date grégorienne", pataphysique},
    };
}

} // namespace orbilune::cli
