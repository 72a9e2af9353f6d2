// The location window's work on the cities file, and the month grid's sunrise view.
#include "astro/villes.h"
#include "fetes/grille.h"
#include "platform/dossiers.h"
#include "platform/horloge.h"

#include <benchmark/benchmark.h>

using namespace orbilune;

namespace {

const std::vector<std::string>& lignes()
{
    static const auto l = plateforme::lire_lignes(ORBILUNE_DONNEES_SOURCE "/Villes.txt", taille_max_villes)
                              .value_or(std::vector<std::string>{});
    return l;
}

} // namespace

// Showing the cities panel: the file read from disk, then its country list.
static void BM_liste_des_pays(benchmark::State& s)
{
    for (auto _ : s) {
        const auto l = plateforme::lire_lignes(ORBILUNE_DONNEES_SOURCE "/Villes.txt", taille_max_villes);
        benchmark::DoNotOptimize(pays_villes(*l));
    }
}
BENCHMARK(BM_liste_des_pays)->Unit(benchmark::kMillisecond);

// Choosing a country: its towns in file order and sorted, France (the longest block) or the last.
static void BM_villes_du_pays(benchmark::State& s)
{
    const auto pays = pays_villes(lignes());
    const std::string choisi = s.range(0) == 0 ? pays.front() : pays.back();
    for (auto _ : s) {
        const auto v = villes_du_pays(lignes(), choisi);
        benchmark::DoNotOptimize(noms_tries(v));
    }
    s.SetLabel(choisi);
}
BENCHMARK(BM_villes_du_pays)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One month of sunrise and sunset times in the grid, each day's offset from the clock.
static void BM_vue_lever_coucher(benchmark::State& s)
{
    const GrilleMois normale = grille_mois(2025, 6, {}, std::nullopt, plateforme::decalage_horloge);
    for (auto _ : s) {
        GrilleMois g = normale;
        vue_lever_coucher(g, 2025, 6, -2.35, 48.85, plateforme::decalage_horloge, std::nullopt);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_vue_lever_coucher)->Unit(benchmark::kMicrosecond);
