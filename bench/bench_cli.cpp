// orbilune-cli's ranges in one process: a thousand days in the 22 calendars, a century of feasts
// as CSV and as one iCalendar file. The output is counted, not kept.
#include "cli/commandes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ostream>
#include <streambuf>

namespace {

// The buffer has no storage, so every character reaches overflow and every block reaches xsputn.
// Both only add to the count, so the commands' output is never kept.
class SortieComptee : public std::streambuf {
public:
    std::size_t octets = 0;

protected:
    int_type overflow(int_type c) override
    {
        ++octets;
        // not_eof returns a non-EOF value even when c is EOF, so the stream never sees a write
        // fail.
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        octets += static_cast<std::size_t>(n);
        return n;
    }
};

void lance(benchmark::State& etat, const orbilune::cli::Arguments& ligne)
{
    SortieComptee tampon;
    // Errors share the same buffer, so messages are counted with the output.
    std::ostream sortie(&tampon), erreurs(&tampon);
    for (auto _ : etat)
        benchmark::DoNotOptimize(orbilune::cli::execute(ligne, sortie, erreurs));
    // The count accumulates over all iterations, so dividing by the iteration count gives bytes
    // per run.
    etat.counters["octets"] = static_cast<double>(tampon.octets) / static_cast<double>(etat.iterations());
}

void mille_jours(benchmark::State& etat)
{
    lance(etat, {"correspondances", "--jj", "2460000", "2460999"});
}
BENCHMARK(mille_jours)->Unit(benchmark::kMillisecond);

void mille_jours_csv(benchmark::State& etat)
{
    lance(etat, {"correspondances", "--date", "2025-01-01", "2027-09-27", "--csv"});
}
BENCHMARK(mille_jours_csv)->Unit(benchmark::kMillisecond);

void un_siecle_de_fetes_csv(benchmark::State& etat)
{
    lance(etat, {"fetes", "2000", "2099", "--toutes", "--csv"});
}
BENCHMARK(un_siecle_de_fetes_csv)->Unit(benchmark::kMillisecond);

void un_siecle_en_icalendar(benchmark::State& etat)
{
    // Set with overwrite before the command runs, so every iteration sees the same value.
    setenv("ORBILUNE_MAINTENANT", "2025-01-01T10:00:00", 1);
    lance(etat, {"ics", "2000", "2099", "--toutes"});
}
BENCHMARK(un_siecle_en_icalendar)->Unit(benchmark::kMillisecond);

} // namespace
