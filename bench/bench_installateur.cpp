/*
 * Times the installer's separate pieces: reading and normalising a setup description near the
 * reader's size limit, decoding a byte string, computing gradient bands, and creating a desktop
 * shortcut. The shortcut run happens inside a temporary home directory, with an Interlocuteur that
 * answers every question itself. The description and the byte string are built once, outside the
 * timed loops. Throughput is reported against their sizes.
 */
#include "install/degrade.h"
#include "install/inf.h"
#include "install/fichiers_raccourci.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace orbilune::installateur;

namespace {

// A complete description padded to the reader's 32 767-character reach.
std::string description_complete()
{
    // Lines end in CR LF; the three sections used are [Général], [Fichiers] and [FichiersSystem].
    std::string t = "[Général]\r\nDisqueInstallDéfaut=C\r\nRépertoireInstallDéfaut=Orbilune\r\n"
                    "NomGroupeDéfaut=Orbilune\r\nProgramme=orbilune\r\nNomProgramme=Orbilune\r\n"
                    "NomAide=festara.chm\r\nEspaceRequis=3Mo\r\nRaccourciWEB=oui\r\n"
                    "URLRaccourciWEB=https://example.org/\r\nNomRaccourciWEB=Site\r\n";
    // Filler lines bring the text to about 30000 characters before the Info keys and file
    // sections, so any lookup of those later keys must pass over all of them.
    while (t.size() < 30000)
        t += "Commentaire=jamais lu, mais parcouru par chaque recherche\r\n";
    t += "Info1=Merci\r\nInfo2=Au revoir\r\n[Fichiers]\r\n";
    // Fifteen F entries, then eight Fs entries in their own section.
    for (int i = 1; i <= 15; ++i)
        t += "F" + std::to_string(i) + "=fichier" + std::to_string(i) + ".txt\r\n";
    t += "[FichiersSystem]\r\n";
    for (int i = 1; i <= 8; ++i)
        t += "Fs" + std::to_string(i) + "=partage" + std::to_string(i) + ".so\r\n";
    return t;
}

} // namespace

// The 35 lookups of the wizard's start on a description near the reader's limit.
static void BM_lire_description(benchmark::State& s)
{
    const std::string t = description_complete();
    for (auto _ : s) {
        auto d = lire_description(t);
        normaliser_espace_requis(d);
        compter_fichiers(d);
        benchmark::DoNotOptimize(d);
    }
    // Total bytes are iterations times text size, so the result reads as throughput.
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * t.size()));
}
BENCHMARK(BM_lire_description);

static void BM_decode_inf_cp1252(benchmark::State& s)
{
    std::string octets;
    // The literal is split after a \xE9 because a following "f" would otherwise be read as another
    // hex digit of the same escape. Copies are appended until the string holds at least 32767
    // bytes.
    while (octets.size() < 32767)
        octets += "R\xE9pertoireInstallD\xE9"
                  "faut=\xC9ph\xE9m\xE9rides\r\n";
    for (auto _ : s)
        benchmark::DoNotOptimize(decode_inf(octets));
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * octets.size()));
}
BENCHMARK(BM_decode_inf_cp1252);

static void BM_bandes_degrade(benchmark::State& s)
{
    const OptionsDegrade o{false, false, true, true, true, false, false};
    for (auto _ : s)
        benchmark::DoNotOptimize(bandes_degrade(o));
}
BENCHMARK(BM_bandes_degrade);

// One program shortcut through the machine's own services, in a temporary home: the
// recent-documents link, the wait for it, the patched copy, the launcher beside it.
namespace {

// Every dialog is answered ok, progress calls do nothing, and evenements returns true, so shortcut
// creation runs without a user.
struct Silencieux : Interlocuteur {
    Reponse demande(const Boite&) override { return Reponse::ok; }
    void fichier_en_cours(const std::string&) override { }
    void bulle_fichier(const std::string&) override { }
    void compte_copies(const std::string&) override { }
    void debut_copie() override { }
    void progression(int, float) override { }
    void sablier(bool) override { }
    bool evenements() override { return true; }
    void installation_terminee() override { }
};

} // namespace

static void BM_creer_raccourci(benchmark::State& s)
{
    // The process id in the directory name keeps concurrent runs apart.
    const auto maison = std::filesystem::temp_directory_path() / ("orbilune-bench-racc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(maison / "Prog");
    // The shortcut's target must exist, so a one-line shell script is written there.
    std::ofstream(maison / "Prog" / "prog") << "#!/bin/sh\n";
    ::setenv("HOME", maison.c_str(), 1);
    // With these unset, XDG-style lookups fall back to their defaults under the temporary HOME.
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR"})
        ::unsetenv(v);
    Silencieux ui;
    const std::string cible = (maison / "Prog" / "prog").string();
    for (auto _ : s) {
        // d starts again from the desktop location at each iteration.
        DossierRaccourci d = Emplacement::bureau;
        benchmark::DoNotOptimize(creer_raccourci(d, "Prog", cible, "", "", 0, "", 0, ui));
    }
    // The temporary home is removed once timing ends.
    std::filesystem::remove_all(maison);
}
BENCHMARK(BM_creer_raccourci)->Unit(benchmark::kMicrosecond);
