/*
 * Times three kernel year computations with Google Benchmark. Each iteration moves on to the next
 * year, so successive calls get different input: jour_julien runs over years 1..4000, and
 * date_comput and affiche_comput run over 325..4000.
 */
#include "kernel/paques.h"
#include "kernel/jour_julien.h"

#include <benchmark/benchmark.h>

using namespace orbilune;

static void BM_jour_julien(benchmark::State& s)
{
    std::int16_t a = 1;
    for (auto _ : s) {
        benchmark::DoNotOptimize(jour_julien(a, 7, 14.0));
        // a % 4000 + 1 walks 1, 2, .., 4000 and then wraps back to 1.
        a = static_cast<std::int16_t>(a % 4000 + 1);
    }
}
BENCHMARK(BM_jour_julien);

static void BM_date_comput(benchmark::State& s)
{
    int a = 325;
    for (auto _ : s) {
        benchmark::DoNotOptimize(date_comput(a));
        a = a >= 4000 ? 325 : a + 1;
    }
}
BENCHMARK(BM_date_comput);

static void BM_affiche_comput(benchmark::State& s)
{
    int a = 325;
    for (auto _ : s) {
        benchmark::DoNotOptimize(affiche_comput(a, 0));
        a = a >= 4000 ? 325 : a + 1;
    }
}
BENCHMARK(BM_affiche_comput);
