/*
 * Lays out a month on a 37-cell grid: the Monday-first offset of day 1 places each day, invalid
 * days and leading cells are hidden, then feast lines and today's highlight are painted over the
 * day cells.
 */
#include "mainwin/grille.h"

#include "kernel/paques.h"
#include "kernel/proc.h"

#include <cstdlib>

namespace orbilune {

namespace {

std::string sans_espaces_autour(const std::string& s)
{
    const auto d = s.find_first_not_of(' ');
    if (d == std::string::npos)
        return {};
    const auto f = s.find_last_not_of(' ');
    return s.substr(d, f - d + 1);
}

int nombre(const std::string& s)
{
    return std::atoi(s.c_str());
}

} // namespace

int cases_avant(int annee, int mois)
{
    // indice_jour gives 1 for Sunday to 7 for Saturday; subtracting 2 puts Monday at 0 and Sunday
    // at −1, which wraps to 6.
    const int b = indice_jour(jour_julien(static_cast<std::int16_t>(annee), static_cast<std::int16_t>(mois), 1.0)) - 2;
    return b < 0 ? b + 7 : b;
}

GrilleMois grille_mois(int annee, int mois, const std::vector<std::string>& fetes_regroupees,
                       std::optional<Jma> aujourdhui)
{
    GrilleMois g;
    g.blanc = cases_avant(annee, mois);
    g.cases[0].visible = false;
    for (int d = 1; d <= 37; ++d) {
        const int i = d + g.blanc;
        // With six leading blanks, days past 31 would fall beyond cell 37 and are dropped.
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

    for (const auto& ligne : fetes_regroupees) {
        const std::string t = sans_espaces_autour(ligne);
        // After trimming, characters 0–1 hold the month and 3–4 the day, and the caption starts at
        // index 10; atoi reads a non-numeric field as 0.
        if (t.size() < 10 || nombre(t.substr(0, 2)) != mois)
            continue;
        const int i = nombre(t.substr(3, 2)) + g.blanc;
        // Only cells that show a real day of this month take a feast; a day read as 0 lands on a
        // hidden leading cell or on cell 0.
        if (i < 1 || i > 37 || !g.cases[static_cast<std::size_t>(i)].visible)
            continue;
        auto& c = g.cases[static_cast<std::size_t>(i)];
        c.texte = t.substr(10);
        c.info_bulle = c.texte;
        c.couleur = jaune;
    }
    if (annee == 1582)
        g.lab_cal = libelle_calendrier(annee, mois - 1);
    if (aujourdhui && aujourdhui->annee == annee && aujourdhui->mois == mois) {
        const int i = aujourdhui->jour + g.blanc;
        if (i >= 1 && i <= 37) {
            g.cases[static_cast<std::size_t>(i)].fond = blanc;
            g.cases[static_cast<std::size_t>(i)].couleur = bleu;
        }
    }
    return g;
}

} // namespace orbilune
