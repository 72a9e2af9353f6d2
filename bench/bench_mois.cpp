// The main window's year and month computations, and the window's year change through its repaint.
#include "kernel/paques.h"
#include "fetes/fetes_annee.h"
#include "windows/fenetre_principale.h"
#include "fetes/grille.h"
#include "platform/horloge.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include <benchmark/benchmark.h>

using namespace orbilune;

namespace {
const FamillesFetes toutes{true, true, true, true, true};

// The main window started and on the screen: the window shows itself at the end of its
// start-up, and is painted once the screen has exposed it.
void demarre_et_affiche(FenetrePrincipale& f)
{
    f.demarre();
    QCoreApplication::processEvents();
}
} // namespace

// Seasons, Easter, the three feast lists of a year with every family on.
static void BM_calcul_annee(benchmark::State& s)
{
    int a = 1900;
    for (auto _ : s) {
        const auto saisons = saisons_annee(a, plateforme::decalage_horloge);
        const auto p = affiche_comput(a, 0);
        benchmark::DoNotOptimize(liste_fetes(a, p.paques, saisons, toutes));
        a = a >= 2100 ? 1900 : a + 1;
    }
}
BENCHMARK(BM_calcul_annee)->Unit(benchmark::kMicrosecond);

// The feast lists alone (seasons and Easter known).
static void BM_liste_fetes(benchmark::State& s)
{
    const auto saisons = saisons_annee(2025, plateforme::decalage_horloge);
    const auto p = affiche_comput(2025, 0);
    for (auto _ : s)
        benchmark::DoNotOptimize(liste_fetes(2025, p.paques, saisons, toutes));
}
BENCHMARK(BM_liste_fetes)->Unit(benchmark::kMicrosecond);

// One month's model: cells, feasts, Moon pictures, new-moon line.
static void BM_grille_mois(benchmark::State& s)
{
    const auto l = regroupe_fetes(
        fetes_annee(2025, affiche_comput(2025, 0).paques, saisons_annee(2025, plateforme::decalage_horloge), toutes));
    int m = 1;
    for (auto _ : s) {
        benchmark::DoNotOptimize(grille_mois(2025, m, l, Jma{15, 5, 2025}, plateforme::decalage_horloge));
        m = m % 12 + 1;
    }
}
BENCHMARK(BM_grille_mois)->Unit(benchmark::kMicrosecond);

// The window's year change: the Combo1 handler (seasons, Easter, lists, month) and the repaint.
static void BM_changement_annee_fenetre(benchmark::State& s)
{
    FenetrePrincipale f;
    demarre_et_affiche(f);
    for (auto* b : f.findChildren<QCheckBox*>())
        b->setChecked(true);
    auto* combo1 = f.findChild<QComboBox*>(QStringLiteral("Combo1"));
    int a = 1900;
    for (auto _ : s) {
        combo1->setCurrentIndex(a);
        f.repaint();
        a = a >= 2100 ? 1900 : a + 1;
    }
}
BENCHMARK(BM_changement_annee_fenetre)->Unit(benchmark::kMillisecond);

// The same, split: the handler alone, then the repaint alone.
static void BM_gestionnaire_annee(benchmark::State& s)
{
    FenetrePrincipale f;
    demarre_et_affiche(f);
    for (auto* b : f.findChildren<QCheckBox*>())
        b->setChecked(true);
    auto* combo1 = f.findChild<QComboBox*>(QStringLiteral("Combo1"));
    int a = 1900;
    for (auto _ : s) {
        combo1->setCurrentIndex(a);
        a = a >= 2100 ? 1900 : a + 1;
    }
}
BENCHMARK(BM_gestionnaire_annee)->Unit(benchmark::kMillisecond);

static void BM_repaint_fenetre(benchmark::State& s)
{
    FenetrePrincipale f;
    demarre_et_affiche(f);
    for (auto _ : s)
        f.repaint();
}
BENCHMARK(BM_repaint_fenetre)->Unit(benchmark::kMillisecond);

// The reference of the year change: a plain repaint of the window as the year change leaves it,
// every family ticked, so that the feast list and its scroll bar are the same.
static void BM_repaint_fenetre_toutes_familles(benchmark::State& s)
{
    FenetrePrincipale f;
    demarre_et_affiche(f);
    for (auto* b : f.findChildren<QCheckBox*>())
        b->setChecked(true);
    for (auto _ : s)
        f.repaint();
}
BENCHMARK(BM_repaint_fenetre_toutes_familles)->Unit(benchmark::kMillisecond);
