// Commands of the year feast list and the month grid.
#include "cli/commandes.h"

#include "kernel/paques.h"
#include "fetes/export_icalendar.h"
#include "fetes/fetes_annee.h"
#include "fetes/grille.h"
#include "fetes/jours_feries.h"
#include "platform/horloge.h"

#include <ostream>

namespace orbilune::cli {

namespace {

// Reads the family options; without any, the families of a first start.
bool lit_familles(const Arguments& args, std::size_t debut, FamillesFetes& f, bool& saints, std::ostream& erreurs)
{
    // Starts with every family off. une becomes true once any argument other than --saints has
    // been seen. With "--saints --jf", f ends up with only jf set. With "--saints" alone or no
    // arguments at all, f falls back to the default FamillesFetes{}.
    FamillesFetes choisies{false, false, false, false, false};
    bool une = false;
    for (std::size_t i = debut; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An unknown argument also sets une, but it makes the function return false before f is
        // written.
        une = une || a != "--saints";
        if (a == "--jf")
            choisies.jf = true;
        else if (a == "--catho")
            choisies.catho = true;
        else if (a == "--ortho")
            choisies.ortho = true;
        else if (a == "--juif")
            choisies.juif = true;
        else if (a == "--islam")
            choisies.islam = true;
        else if (a == "--toutes")
            choisies = {true, true, true, true, true};
        else if (a == "--saints")
            saints = true;
        else {
            argument_inattendu(erreurs, a);
            return false;
        }
    }
    // f is written only once every argument has been read without error, so on failure the
    // caller's families stay as they were.
    f = une ? choisies : FamillesFetes{};
    return true;
}

// The year's feasts of the families, with the Easter and seasons of the year, and the days off
// that only the département keeps.
std::vector<Fete> fetes_de(int annee, const FamillesFetes& f, std::string_view departement = {})
{
    // Easter comes from the computus of the year, and the seasons are computed on the platform's
    // clock offset; both are passed to fetes_annee along with the families and the département
    // code.
    return fetes_annee(annee, affiche_comput(annee, 0).paques, saisons_annee(annee, plateforme::decalage_horloge), f,
                       departement);
}

// What "fetes" and "ics" read: a year or a range of years, the families, a département, and for
// "fetes" --csv.
struct ChoixFetes {
    PlageAnnees plage;
    FamillesFetes familles;
    std::optional<std::string> departement;
    bool csv = false;
};

// Nothing after reporting a bad argument.
std::optional<ChoixFetes> lit_choix_fetes(const Arguments& args, bool csv_permis, std::ostream& erreurs)
{
    // The years come first. Every later argument that is neither --departement nor an allowed
    // --csv is set aside and handed to lit_familles, so unknown options are reported there.
    const auto plage = lit_plage_annees(args, premiere_annee_calendrier, derniere_annee_calendrier, erreurs);
    if (!plage)
        return std::nullopt;
    ChoixFetes c{*plage, {}, {}};
    Arguments familles;
    for (std::size_t i = plage->lus; i < args.size(); ++i) {
        const OptionLieu o = lit_option_departement(args, i, c.departement, erreurs);
        if (o == OptionLieu::invalide)
            return std::nullopt;
        if (o == OptionLieu::lue)
            continue;
        // When CSV is not allowed (ics), "--csv" goes into the family arguments, and lit_familles
        // reports it as unexpected.
        if (csv_permis && args[i] == "--csv") {
            if (c.csv) {
                option_repetee(erreurs, "--csv");
                return std::nullopt;
            }
            c.csv = true;
        } else {
            familles.push_back(args[i]);
        }
    }
    bool saints = false;
    if (!lit_familles(familles, 0, c.familles, saints, erreurs))
        return std::nullopt;
    // lit_familles accepts --saints for the month grid, but the feast lists refuse it, with an
    // unknown-option message.
    if (saints) {
        erreur_argument(erreurs, "Option inconnue : « --saints ».");
        return std::nullopt;
    }
    return c;
}

int fetes(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    const auto c = lit_choix_fetes(args, true, erreurs);
    if (!c)
        return 2;
    // A range means more than one year; it decides whether year headings are written.
    const bool plage = c->plage.derniere > c->plage.premiere;
    if (c->csv)
        sortie << ligne_csv("date", "nom", "famille");
    for (int a = c->plage.premiere; a <= c->plage.derniere && sortie; ++a) {
        const auto fetes = fetes_de(a, c->familles, c->departement.value_or(""));
        if (c->csv) {
            // In CSV every dated feast is its own record, with no year heading.
            for (const auto& f : fetes_datees(a, fetes))
                sortie << ligne_csv(date_iso(f.jour), f.nom, nom_famille(f.famille));
            continue;
        }
        // A range: each year's lines after a line with the year, since the list's lines name none.
        if (plage)
            sortie << "Année " << a << '\n';
        // Feasts that fall on the same day are grouped into one displayed line.
        for (const JourneeFetes& j : regroupe_fetes(fetes))
            sortie << ligne_affichee(a, j) << '\n';
    }
    return 0;
}

// Same arguments as fetes except --csv. It writes one iCalendar document covering the whole range,
// stamped with the current UTC time.
int ics(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    const auto c = lit_choix_fetes(args, false, erreurs);
    if (!c)
        return 2;
    const int premiere = c->plage.premiere, derniere = c->plage.derniere;
    const auto t = plateforme::maintenant_utc();
    // Written a year at a time as it is produced.
    EcritureIcalendar ecriture(sortie, premiere, derniere,
                               horodatage_icalendar(t.annee, t.mois, t.jour, t.heure, t.minute, t.seconde));
    // Production stops early if the output stream fails; termine() still runs afterwards and tells
    // whether any event was written.
    for (int a = premiere; a <= derniere && sortie; ++a)
        ecriture.ajoute(fetes_datees(a, fetes_de(a, c->familles, c->departement.value_or(""))));
    // An iCalendar file holds one event at least.
    if (!ecriture.termine())
        return erreur_argument(erreurs,
                               "Aucune fête "
                                   + (premiere == derniere
                                          ? "en " + std::to_string(premiere)
                                          : "de " + std::to_string(premiere) + " à " + std::to_string(derniere))
                                   + " dans les familles choisies : un calendrier iCalendar ne peut être vide.");
    return 0;
}

// Matches the exact named colours; any other colour is printed as "blanc".
const char* nom_couleur(const Couleur& c)
{
    if (c == jaune)
        return "jaune";
    if (c == vert)
        return "vert";
    if (c == cyan)
        return "cyan";
    if (c == bleu)
        return "bleu";
    if (c == rouge)
        return "rouge";
    return "blanc";
}

// Puts multi-line cell text on one output line. A CRLF pair becomes a single " | ", and a lone CR
// or LF becomes one " | " too: "a\r\nb" gives "a | b", while "a\n\nb" gives "a |  | b".
std::string sur_une_ligne(std::string s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
            continue;
        r += (s[i] == '\n' || s[i] == '\r') ? std::string(" | ") : std::string(1, s[i]);
    }
    return r;
}

// Takes a year and a month, then any mix of the département, --soleil, place options and feast
// families. It builds the month grid, adds the saints or sunrise view if asked, and prints each
// visible cell and then the new moon.
int mois(const Arguments& args, std::ostream& sortie, std::ostream& erreurs)
{
    // Only the minimum count is checked here; extra arguments are read as options below.
    if (args.size() < 2)
        return erreur_argument(erreurs, "Il faut une année et un mois.");
    const auto annee = lire_annee(args[0], erreurs);
    if (!annee)
        return 2;
    const auto m = lire_entier(args[1], 1, 12);
    if (!m)
        return erreur_argument(erreurs, "Mois invalide : " + cite(args[1]) + " (de 1 à 12).");
    // The sunrise view and its place options first; the rest are feast families.
    bool soleil = false;
    LieuSoleil lieu;
    std::optional<std::string> departement;
    Arguments familles;
    // Each argument is tried in turn as --departement, then as --soleil, then as a place option
    // that takes the next argument as its value. Anything left over is kept for lit_familles.
    for (std::size_t i = 2; i < args.size(); ++i) {
        const OptionLieu d = lit_option_departement(args, i, departement, erreurs);
        if (d == OptionLieu::invalide)
            return 2;
        if (d == OptionLieu::lue)
            continue;
        if (args[i] == "--soleil") {
            soleil = true;
            continue;
        }
        // The next argument, or an empty string at the end, is offered as the value, together with
        // whether one exists, so a missing value can be reported.
        const OptionLieu o = lit_option_lieu(args[i], i + 1 < args.size() ? args[i + 1] : std::string(), lieu, erreurs,
                                             i + 1 < args.size());
        if (o == OptionLieu::invalide)
            return 2;
        // A place option that was read also used its value, so that value is skipped.
        if (o == OptionLieu::lue)
            ++i;
        else
            familles.push_back(args[i]);
    }
    FamillesFetes f;
    bool saints = false;
    if (!lit_familles(familles, 0, f, saints, erreurs))
        return 2;
    if (soleil && saints)
        return erreur_argument(erreurs, "Il faut choisir entre --saints et --soleil.");
    // --soleil needs a complete place (lat and lon), and the place options need --soleil. So
    // "--soleil --lat 48" without --lon is refused, and so is "--lat 48" without --soleil.
    if (soleil != lieu.complet() || (!soleil && (lieu.lat || lieu.lon || lieu.decalage)))
        return erreur_argument(erreurs, "--soleil va avec --lat et --lon, et --decalage s'il est donné.");
    const int a = static_cast<int>(*annee);
    const int mo = static_cast<int>(*m);
    const DecalageHorloge horloge = horloge_lieu(lieu);
    const std::string code = departement.value_or("");
    GrilleMois g =
        grille_mois(a, mo, regroupe_fetes(fetes_de(a, f, code)), std::nullopt, horloge, jours_feries(a, code));
    // The saints view and the sunrise view change the grid after it is built; the check above
    // keeps the two from being used together.
    if (saints)
        vue_saints(g, a, mo, std::nullopt);
    if (soleil)
        vue_lever_coucher(g, a, mo, *lieu.lon, *lieu.lat, horloge, std::nullopt);
    // Cells 1 to 37 are printed by their index; cells that are not visible are skipped, which
    // leaves gaps in the numbering.
    for (int i = 1; i <= 37; ++i) {
        const CaseJour& c = g.cases[static_cast<std::size_t>(i)];
        if (!c.visible)
            continue;
        // A moon image number of zero or more is written as "AL(n)"; a negative one leaves the
        // last field empty.
        sortie << i << '\t' << sur_une_ligne(c.texte) << '\t' << nom_couleur(c.couleur) << '\t'
               << (c.lune >= 0 ? "AL(" + std::to_string(c.lune) + ")" : std::string()) << '\n';
    }
    sortie << g.nouvelle_lune << '\n';
    return 0;
}

} // namespace

// The help table: name, usage and description of each command, with its handler.
std::vector<Commande> commandes_mois()
{
    return {
        {"fetes",
         "fetes ANNEE [ANNEE_FIN] [--jf] [--catho] [--ortho] [--juif] [--islam] [--toutes] [--departement CODE] "
         "[--csv]",
         "Fêtes de l'année (ou de chaque année d'une plage), telles que la liste de la fenêtre principale les "
         "montre ; --csv : une ligne par fête, date ISO, nom, famille ; --departement : avec --jf, les jours fériés "
         "propres au département",
         fetes},
        {"ics", "ics ANNEE [ANNEE_FIN] [--jf] [--catho] [--ortho] [--juif] [--islam] [--toutes] [--departement CODE]",
         "Fêtes de l'année (ou d'une plage d'années) au format iCalendar, une journée entière par fête, pour les "
         "agendas ; --departement : avec --jf, les jours fériés propres au département",
         ics},
        {"mois",
         "mois ANNEE MOIS [--saints | --soleil --lat LATITUDE --lon LONGITUDE [--decalage HEURES]] [--jf] [--catho] "
         "[--ortho] [--juif] [--islam] [--toutes] [--departement CODE]",
         "Grille d'un mois : case, texte, couleur (rouge : jour férié), image de la Lune ; puis la nouvelle lune à "
         "l'heure de "
         "l'ordinateur (--soleil : lever et coucher du Soleil, longitude positive à l'ouest, à l'heure de "
         "l'ordinateur jour par jour, ou avec --decalage en heures sur le temps universel : 2, 5.5, +05:30)",
         mois},
    };
}

} // namespace orbilune::cli
