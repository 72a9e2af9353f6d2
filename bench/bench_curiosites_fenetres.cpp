// The two curiosity windows as a user runs them, offscreen: the distribution window's whole
// Gregorian count with its redraws, and one page of the equinox drift chart.
#include "windows/derive_equinoxes.h"
#include "windows/repartition_paques.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include <benchmark/benchmark.h>

using namespace orbilune;

// A whole count, started by its button: "Command3" (Gregorian) or "Command4" (Julian).
static void BM_fenetre_compte(benchmark::State& s, const char* bouton)
{
    FenetreRepartitionPaques r(2023, QIcon());
    r.show();
    auto* depart = r.findChild<QPushButton*>(QLatin1String(bouton));
    for (auto _ : s)
        depart->click();
}
BENCHMARK_CAPTURE(BM_fenetre_compte, gregorien, "Command3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_fenetre_compte, julien, "Command4")->Unit(benchmark::kMillisecond);

// Pages forward and back in turn, so the chart never meets its limits.
static void BM_fenetre_page_derive(benchmark::State& s)
{
    FenetreDeriveEquinoxes f{QIcon(), QPixmap()};
    f.show();
    auto* suivante = f.findChild<QToolButton*>(QStringLiteral("Command2"));
    auto* precedente = f.findChild<QToolButton*>(QStringLiteral("Command3"));
    bool avant = true;
    for (auto _ : s) {
        (avant ? suivante : precedente)->click();
        avant = !avant;
    }
}
BENCHMARK(BM_fenetre_page_derive)->Unit(benchmark::kMillisecond);
