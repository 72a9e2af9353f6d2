#include "calendars/saisie_correspondances.h"

#include "calendars/islam.h"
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

// The date step of Calcul: fields to DC, MC, YC and to `jj` (a field that does not fit leaves its
// value), then the Julian-day field and the weekday.
void etape_date(SaisieCorrespondances& s)
{
    EtatConversion& e = s.etat;
    if (!e.parametres_charges)
        return;
    if (!s.tdate[0].empty()) {
        std::int16_t* cibles[3] = {&e.DC, &e.MC, &e.YC};
        for (std::size_t k = 0; k < 3; ++k) {
            if (const auto v = valeur_texte(s.tdate[k]))
                if (const auto n = entier_16(*v))
                    *cibles[k] = *n;
        }
        date_vers_jour_julien(e);
    }
    s.text1 = texte_decimal(e.jj);
    s.label4 = nom_jour_jj(e.jj);
}

int calendrier_choisi(const SaisieCorrespondances& s)
{
    return entier_16(valeur(s.tag)).value_or(0);
}

} // namespace

void normalise_champs_date(std::array<std::string, 3>& tdate, std::int64_t mois_par_an)
{
    auto& [jour, mois, annee] = tdate;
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

void calcul(SaisieCorrespondances& s)
{
    EtatConversion& e = s.etat;
    e.Choix = static_cast<std::int16_t>(calendrier_choisi(s));
    parametres_calendrier(e);
    if (e.parametres_charges)
        normalise_champs_date(s.tdate, e.p.N);
    etape_date(s);
    s.lignes = correspondances(e, e.jj, calendrier_choisi(s));
    s.label_jj = ": ";
}

void clic_calendrier(SaisieCorrespondances& s, int i)
{
    if (i < 0 || i >= nombre_calendriers)
        return;
    s.selection = i;
    montre_note(s, i + 1);
    const int n = i + 1;
    if (n == calendrier_pataphysique)
        return;
    EtatConversion& e = s.etat;
    e.Choix = static_cast<std::int16_t>(n);
    s.tag = std::to_string(n);
    if (n != calendrier_musulman_moderne) {
        parametres_calendrier(e);
        etape_date(s);
        s.lignes = correspondances(e, e.jj, n);
        s.label_jj = ": ";
        return;
    }
    // The modern Muslim calendar converts the fields through the tabular Islamic arithmetic.
    const auto j = entier_16(valeur(s.tdate[0]));
    const auto m = entier_16(valeur(s.tdate[1]));
    const auto a = entier_16(valeur(s.tdate[2]));
    if (j && m && a)
        e.jj = jour_julien_hegire(*j, *m, *a);
    s.text1 = texte_decimal(e.jj);
    s.label4 = nom_jour_jj(e.jj);
    s.lignes = correspondances(e, e.jj, n);
    s.lignes[calendrier_musulman_moderne - 1].gras = true;
}

void clic_hebreu(SaisieCorrespondances& s)
{
    s.selection = -1;
    montre_note_hebreu(s);
}

void pas_date(SaisieCorrespondances& s, int i, int pas)
{
    if (i >= 0 && i <= 2) {
        ajoute(s.tdate[static_cast<std::size_t>(i)], pas);
    } else if (i == 3) {
        vide_champs_date(s);
        s.etat.jj += pas;
    } else {
        return;
    }
    calcul(s);
}

void change_jour_julien(SaisieCorrespondances& s, std::string_view texte)
{
    s.text1 = std::string(texte);
    if (const auto v = valeur_texte(texte))
        s.etat.jj = *v;
}

void vide_champs_date(SaisieCorrespondances& s)
{
    s.tdate = {"", "", ""};
}

void aujourdhui(SaisieCorrespondances& s, Jma aujourdhui, std::string_view date_hebraique)
{
    s.tdate = {std::to_string(aujourdhui.jour), std::to_string(aujourdhui.mois), std::to_string(aujourdhui.annee)};
    if (s.selection != calendrier_gregorien - 1)
        clic_calendrier(s, calendrier_gregorien - 1);
    calcul(s);
    s.label_jj = ": " + std::string(date_hebraique);
}

void chargement(SaisieCorrespondances& s, Jma aujourdhui, int annee, std::string_view date_hebraique)
{
    s = SaisieCorrespondances{};
    s.tdate = {std::to_string(aujourdhui.jour), std::to_string(aujourdhui.mois), std::to_string(annee)};
    calcul(s);
    montre_note(s, calendrier_gregorien);
    s.texte_note = texte_accueil_calendriers();
    s.label_jj = ": " + std::string(date_hebraique);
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
