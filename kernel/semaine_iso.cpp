#include "kernel/semaine_iso.h"

#include "kernel/jour_julien.h"

namespace orbilune {

std::optional<SemaineIso> semaine_iso(const Jma& jour)
{
    if (jour.annee < premiere_annee_semaines || jour.annee > 9999 || !date_valide(jour.jour, jour.mois, jour.annee))
        return std::nullopt;
    // The week's Thursday lies in the week-numbering year; the count of Thursdays from that
    // year's 1 January gives the week.
    const DateCivile d = date_civile(jour.jour, jour.mois, jour.annee);
    const DateCivile lundi = d - (jour_semaine_civil(d, 2) - 1);
    const DateCivile jeudi = lundi + 3;
    const int annee = jma(jeudi).annee;
    const int numero = static_cast<int>((jeudi - date_civile(1, 1, annee)) / 7) + 1;
    return SemaineIso{annee, numero, jma(lundi), jma(lundi + 6)};
}

namespace {

// "lundi 14 avril", with "1er" for the first of a month.
std::string jour_et_mois(const std::string& nom_jour, const Jma& d)
{
    return nom_jour + " " + (d.jour == 1 ? std::string("1er") : std::to_string(d.jour)) + " "
        + nom_mois_minuscule(d.mois);
}

} // namespace

std::string texte_semaine(const SemaineIso& s)
{
    std::string t = "Semaine " + std::to_string(s.numero) + " de " + std::to_string(s.annee) + ", du "
        + jour_et_mois(nom_jour_minuscule(2), s.lundi);
    if (s.lundi.annee != s.dimanche.annee)
        t += " " + std::to_string(s.lundi.annee);
    return t + " au " + jour_et_mois(nom_jour_minuscule(1), s.dimanche) + " " + std::to_string(s.dimanche.annee) + ".";
}

} // namespace orbilune
