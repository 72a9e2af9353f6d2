/*
 * Builds the Islamic year grid. First every slot gets its day number and whether it is visible.
 * The visible slots are then numbered in order and dated from the Gregorian date of 1 Mouharram,
 * and each feast's name replaces the date text of its day. annee_musulmane_ouverture calls
 * annee_musulmane on neighbouring years to find the one that holds today.
 */
#include "calendars/annee_musulmane.h"

#include "calendars/islam.h"

#include <cmath>

namespace orbilune {

AnneeMusulmane annee_musulmane(std::int16_t annee, DateCivile aujourdhui)
{
    AnneeMusulmane a;
    a.annee = annee;
    const bool abondante = annee_abondante(annee);
    for (int i = 1; i <= nombre_cases_musulmanes; ++i) {
        CaseMusulmane& c = a.cases[static_cast<std::size_t>(i)];
        c.jour = i % 30 == 0 ? 30 : i % 30;
        // Slots 60, 120, .., 300 are always hidden, and 360 is hidden in a common year. That
        // leaves 354 visible slots in a common year and 355 in an abundant one.
        c.visible = i % 60 != 0 || (i == 360 && abondante);
    }
    // A negative year returns with its slots laid out but with no type, years, dates or feasts.
    if (annee < 0)
        return a;
    a.type = std::string(type_annee_musulmane(annee));
    a.annees = annees_chretiennes_musulmanes(annee);

    const auto debut = hegire_vers_gregorien(1, 1, annee).civile;
    std::vector<CaseMusulmane*> par_numero;
    for (int i = 1; i <= nombre_cases_musulmanes; ++i) {
        CaseMusulmane& c = a.cases[static_cast<std::size_t>(i)];
        if (!c.visible)
            continue;
        const int n = static_cast<int>(par_numero.size());
        c.numero = n + 1;
        par_numero.push_back(&c);
        if (!debut)
            continue; // no date can be formed this year
        // The n-th visible slot, counted from 0, is 1 Mouharram plus n days.
        const DateCivile d = *debut + n;
        c.texte = format_date(d, "dd/mm/yy");
        if (d == std::floor(aujourdhui)) {
            c.aujourdhui = true;
            a.case_aujourdhui = i;
            a.date_du_jour = std::to_string(c.jour) + " " + std::string(nom_mois_musulman((i - 1) / 30 + 1));
        }
    }
    // Each feast is written in place of its day; the first feast of a day keeps it.
    a.fetes = lignes_fetes_musulmanes(annee);
    const auto fetes = fetes_musulmanes_datees(annee);
    for (std::size_t k = 0; k < fetes.size() && debut; ++k) {
        if (!fetes[k].civile)
            continue;
        // The feast's distance in days from 1 Mouharram is its index into par_numero; feasts
        // outside the year are skipped. a.fetes[k] is read at the same index k.
        const auto n = static_cast<long long>(std::llround(*fetes[k].civile - *debut));
        if (n < 0 || n >= static_cast<long long>(par_numero.size()))
            continue;
        CaseMusulmane& c = *par_numero[static_cast<std::size_t>(n)];
        if (!c.infobulle.empty())
            continue;
        // substr(9) drops the nine-character "dd/mm/yy>" prefix of the feast line.
        c.texte = a.fetes[k].substr(9);
        c.infobulle = c.texte;
        c.couleur_date = bleu;
    }
    return a;
}

std::int16_t annee_musulmane_ouverture(DateCivile aujourdhui)
{
    const Jma t = jma(aujourdhui);
    const int h = annee_hegire(static_cast<std::int16_t>(t.jour), static_cast<std::int16_t>(t.mois),
                               static_cast<std::int16_t>(t.annee));
    // Each try rebuilds a whole year. The range check stops H − 2 or H + 1 from wrapping in the
    // int16 cast.
    for (int essai : {h, h - 1, h + 1, h - 2})
        if (essai >= INT16_MIN && essai <= INT16_MAX
            && annee_musulmane(static_cast<std::int16_t>(essai), aujourdhui).case_aujourdhui)
            return static_cast<std::int16_t>(essai);
    return static_cast<std::int16_t>(h);
}

} // namespace orbilune
