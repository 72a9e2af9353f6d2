/*
 * Computes the Russian Orthodox Easter from paques_julienne and moves it to the Gregorian calendar
 * by the century gap between the two. The fifteen movable feasts are placed from it, in either
 * calendar, and then formatted for the window's lists and side-by-side columns. The window's texts
 * set this Easter beside the Catholic one from date_comput. paques_orthodoxe feeds every other
 * function, and any year it leaves without a Gregorian date gives no feasts.
 */
#include "fetes/orthodoxe.h"

#include "kernel/entiers.h"
#include "kernel/paques.h"
#include "kernel/jour_julien.h"
#include "kernel/textes.h"

#include <cmath>

namespace orbilune {

const std::array<FeteMobileOrthodoxe, 15> fetes_mobiles_orthodoxes = {{
    {-70, " Livre du Carême - Triode "},
    {-57, " Commémoration des défunts "},
    {-56, " Dimanche sans viande "},
    {-50, " Saints abstinents "},
    {-48, " Début du Carême "},
    {-43, " St Théodore "},
    {-7, " Rameaux "},
    {0, " Pâques "},
    {1, " Semaine pascale "},
    {39, " Ascension "},
    {48, " Défunts "},
    {49, " Pentecôte "},
    {50, " Lundi de Pentecôte "},
    {56, " Tous les Saints "},
    {63, " Tous les Saints russes "},
}};

namespace {

// Midnight Julian day of a date, Julian calendar before the reform.
double jour_julien_date(int annee, int mois, int jour)
{
    return jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), jour);
}

} // namespace

// The Gregorian date is the Julian one moved on by the days between the calendars, which grow by
// one a century three centuries in four (21 days from 3000, 28 by 4000).
PaquesOrthodoxe paques_orthodoxe(int annee)
{
    PaquesOrthodoxe p;
    const DatePaques julienne = paques_julienne(annee);
    p.julienne = Jma{julienne.jour, julienne.mois, annee};
    // Too early: gregorienne stays empty and jour_julien stays 0, which callers test before using
    // them.
    if (annee < premiere_annee_paques)
        return p;

    // The gap is siecle - floor(siecle/4) - 2; for 2000 that is 20 - 5 - 2 = 13, so Julian 17
    // April becomes Gregorian 30 April. For 1582 it is 15 - 3 - 2 = 10.
    const std::int64_t siecle = div_floor(annee, 100);
    const DateCivile gregorienne =
        date_civile(julienne.jour, julienne.mois, annee) + static_cast<int>(siecle - div_floor(siecle, 4) - 2);
    p.gregorienne = gregorienne;
    const Jma g = jma(gregorienne);
    // jour_julien_date reads pre-reform dates as Julian, so the Gregorian day and month are passed
    // only after 1582. The + 0.5 moves midnight to noon.
    p.jour_julien = annee > 1582 ? jour_julien_date(annee, g.mois, g.jour) + 0.5
                                 : jour_julien_date(annee, julienne.mois, julienne.jour) + 0.5;
    return p;
}

// The Julian list counts in the Julian calendar, which the Orthodox Church keeps after the reform
// too (its 29 February of 1700, 1800, 1900... counted).
std::vector<FeteOrthodoxe> fetes_orthodoxes(int annee, Calendrier calendrier)
{
    std::vector<FeteOrthodoxe> r;
    const PaquesOrthodoxe p = paques_orthodoxe(annee);
    if (!p.gregorienne)
        return r;
    for (const auto& f : fetes_mobiles_orthodoxes) {
        // The Julian list steps through Julian months, keeping their 29 February. For 2000, Début
        // du Carême (-48) is Julian 29 February and Gregorian 13 March.
        r.push_back({sans_espaces(f.nom),
                     calendrier == Calendrier::julien ? jours_apres_calendrier_julien(p.julienne, f.jours)
                                                      : jma(*p.gregorienne + f.jours)});
    }
    return r;
}

std::vector<JourFeteOrthodoxe> jours_fetes_orthodoxes(int annee, Calendrier calendrier)
{
    // fetes_orthodoxes gives the mobile feasts in their table's order, or none.
    const std::vector<FeteOrthodoxe> fetes = fetes_orthodoxes(annee, calendrier);
    std::vector<JourFeteOrthodoxe> r;
    for (std::size_t k = 0; k < fetes.size(); ++k) {
        const Jma& d = fetes[k].date;
        // The name comes from the table by the same index, so it keeps its spaces, which the
        // trimmed name of fetes_orthodoxes has lost.
        const std::string_view nom = fetes_mobiles_orthodoxes[k].nom;
        // A Julian date takes its weekday from its Julian-calendar day number; only its day, month
        // and year go through format_date.
        if (calendrier == Calendrier::julien)
            r.push_back({nom,
                         nom_jour(jour_julien_calendrier_julien(static_cast<std::int16_t>(d.annee),
                                                                static_cast<std::int16_t>(d.mois), d.jour))
                             + " " + format_date(d, "dd mmmm yyyy")});
        else
            r.push_back({nom, format_date(date_civile(d.jour, d.mois, d.annee), "dddd dd mmmm yyyy")});
    }
    return r;
}

std::string ligne_fete_orthodoxe(const JourFeteOrthodoxe& fete)
{
    return "  " + std::string(fete.nom) + "..." + fete.date;
}

std::vector<std::string> lignes_fetes_orthodoxes(int annee, Calendrier calendrier)
{
    std::vector<std::string> r;
    for (const JourFeteOrthodoxe& f : jours_fetes_orthodoxes(annee, calendrier))
        r.push_back(ligne_fete_orthodoxe(f));
    return r;
}

ColonnesFetes colonnes_fetes(const std::vector<JourFeteOrthodoxe>& fetes)
{
    ColonnesFetes c;
    for (const JourFeteOrthodoxe& f : fetes) {
        // Each feast adds one line to both strings, so row k of the names faces row k of the
        // dates.
        c.noms += "\n  " + std::string(f.nom);
        c.dates += "\n " + f.date;
    }
    return c;
}

AffichageOrthodoxe affichage_orthodoxe(int annee)
{
    AffichageOrthodoxe a;
    const PaquesOrthodoxe p = paques_orthodoxe(annee);
    // Before premiere_annee_paques, paques_gregorienne is left empty.
    if (annee < premiere_annee_paques) {
        a.statut_julien = "La date n'est pas définie...";
        a.paques_julienne = " Voir le Saint-Siège à Rome...";
    } else {
        a.statut_julien = annee > 1917 ? " abandonné depuis le 31 janvier 1918" : "en usage en Russie";
        a.paques_julienne = nom_jour(p.jour_julien - 0.5) + " " + format_date(p.julienne, "dd mmmm yyyy");
        a.paques_gregorienne = format_date(*p.gregorienne, "dddd dd mmmm yyyy");
    }
    if (annee <= 1582)
        a.statut_gregorien = "n'existe qu'à partir du 15 octobre 1582";
    else if (annee <= 1917)
        a.statut_gregorien = "adopté en France depuis le 15 octobre 1582";
    else
        a.statut_gregorien = "en usage depuis le jeudi 14 février 1918";

    // The Catholic Easter: Julian up to 1582 included, unknowable before Nicaea.
    const auto catho = date_comput(annee);
    // No Catholic Easter: calendrier_paques stays julien and ecart_jours stays empty.
    if (!catho) {
        a.calendrier_catholique = "Calendrier julien";
        a.paques_catholique = "Impossible à connaitre";
        return a;
    }
    a.calendrier_paques = catho->calendrier;
    a.calendrier_catholique = catho->calendrier == Calendrier::gregorien ? "Calendrier grégorien" : "Calendrier julien";
    const double jd = jour_julien_date(annee, catho->mois, catho->jour);
    a.paques_catholique =
        nom_jour(jd) + " " + format_date(date_civile(catho->jour, catho->mois, annee), "dd mmmm yyyy");
    // Both operands are noon values. For 2000, Catholic 23 April and Orthodox 30 April give "7".
    a.ecart_jours = std::to_string(std::llround(std::fabs(jd + 0.5 - p.jour_julien)));
    return a;
}

std::string ligne_aujourdhui_orthodoxe(DateCivile aujourdhui)
{
    const Jma j = jma(aujourdhui);
    // The midnight value ends in .5, so adding 0.5 gives the whole day number that llround prints.
    const double jd = jour_julien_date(j.annee, j.mois, j.jour) + 0.5;
    return "Nous sommes le " + format_date(aujourdhui, "dddd dd mmmm yyyy")
        + ", le jour julien (référence astronomique universelle) est le : " + std::to_string(std::llround(jd));
}

} // namespace orbilune
