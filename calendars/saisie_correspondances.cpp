#include "calendars/saisie_correspondances.h"

#include "calendars/annee_juive.h"
#include "calendars/islam.h"
#include "kernel/jour_julien.h"
#include "kernel/nombres.h"

namespace orbilune {

namespace {

double valeur(const std::string& champ)
{
    return valeur_texte(champ).value_or(0);
}

void ajoute(std::string& champ, double n)
{
    champ = texte_decimal(valeur(champ) + n);
}

int calendrier_choisi(const SaisieCorrespondances& s)
{
    return entier_16(valeur(s.numero_calendrier)).value_or(0);
}

// The three date fields rounded to 16-bit integers (a field without a number reads as 0);
// nothing when one of them does not fit.
std::optional<std::array<std::int16_t, 3>> champs_16(const std::array<std::string, 3>& champs)
{
    std::array<std::int16_t, 3> r{};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto v = valeur_texte(champs[k]);
        const auto n = v ? entier_16(*v) : std::nullopt;
        if (!n)
            return std::nullopt;
        r[k] = *n;
    }
    return r;
}

// The date step of Calcul: the fields, read as a date of `calendrier`, to the Julian day, then the
// Julian-day field and the weekday. False, and the day left unconverted, when a field or the day is
// outside the limits.
bool etape_date(SaisieCorrespondances& s, int calendrier)
{
    if (!s.champs_date[0].empty()) {
        const auto champs = champs_16(s.champs_date);
        if (!champs)
            return false;
        const auto jj = jour_julien_de_date(calendrier, {(*champs)[0], (*champs)[1], (*champs)[2]});
        if (jj)
            s.jour_julien = *jj;
    }
    if (!jour_dans_les_limites(s.jour_julien))
        return false;
    s.texte_jour_julien = texte_decimal(s.jour_julien);
    s.jour_semaine = nom_jour_jj(s.jour_julien);
    return true;
}

// Every line for the day converted, `calendrier`'s in bold, the Hebrew line too; the Hebrew date
// is left out (": " alone) only for a day no Hebrew year of the calendar holds.
void remplit_lignes(SaisieCorrespondances& s, int calendrier)
{
    s.lignes = correspondances(s.jour_julien, calendrier);
    const auto jour = date_civile_de_jour_julien(s.jour_julien);
    s.ligne_hebreu = ": " + (jour ? date_juive_du_jour(*jour) : std::string());
}

// Converts the day in `calendrier` and fills every line.
bool convertit(SaisieCorrespondances& s, int calendrier)
{
    if (!etape_date(s, calendrier))
        return false;
    remplit_lignes(s, calendrier);
    return true;
}

// Runs an event on a copy of the saisie and keeps the copy only when its day could be converted.
template <typename Evenement> bool dans_les_limites(SaisieCorrespondances& s, Evenement&& evenement)
{
    SaisieCorrespondances copie = s;
    if (!evenement(copie))
        return false;
    s = std::move(copie);
    return true;
}

bool calcul_copie(SaisieCorrespondances& s)
{
    // A typed field that does not fit is refused before it is carried into the next one.
    if (!s.champs_date[0].empty() && !champs_16(s.champs_date))
        return false;
    const int calendrier = calendrier_choisi(s);
    if (const auto ligne = parametres_calendrier(calendrier))
        normalise_champs_date(s.champs_date, ligne->N);
    return convertit(s, calendrier);
}

} // namespace

void normalise_champs_date(std::array<std::string, 3>& champs, std::int64_t mois_par_an)
{
    auto& [jour, mois, annee] = champs;
    if (jour.empty() || mois.empty() || annee.empty())
        return;
    if (valeur(jour) > 31) {
        ajoute(mois, 1);
        jour = "1";
    }
    if (valeur(mois) > static_cast<double>(mois_par_an)) {
        ajoute(annee, 1);
        mois = "1";
    }
    if (valeur(jour) < 1) {
        ajoute(mois, -1);
        jour = "31";
    }
    if (valeur(mois) < 1) {
        ajoute(annee, -1);
        mois = std::to_string(mois_par_an);
    }
}

bool calcul(SaisieCorrespondances& s)
{
    return dans_les_limites(s, calcul_copie);
}

bool clic_calendrier(SaisieCorrespondances& s, int i)
{
    if (i < 0 || i >= nombre_calendriers)
        return true;
    return dans_les_limites(s, [i](SaisieCorrespondances& c) {
        c.selection = i;
        montre_note(c, i + 1);
        const int n = i + 1;
        if (n == calendrier_pataphysique)
            return true;
        c.numero_calendrier = std::to_string(n);
        if (n != calendrier_musulman_moderne)
            return convertit(c, n);
        // The modern Muslim calendar converts the fields through the tabular Islamic arithmetic.
        const auto champs = champs_16(c.champs_date);
        if (!champs)
            return false;
        c.jour_julien = jour_julien_hegire((*champs)[0], (*champs)[1], (*champs)[2]);
        if (!jour_dans_les_limites(c.jour_julien))
            return false;
        c.texte_jour_julien = texte_decimal(c.jour_julien);
        c.jour_semaine = nom_jour_jj(c.jour_julien);
        remplit_lignes(c, n);
        c.lignes[calendrier_musulman_moderne - 1].gras = true;
        return true;
    });
}

void clic_hebreu(SaisieCorrespondances& s)
{
    s.selection = -1;
    montre_note_hebreu(s);
}

bool pas_date(SaisieCorrespondances& s, int i, int pas)
{
    if (i < 0 || i > 3)
        return true;
    return dans_les_limites(s, [i, pas](SaisieCorrespondances& c) {
        if (i <= 2) {
            ajoute(c.champs_date[static_cast<std::size_t>(i)], pas);
        } else {
            vide_champs_date(c);
            c.jour_julien += pas;
        }
        return calcul_copie(c);
    });
}

void change_jour_julien(SaisieCorrespondances& s, std::string_view texte)
{
    s.texte_jour_julien = std::string(texte);
    if (const auto v = valeur_texte(texte))
        s.jour_julien = *v;
}

void vide_champs_date(SaisieCorrespondances& s)
{
    s.champs_date = {"", "", ""};
}

void aujourdhui(SaisieCorrespondances& s, Jma aujourdhui)
{
    s.champs_date = {std::to_string(aujourdhui.jour), std::to_string(aujourdhui.mois),
                     std::to_string(aujourdhui.annee)};
    if (s.selection != calendrier_gregorien - 1)
        clic_calendrier(s, calendrier_gregorien - 1);
    calcul(s);
}

void chargement(SaisieCorrespondances& s, Jma aujourdhui, int annee)
{
    s = SaisieCorrespondances{};
    s.champs_date = {std::to_string(aujourdhui.jour), std::to_string(aujourdhui.mois), std::to_string(annee)};
    calcul(s);
    montre_note(s, calendrier_gregorien);
    s.texte_note = texte_accueil_calendriers();
}

void montre_note(SaisieCorrespondances& s, int n)
{
    const NoteCalendrier note = notes_calendrier(n);
    s.titre_note = note.titre;
    s.texte_note = note.texte;
}

void montre_note_hebreu(SaisieCorrespondances& s)
{
    const NoteCalendrier note = notes_hebreu();
    s.titre_note = note.titre;
    s.texte_note = note.texte;
}

} // namespace orbilune
