// The main window's start and quit with a large settings file (a user's other sections kept in
// reglages.ini): the options read at start, one option changed, the settings saved at quit.
#include "windows/fenetre_principale.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace orbilune;

namespace {

// A settings folder of its own, with `lignes` key lines of another section before the options.
fs::path prepare_reglages(long lignes)
{
    const fs::path dossier = fs::temp_directory_path() / ("orbilune-bench-reglages-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier / "Orbilune");
    std::ofstream f(dossier / "Orbilune" / "reglages.ini", std::ios::binary);
    f << "[Historique]\n";
    for (long i = 0; i < lignes; ++i)
        f << "cle" << i << "=une valeur gardée telle quelle, assez longue pour compter\n";
    f << "[Options]\nJF=1\nCatho=1\nOrtho=0\nJuif=0\nIslam=0\n";
    setenv("XDG_CONFIG_HOME", dossier.c_str(), 1);
    return dossier;
}

} // namespace

// Start, change the Islamic feasts' box, quit: what a user's session costs in settings.
static void BM_demarrage_et_arret(benchmark::State& s)
{
    const fs::path dossier = prepare_reglages(s.range(0));
    s.counters["octets"] = static_cast<double>(fs::file_size(dossier / "Orbilune" / "reglages.ini"));
    for (auto _ : s) {
        FenetrePrincipale f;
        f.demarre();
        auto* islam = f.findChild<QCheckBox*>(QStringLiteral("CheckIslam"));
        islam->setChecked(!islam->isChecked());
        f.quitte();
    }
    fs::remove_all(dossier);
}
BENCHMARK(BM_demarrage_et_arret)->Arg(0)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Today is pinned before the application starts, so every run measures the same day.
[[maybe_unused]] static const bool aujourdhui_fixe = qputenv("ORBILUNE_MAINTENANT", "2025-04-20T10:00:00");
