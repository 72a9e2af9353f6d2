#include "calendars/annee_juive.h"
#include "calendars/hebreu.h"
#include "calendars/islam.h"
#include "fetes/orthodoxe.h"

#include <benchmark/benchmark.h>

using namespace orbilune;

namespace {

// Runs `calcul` on the years 326..4000 in turn, as the windows and the year list ask for them.
template <class Calcul> void par_annee(benchmark::State& s, Calcul calcul)
{
    std::int16_t a = 326;
    for (auto _ : s) {
        benchmark::DoNotOptimize(calcul(a));
        a = static_cast<std::int16_t>(a >= 4000 ? 326 : a + 1);
    }
}

} // namespace

static void BM_date_pessah(benchmark::State& s)
{
    par_annee(s, [](std::int16_t a) { return date_pessah(a); });
}
BENCHMARK(BM_date_pessah);

static void BM_date_hannouka(benchmark::State& s)
{
    par_annee(s, [](std::int16_t a) { return dates_hannouka(a); });
}
BENCHMARK(BM_date_hannouka);

// The Jewish feasts of one year, as the main window's year list asks for them.
static void BM_fetes_juives(benchmark::State& s)
{
    par_annee(s, [](std::int16_t a) { return fetes_juives(a); });
}
BENCHMARK(BM_fetes_juives);

// A whole Hebrew year laid out: what the Hebrew window computes on each step of "<<" / ">>".
static void BM_annee_juive(benchmark::State& s)
{
    const DateCivile aujourdhui = date_civile(1, 8, 2023);
    par_annee(s, [&](std::int16_t a) { return annee_juive(a, aujourdhui); });
}
BENCHMARK(BM_annee_juive);

// The Muslim feasts of the three Islamic years the year list scans for a Christian year.
static void BM_fetes_musulmanes_trois_ans(benchmark::State& s)
{
    par_annee(s, [](std::int16_t a) {
        const auto h = static_cast<std::int16_t>(annee_hegire(1, 1, static_cast<std::int16_t>(a - 1)));
        std::size_t n = 0;
        for (int k = 0; k < 3; ++k)
            n += fetes_musulmanes_datees(static_cast<std::int16_t>(h + k)).size();
        return n;
    });
}
BENCHMARK(BM_fetes_musulmanes_trois_ans);

// What the Orthodox window computes for a year: its texts and the Gregorian feast list.
static void BM_fenetre_orthodoxe(benchmark::State& s)
{
    par_annee(s, [](std::int16_t a) {
        return affichage_orthodoxe(a).ecart_jours.size() + lignes_fetes_orthodoxes(a, Calendrier::gregorien).size();
    });
}
BENCHMARK(BM_fenetre_orthodoxe);
