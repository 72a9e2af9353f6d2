/*
 * Chooses the Easter computus for a year, Julian up to the last Julian Easter year and Gregorian
 * after it, and builds the text a window shows. affiche_comput builds Easter's civil date from its
 * day and month numbers, with no check, and takes the weekday from the Julian Day.
 */
#include "kernel/paques.h"

#include "kernel/jour_julien.h"

namespace orbilune {

namespace {

DatePaques depuis_indice(int indice, Calendrier calendrier)
{
    // The index counts from 1 March: 31 is 31 March, 32 is 1 April.
    return indice <= 31 ? DatePaques{indice, 3, calendrier} : DatePaques{indice - 31, 4, calendrier};
}

} // namespace

DatePaques paques_julienne(int annee)
{
    return depuis_indice(indice_paques_julienne(annee), Calendrier::julien);
}

std::optional<DatePaques> date_comput(int annee)
{
    if (annee > derniere_annee_paques_julienne)
        return depuis_indice(indice_paques_gregorienne(annee), Calendrier::gregorien);
    if (annee >= premiere_annee_paques)
        return paques_julienne(annee);
    return std::nullopt;
}

std::string libelle_calendrier(int annee, int index_mois)
{
    if (annee > 1582 || (annee == 1582 && index_mois > 9))
        return "Calendrier Grégorien";
    return "Calendrier Julien";
}

AffichageComput affiche_comput(int annee, int index_mois)
{
    AffichageComput r;
    r.calendrier = libelle_calendrier(annee, index_mois);
    const auto p = date_comput(annee);
    if (!p) {
        r.texte = "Pâques: Impossible à connaitre";
        return r;
    }
    const DateCivile paques = date_civile(p->jour, p->mois, annee);
    r.paques = paques;
    // The weekday comes from the Julian Day of the calendar in force; the civil date's weekday
    // follows the Gregorian count, even for a Julian Easter.
    const double jd = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(p->mois), p->jour);
    r.texte = "Pâques: " + nom_jour(jd) + " " + format_date(paques, "dd mmmm");
    return r;
}

} // namespace orbilune
