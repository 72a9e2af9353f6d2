// The Easter distribution's Gregorian count: the library's count against a bare loop of the
// same formulas with no progress reporting, and against the main window's computus.
#include "kernel/paques.h"
#include "fetes/derive_equinoxes.h"
#include "fetes/distribution_paques.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace orbilune;

static void BM_compte_gregorien(benchmark::State& s)
{
    for (auto _ : s) {
        EtatCompte e;
        e.cycle = Calendrier::gregorien;
        e.depart = 2023;
        const bool arret = false;
        compte_paques(e, arret, [](const EtatCompte& x) { benchmark::DoNotOptimize(x.annee); });
        benchmark::DoNotOptimize(e.comptes);
    }
}
BENCHMARK(BM_compte_gregorien)->Unit(benchmark::kMillisecond);

// The same formulas written out in one loop, without redraws or stop test: the yardstick.
[[gnu::noinline]] static std::array<std::int64_t, 35> boucle_nue(std::int32_t premier, std::int32_t dernier)
{
    std::array<std::int64_t, 35> comptes{};
    for (std::int32_t y = premier; y <= dernier; ++y) {
        const std::int32_t a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
        const std::int32_t f = (b + 8) / 25, g = (b - f + 1) / 3;
        const std::int32_t h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
        const std::int32_t l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
        ++comptes[static_cast<std::size_t>(h + l - 7 * m)];
    }
    return comptes;
}

static void BM_boucle_nue_gregorienne(benchmark::State& s)
{
    std::int32_t depart = 2023;
    benchmark::DoNotOptimize(depart);
    for (auto _ : s)
        benchmark::DoNotOptimize(boucle_nue(depart + 1, depart + 5'700'000));
}
BENCHMARK(BM_boucle_nue_gregorienne)->Unit(benchmark::kMillisecond);

// The same years through the main window's computus (Gregorian from 1583 on).
static void BM_boucle_date_comput(benchmark::State& s)
{
    for (auto _ : s) {
        std::array<std::int64_t, 57> comptes{};
        for (int y = 2024; y <= 2023 + 5'700'000; ++y) {
            const auto p = date_comput(y);
            ++comptes[static_cast<std::size_t>(p->jour + 31 * (p->mois - 3))];
        }
        benchmark::DoNotOptimize(comptes);
    }
}
BENCHMARK(BM_boucle_date_comput)->Unit(benchmark::kMillisecond);

static void BM_compte_julien(benchmark::State& s)
{
    for (auto _ : s) {
        EtatCompte e;
        e.depart = 2023;
        const bool arret = false;
        compte_paques(e, arret, [](const EtatCompte& x) { benchmark::DoNotOptimize(x.annee); });
        benchmark::DoNotOptimize(e.comptes);
    }
}
BENCHMARK(BM_compte_julien);

// One page of the equinox drift: 501 years, a Sun scan of about 20 positions each.
static void BM_page_derive(benchmark::State& s)
{
    EtatDerive e;
    reinitialise_derive(e);
    for (auto _ : s)
        benchmark::DoNotOptimize(calcule_page(e, 14355));
}
BENCHMARK(BM_page_derive)->Unit(benchmark::kMillisecond);
