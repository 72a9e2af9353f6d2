// One full correspondence pass: a Julian day in all 22 calendars, as the window shows it.
#include "calendars/conversion.h"

#include <benchmark/benchmark.h>

namespace {

void passe_complete(benchmark::State& etat)
{
    double jj = 2451545;
    for (auto _ : etat) {
        auto lignes = orbilune::correspondances(jj, 12);
        benchmark::DoNotOptimize(lignes);
        jj += 1;
    }
}
BENCHMARK(passe_complete);

} // namespace
