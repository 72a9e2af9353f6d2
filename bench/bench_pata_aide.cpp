// The Pataphysical year (its cells, its printed lines, the window and its printout) and the
// help window, as the user meets them; windows offscreen, printouts to a PDF file.
#include "calendars/annee_pataphysique.h"
#include "windows/annee_pataphysique.h"
#include "windows/aide.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace orbilune;

static void BM_annee_pataphysique(benchmark::State& s)
{
    for (auto _ : s)
        benchmark::DoNotOptimize(annee_pataphysique({13, 7, 2023}));
}
BENCHMARK(BM_annee_pataphysique)->Unit(benchmark::kMicrosecond);

static void BM_lignes_calendrier_pataphysique(benchmark::State& s)
{
    for (auto _ : s)
        benchmark::DoNotOptimize(lignes_calendrier_pataphysique(2023));
}
BENCHMARK(BM_lignes_calendrier_pataphysique)->Unit(benchmark::kMicrosecond);

// Opening the window: 13 headings and 754 day labels built, filled and painted once.
static void BM_ouverture_cal_pata(benchmark::State& s)
{
    for (auto _ : s) {
        FenetreAnneePataphysique c(nullptr);
        c.show();
        benchmark::DoNotOptimize(c.grab());
    }
}
BENCHMARK(BM_ouverture_cal_pata)->Unit(benchmark::kMillisecond);

// The whole printout of one year, 367 lines over several pages, into a PDF.
static void BM_impression_pataphysique(benchmark::State& s)
{
    QTemporaryDir dossier;
    qputenv("ORBILUNE_IMPRIMANTE", dossier.filePath(QStringLiteral("pata.pdf")).toUtf8());
    for (auto _ : s)
        imprime_calendrier_pataphysique(2023);
    qunsetenv("ORBILUNE_IMPRIMANTE");
}
BENCHMARK(BM_impression_pataphysique)->Unit(benchmark::kMillisecond);

// F1 until the first page is shown, then closing the help.
static void BM_ouverture_aide(benchmark::State& s)
{
    for (auto _ : s) {
        ouvre_aide(nullptr, QStringLiteral("calendrier-pataphysique.html"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Aide*>(w) && w->isVisible()) {
                benchmark::DoNotOptimize(w->grab());
                w->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ouverture_aide)->Unit(benchmark::kMillisecond);
