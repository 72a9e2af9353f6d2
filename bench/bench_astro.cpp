#include "astro/lune.h"
#include "astro/soleil.h"
#include "kernel/jour_julien.h"
#include "platform/horloge.h"

#include <benchmark/benchmark.h>

using namespace orbilune;

// One year's seasons: the four instants (mean instants and periodic terms, ΔT removed), each
// read on the computer's clock.
static void BM_equinoxes_solstices(benchmark::State& s)
{
    std::int16_t a = 0;
    for (auto _ : s) {
        benchmark::DoNotOptimize(equinoxes_solstices(a, plateforme::decalage_horloge));
        a = static_cast<std::int16_t>(a >= 4000 ? 0 : a + 1);
    }
}
BENCHMARK(BM_equinoxes_solstices)->Unit(benchmark::kMicrosecond);

// The same four crossings by the plain scan of every 0.1-day sample (the equinox drift chart's way).
static void BM_balayage_saisons(benchmark::State& s)
{
    static constexpr int points[] = {0, 90, 180, 270};
    std::int16_t a = 0;
    for (auto _ : s) {
        benchmark::DoNotOptimize(premiers_passages(jour_julien(a, 3, 1.0), points));
        a = static_cast<std::int16_t>(a >= 4000 ? 0 : a + 1);
    }
}
BENCHMARK(BM_balayage_saisons)->Unit(benchmark::kMicrosecond);

static void BM_coordonnees_soleil(benchmark::State& s)
{
    double jd = 2451545;
    for (auto _ : s) {
        benchmark::DoNotOptimize(coordonnees_soleil(jd));
        jd += 0.1;
    }
}
BENCHMARK(BM_coordonnees_soleil);

static void BM_lever_coucher_soleil(benchmark::State& s)
{
    std::int16_t j = 1;
    for (auto _ : s) {
        benchmark::DoNotOptimize(lever_coucher_soleil(2025, j, 6, -2.35, 48.85, 120));
        j = static_cast<std::int16_t>(j % 30 + 1);
    }
}
BENCHMARK(BM_lever_coucher_soleil);

// The instant of a month's new moon, as the month grid asks for it, over the years 0 to 4000.
static void BM_date_phase_lune(benchmark::State& s)
{
    DateCivile d = date_civile(15, 1, 0);
    const DateCivile fin = date_civile(15, 12, 4000);
    for (auto _ : s) {
        benchmark::DoNotOptimize(date_phase_lune(0, d));
        d = d >= fin ? date_civile(15, 1, 0) : d + 29.53;
    }
}
BENCHMARK(BM_date_phase_lune);
