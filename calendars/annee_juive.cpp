#include "calendars/annee_juive.h"

#include "kernel/jour_julien.h"

#include <cmath>

namespace orbilune {

namespace {

const std::array<std::string_view, 14> noms_mois_juifs = {"",       "Tishri", "Heshvan", "Kislev", "Tevet",
                                                          "Shevat", "Adar",   "Veadar",  "Nisan",  "Iyar",
                                                          "Sivan",  "Tammuz", "Av",      "Elul"};

constexpr int colonne_de_case(int i)
{
    return (i - 1) / 30 + 1;
}

// Hides the slots of the days the year's months lack. Tevet, Iyar, Tammuz and Elul always have
// 29 days; Adar, Heshvan and Kislev follow the year's length; Veadar exists in embolismic years.
void dispose_mois(AnneeJuive& a)
{
    const int longueur = a.donnees.longueur;
    auto cache = [&](int de, int a_case) {
        for (int i = de; i <= a_case; ++i)
            a.cases[static_cast<std::size_t>(i)].visible = false;
    };
    for (int i = 1; i <= nombre_cases_juives; ++i)
        a.cases[static_cast<std::size_t>(i)].visible = true;
    for (int i : {120, 210, 270, 330})
        cache(i, i);
    a.veadar = longueur > 360;
    a.couleur_veadar = a.veadar ? noir : gris_veadar;
    if (!a.veadar)
        cache(180, 210);
    if (longueur == 353 || longueur == 354 || longueur == 383 || longueur == 384)
        cache(60, 60); // Heshvan of 29 days
    if (longueur == 353 || longueur == 383)
        cache(90, 90); // Kislev of 29 days
    for (int i = 1; i <= nombre_cases_juives; ++i)
        a.longueurs_mois[static_cast<std::size_t>(colonne_de_case(i))] += a.cases[static_cast<std::size_t>(i)].visible;
}

// The day n days after 1 Tishri, as a civil date and as the slot writes it. Before the reform the
// days are counted in Julian days and written as Julian dates: the Julian 29 February of 100,
// 200, 300, 500... has its slot (its civil date, which no Gregorian year holds, is 1 March's),
// and 4 October 1582 is followed by 15 October.
struct JourCase {
    DateCivile date;
    std::string texte;
};
JourCase jour_case(DateCivile rosh_hashana, int n)
{
    static const DateCivile reforme = date_civile(15, 10, 1582);
    if (rosh_hashana >= reforme)
        return {rosh_hashana + n, format_date(rosh_hashana + n, "dd/mm/yy")};
    // The slot writes the Julian date itself, 29 February of 100, 200, 300, 500... included.
    const Jma j = jour_propre_apres(rosh_hashana, n);
    return {date_civile(j.jour, j.mois, j.annee), format_date(j, "dd/mm/yy")};
}

// Numbers the visible slots from 1 Tishri, gives each its day and finds today.
void date_cases(AnneeJuive& a, DateCivile aujourdhui)
{
    int n = 0;
    for (int i = 1; i <= nombre_cases_juives; ++i) {
        CaseJuive& c = a.cases[static_cast<std::size_t>(i)];
        if (!c.visible)
            continue;
        c.numero = n + 1;
        JourCase j = jour_case(a.donnees.rosh_hashana, n);
        c.date = j.date;
        c.texte = std::move(j.texte);
        if (c.date == std::floor(aujourdhui)) {
            c.aujourdhui = true;
            a.case_aujourdhui = i;
            a.date_du_jour = std::to_string(c.jour) + " " + std::string(nom_mois_juif(colonne_de_case(i)));
        }
        ++n;
    }
}

// The feasts of the year before, the year and the year after, each written in place of its day
// when that day is in the year shown; the first feast of a day keeps it.
void place_fetes(AnneeJuive& a)
{
    std::vector<CaseJuive*> par_numero;
    for (CaseJuive& c : a.cases)
        if (c.visible)
            par_numero.push_back(&c);
    // A feast's slot is its distance in days from 1 Tishri, each day read in its own calendar.
    const double debut = jour_julien_propre(a.donnees.rosh_hashana);
    a.cases[225].couleur_jour = bleu; // 15 Nisan
    if (a.annee_gregorienne >= premiere_annee_fetes_juives) {
        for (int y = a.annee_gregorienne - 1; y <= a.annee_gregorienne + 1; ++y) {
            for (const FeteJuive& f : fetes_juives(static_cast<std::int16_t>(y))) {
                const std::string ligne = ligne_fete_juive(f);
                a.fetes.push_back(ligne);
                const auto n = static_cast<long long>(std::llround(jour_julien_propre(f.date) - debut));
                if (n < 0 || n >= static_cast<long long>(par_numero.size()))
                    continue;
                CaseJuive& c = *par_numero[static_cast<std::size_t>(n)];
                if (!c.infobulle.empty())
                    continue;
                c.texte = ligne.substr(9);
                c.infobulle = c.texte;
                c.couleur_date = bleu;
            }
        }
    }
    a.cases[100].couleur_date = bleu; // 10 Tevet
}

} // namespace

std::string_view nom_mois_juif(int colonne)
{
    return noms_mois_juifs[static_cast<std::size_t>(colonne >= 1 && colonne <= 13 ? colonne : 0)];
}

std::optional<AnneeJuive> annee_juive(std::int16_t annee_gregorienne, DateCivile aujourdhui)
{
    const auto donnees = donnees_annee_juive(annee_gregorienne);
    if (!donnees)
        return std::nullopt;
    AnneeJuive a;
    a.annee_gregorienne = annee_gregorienne;
    a.donnees = *donnees;
    a.texte_pessah_precedente = donnees->pessah_precedente;
    a.texte_pessah = donnees->pessah;
    a.texte_rosh_hashana = format_date(donnees->rosh_hashana, "dd/mm/yyyy");
    a.texte_rosh_hashana_suivante = format_date(donnees->rosh_hashana_suivante, "dd/mm/yyyy");
    a.jour_pessah = format_date(donnees->jour_pessah, "dddd dd mmmm yyyy");
    a.annees = std::to_string(jma(donnees->rosh_hashana).annee) + " - "
        + std::to_string(jma(donnees->rosh_hashana_suivante).annee);
    for (int i = 1; i <= nombre_cases_juives; ++i)
        a.cases[static_cast<std::size_t>(i)].jour = i % 30 == 0 ? 30 : i % 30;
    dispose_mois(a);
    date_cases(a, aujourdhui);
    place_fetes(a);
    return a;
}

std::int16_t annee_gregorienne_ouverture(DateCivile aujourdhui)
{
    const auto y = static_cast<std::int16_t>(jma(aujourdhui).annee);
    const auto d = donnees_annee_juive(y);
    if (d && std::floor(aujourdhui) >= d->rosh_hashana_suivante)
        return static_cast<std::int16_t>(y + 1);
    return y;
}

std::string date_juive_du_jour(DateCivile aujourdhui)
{
    const auto a = annee_juive(annee_gregorienne_ouverture(aujourdhui), aujourdhui);
    return a ? a->date_du_jour : std::string();
}

} // namespace orbilune
