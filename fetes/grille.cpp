#include "fetes/grille.h"

#include "astro/lune.h"
#include "astro/soleil.h"
#include "kernel/paques.h"
#include "kernel/jour_julien.h"
#include "kernel/reforme.h"
#include "kernel/semaine_iso.h"
#include "fetes/accessibilite.h"
#include "fetes/saints.h"

#include <algorithm>
#include <cmath>

namespace orbilune {

namespace {

// Today's cell, when the month shown is the current one: white background, blue text.
void marque_aujourdhui(GrilleMois& g, int annee, int mois, std::optional<Jma> aujourdhui)
{
    if (aujourdhui && aujourdhui->annee == annee && aujourdhui->mois == mois) {
        const int i = case_du_jour(g, aujourdhui->jour);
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
    const int i = case_du_jour(g, jour);
    if (jour < 1 || i < 1 || i > 37)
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

int case_du_jour(const GrilleMois& g, int jour)
{
    if (g.reforme && jour > dernier_jour_julien)
        return jour < premier_jour_gregorien ? 0 : jour + g.blanc - jours_supprimes;
    return jour + g.blanc;
}

int jour_de_case(const GrilleMois& g, int i)
{
    const int jour = i - g.blanc;
    return g.reforme && jour > dernier_jour_julien ? jour + jours_supprimes : jour;
}

namespace {

// A phase of the true Moon on the clock: its instant (local Julian Day) and its picture.
struct PhaseLocale {
    double instant;
    int image;
};

// The pictures of the new moon, first quarter, full moon and last quarter: AL(n) shows the Moon
// n − 1 days after the new moon.
constexpr std::array<int, 4> images_phases = {1, 8, 16, 23};
constexpr int lunaison_images = 30; // AL(1) again a lunation later

// The true phases from a lunation before `debut` to one after `fin`, in order, on the clock.
std::vector<PhaseLocale> phases_locales(double debut, double fin, const DecalageHorloge& horloge)
{
    std::vector<PhaseLocale> r;
    const auto k0 = static_cast<std::int64_t>(std::floor((debut - 2451550.09766) / 29.530588861)) - 1;
    for (std::int64_t k = k0; r.empty() || r.back().instant < fin + 29.6; ++k)
        for (std::int16_t phase = 0; phase < 4; ++phase) {
            const double t = temps_universel(instant_phase_lunaison(phase, k));
            r.push_back({t + horloge(t) / 1440.0, images_phases[static_cast<std::size_t>(phase)]});
        }
    return r;
}

} // namespace

std::string ligne_nouvelle_lune(int annee, int mois, const DecalageHorloge& horloge)
{
    return "La Nouvelle Lune a lieu le "
        + texte_date_heure_locale(nouvelle_lune_du_mois(annee, mois, horloge), horloge);
}

std::array<int, 38> indices_lunes(int annee, int mois, const DecalageHorloge& horloge)
{
    std::array<int, 38> r;
    r.fill(-1);
    // Cell c holds the local day that begins at `premier` + c − blanc − 1: the cells run on
    // without a gap, across the reform too.
    const double premier = jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), 1.0);
    const double debut = premier - cases_avant(annee, mois) - 1;
    const auto phases = phases_locales(debut, debut + 38, horloge);
    std::size_t p = 0;
    for (std::size_t c = 0; c < r.size(); ++c) {
        const double jour = debut + static_cast<double>(c);
        while (phases[p + 1].instant < jour)
            ++p;
        // phases[p] is the last phase before the day, phases[p + 1] the next.
        const PhaseLocale& a = phases[p];
        const PhaseLocale& b = phases[p + 1];
        if (b.instant < jour + 1) {
            r[c] = b.image;
            continue;
        }
        // Between two phases the picture follows the Moon's age at the day's middle, strictly
        // between their pictures.
        const int fin = b.image > a.image ? b.image : b.image + lunaison_images;
        const double f = (jour + 0.5 - a.instant) / (b.instant - a.instant);
        const int n = a.image + static_cast<int>(std::lround(f * (fin - a.image)));
        r[c] = std::clamp(n, a.image + 1, fin - 1);
    }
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
    g.reforme = annee == annee_reforme && mois == mois_reforme;
    g.cases[0].visible = false;
    for (int i = 1; i <= 37; ++i) {
        const int d = jour_de_case(g, i);
        if (d >= 1 && date_valide(d, mois, annee))
            g.cases[static_cast<std::size_t>(i)].texte = std::to_string(d);
        else
            g.cases[static_cast<std::size_t>(i)].visible = false;
    }
    for (int c = 0; c < 7; ++c)
        g.rang_entete[static_cast<std::size_t>(c)] = c < g.blanc ? 1 : 0;

    for (const JourneeFetes& j : fetes_regroupees) {
        if (j.mois != mois)
            continue;
        const int i = case_du_jour(g, j.jour);
        if (i < 1 || i > 37 || !g.cases[static_cast<std::size_t>(i)].visible)
            continue;
        auto& c = g.cases[static_cast<std::size_t>(i)];
        c.texte = texte_case_fetes(j);
        c.info_bulle = c.texte;
        c.couleur = jaune;
    }
    for (const JourFerie& f : feries) {
        const int i = case_du_jour(g, f.date.jour);
        if (f.date.mois != mois || i < 1 || i > 37 || !g.cases[static_cast<std::size_t>(i)].visible)
            continue;
        g.cases[static_cast<std::size_t>(i)].ferie = true;
        g.cases[static_cast<std::size_t>(i)].couleur = rouge;
    }
    // Each row's week, from its first day of the month.
    for (int i = 1; i <= 37; ++i) {
        if (!g.cases[static_cast<std::size_t>(i)].visible)
            continue;
        auto& semaine = g.semaines[static_cast<std::size_t>(rang_case(i))];
        if (const auto s = semaine_iso({jour_de_case(g, i), mois, annee}); s && semaine == 0)
            semaine = s->numero;
    }
    g.nouvelle_lune = ligne_nouvelle_lune(annee, mois, horloge);
    const auto lunes = indices_lunes(annee, mois, horloge);
    for (std::size_t i = 0; i < g.cases.size(); ++i)
        g.cases[i].lune = lunes[i];
    for (int d = 1; d <= 31; ++d) {
        const int i = case_du_jour(g, d);
        if (i >= 1 && i <= 37)
            nomme_jour(g, annee, mois, d, aujourdhui, g.cases[static_cast<std::size_t>(i)].info_bulle);
    }
    if (annee == annee_reforme)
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
        const int jour = jour_de_case(g, i);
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
        const int jour = jour_de_case(g, i);
        if (jour > 0) {
            const std::string soleil = lever_coucher_soleil(
                static_cast<std::int16_t>(annee), static_cast<std::int16_t>(jour), static_cast<std::int16_t>(mois),
                longitude, latitude, decalage_du_jour(horloge, annee, mois, jour));
            c.texte = "(" + std::to_string(jour) + ")" + soleil;
            nomme_jour(g, annee, mois, jour, aujourdhui, soleil);
        }
    }
    marque_aujourdhui(g, annee, mois, aujourdhui);
}

} // namespace orbilune
