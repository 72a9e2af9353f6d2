// The command line of orbilune-cli: the input split at NUL bytes and line ends into arguments,
// run in-process as main() runs them.
#include "cli/commandes.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    orbilune::cli::Arguments ligne(1);
    for (std::size_t i = 0; i < taille; ++i) {
        const char c = static_cast<char>(donnees[i]);
        if (c == '\0' || c == '\n')
            ligne.emplace_back();
        else
            ligne.back() += c;
    }
    // The Easter distribution runs through millions of years by design: its arguments are
    // fuzzed, its count is not.
    if (ligne[0] == "repartition")
        return 0;
    std::ostringstream sortie, erreurs;
    const int statut = orbilune::cli::execute(ligne, sortie, erreurs);
    // Success or a reported bad argument, never anything else, and a refusal always says why.
    if ((statut != 0 && statut != 2) || (statut == 2 && erreurs.str().empty()))
        __builtin_trap();
    return 0;
}
