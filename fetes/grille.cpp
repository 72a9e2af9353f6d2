#include "fetes/grille.h"

#include "astro/lune.h"
#include "astro/soleil.h"
#include "kernel/paques.h"
#include "kernel/jour_julien.h"
#include "kernel/semaine_iso.h"
#include "fetes/accessibilite.h"
#include "fetes/saints.h"

#include <cmath>

namespace orbilune {

namespace {

// Today's cell, when the month shown is the current one: white background, blue text.
void marque_aujourdhui(GrilleMois& g, int annee, int mois, std::optional<Jma> aujourdhui)
{
    if (aujourdhui && aujourdhui->annee == annee && aujourdhui->mois == mois) {
        const int i = aujourdhui->jour + g.blanc;
        if (i >= 1 && i <= 37) {
            g.cases[static_cast<std::size_t>(i)].fond = blanc;
            g.cases[static_cast<std::size_t>(i)].couleur = bleu;
        }
    }
}

// The spoken name of the cell of day `jour`, when it is shown; `montre` is what the cell shows
// beyond the day's number.
void nomme_jour(GrilleMois& g, int annee, int mois, int jour, std::optional<Jma> aujourdhui, std::string_view montre)
{
    const int i = jour + g.blanc;
    if (jour < 1 || i > 37)
        return;
    auto& c = g.cases[static_cast<std::size_t>(i)];
    if (!c.visible)
        return;
    const bool ce_jour =
        aujourdhui && aujourdhui->annee == annee && aujourdhui->mois == mois && aujourdhui->jour == jour;
    c.nom = nom_jour_grille(jour, mois, annee, ce_jour, c.lune, montre, c.ferie);
}

} // namespace

int cases_avant(int annee, int mois)
{
    const int b = indice_jour(jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), 1.0)) - 2;
    return b < 0 ? b + 7 : b;
}

double nouvelle_lune_moyenne(int annee, int mois)
{
    const double j0 = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), 1.0) - 1;
    const double t = (j0 - 2415020) / 36525;
    const double k = std::floor(12.3685 * (annee + mois / 12.0 - 1900));
    return 2415020.75933 + 29.53058868 * k + 0.0001178 * t * t - 0.000000155 * t * t * t;
}

namespace {

// The day of the month (0 = the last day of the previous month) on which the ring is drawn: the
// mean new moon's, brought into 0..30 by a lunation's 30 days.
int age_lune(int annee, int mois)
{
    const double j0 = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), 1.0) - 1;
    const int age = static_cast<int>(std::floor(nouvelle_lune_moyenne(annee, mois) - j0));
    if (age < 0)
        return age + 30;
    if (age > 30)
        return age - 30;
    return age;
}

} // namespace

std::string ligne_nouvelle_lune(int annee, int mois, const DecalageHorloge& horloge)
{
    return "La Nouvelle Lune a lieu le "
        + texte_date_heure_locale(nouvelle_lune_du_mois(annee, mois, horloge), horloge);
}

std::array<int, 38> indices_lunes(int annee, int mois)
{
    std::array<int, 38> r;
    r.fill(-1);
    const int depart = age_lune(annee, mois) + cases_avant(annee, mois) - 1;
    auto place = [&r](int c, int& n) {
        if (n < 0 || n > 30)
            n = 30;
        if (c >= 0 && c <= 37)
            r[static_cast<std::size_t>(c)] = n;
    };
    int n = 0;
    for (int c = depart; c <= 37; ++c, ++n)
        place(c, n);
    n = 29;
    for (int c = depart; c >= 0; --c, --n)
        place(c, n);
    return r;
}

std::string texte_semaine_grille(int semaine)
{
    return "S" + std::to_string(semaine);
}

std::string nom_semaine_grille(int semaine)
{
    return "semaine " + std::to_string(semaine);
}

GrilleMois grille_mois(int annee, int mois, const std::vector<JourneeFetes>& fetes_regroupees,
                       std::optional<Jma> aujourdhui, const DecalageHorloge& horloge,
                       const std::vector<JourFerie>& feries)
{
    GrilleMois g;
    g.blanc = cases_avant(annee, mois);
    g.cases[0].visible = false;
    for (int d = 1; d <= 37; ++d) {
        const int i = d + g.blanc;
        if (i > 37)
            continue;
        if (date_valide(d, mois, annee))
            g.cases[static_cast<std::size_t>(i)].texte = std::to_string(d);
        else
            g.cases[static_cast<std::size_t>(i)].visible = false;
    }
    for (int i = 1; i <= g.blanc; ++i)
        g.cases[static_cast<std::size_t>(i)].visible = false;
    for (int c = 0; c < 7; ++c)
        g.rang_entete[static_cast<std::size_t>(c)] = c < g.blanc ? 1 : 0;

    for (const JourneeFetes& j : fetes_regroupees) {
        if (j.mois != mois)
            continue;
        const int i = j.jour + g.blanc;
        if (i < 1 || i > 37 || !g.cases[static_cast<std::size_t>(i)].visible)
            continue;
        auto& c = g.cases[static_cast<std::size_t>(i)];
        c.texte = texte_case_fetes(j);
        c.info_bulle = c.texte;
        c.couleur = jaune;
    }
    for (const JourFerie& f : feries) {
        const int i = f.date.jour + g.blanc;
        if (f.date.mois != mois || i > 37 || !g.cases[static_cast<std::size_t>(i)].visible)
            continue;
        g.cases[static_cast<std::size_t>(i)].ferie = true;
        g.cases[static_cast<std::size_t>(i)].couleur = rouge;
    }
    // Each row's week, from its first day of the month.
    for (int d = 1; d <= 31 && d + g.blanc <= 37; ++d)
        if (const auto s = semaine_iso({d, mois, annee});
            s && g.semaines[static_cast<std::size_t>(rang_case(d + g.blanc))] == 0)
            g.semaines[static_cast<std::size_t>(rang_case(d + g.blanc))] = s->numero;
    g.nouvelle_lune = ligne_nouvelle_lune(annee, mois, horloge);
    const auto lunes = indices_lunes(annee, mois);
    for (std::size_t i = 0; i < g.cases.size(); ++i)
        g.cases[i].lune = lunes[i];
    for (int d = 1; d <= 31; ++d) {
        const int i = d + g.blanc;
        if (i <= 37)
            nomme_jour(g, annee, mois, d, aujourdhui, g.cases[static_cast<std::size_t>(i)].info_bulle);
    }
    if (annee == 1582)
        g.libelle_calendrier = libelle_calendrier(annee, mois - 1);
    marque_aujourdhui(g, annee, mois, aujourdhui);
    return g;
}

void vue_saints(GrilleMois& g, int annee, int mois, std::optional<Jma> aujourdhui)
{
    for (int i = 1; i <= 37; ++i) {
        auto& c = g.cases[static_cast<std::size_t>(i)];
        c.fond = noir;
        c.couleur = vert;
        const int jour = i - g.blanc;
        if (jour > 0 && jour <= 31) {
            c.texte = std::to_string(jour) + " " + saint_du_jour(jour, mois);
            nomme_jour(g, annee, mois, jour, aujourdhui, saint_du_jour(jour, mois));
        }
    }
    marque_aujourdhui(g, annee, mois, aujourdhui);
}

void vue_lever_coucher(GrilleMois& g, int annee, int mois, double longitude, double latitude,
                       const DecalageHorloge& horloge, std::optional<Jma> aujourdhui)
{
    for (int i = 1; i <= 37; ++i) {
        auto& c = g.cases[static_cast<std::size_t>(i)];
        c.fond = noir;
        c.couleur = cyan;
        const int jour = i - g.blanc;
        if (jour > 0) {
            const std::string soleil =
                lever_coucher_soleil(static_cast<std::int16_t>(jour), static_cast<std::int16_t>(mois), longitude,
                                     latitude, decalage_du_jour(horloge, annee, mois, jour));
            c.texte = "(" + std::to_string(jour) + ")" + soleil;
            nomme_jour(g, annee, mois, jour, aujourdhui, soleil);
        }
    }
    marque_aujourdhui(g, annee, mois, aujourdhui);
}

} // namespace orbilune
