#pragma once
// Runs an orbilune-cli command line in-process and keeps what it printed.
#include "cli/commandes.h"

#include <sstream>
#include <string>
#include <vector>

struct SortieCli {
    int statut;
    std::string sortie;
    std::string erreurs;
};

inline SortieCli lance_cli(const std::vector<std::string>& ligne)
{
    std::ostringstream o, e;
    const int r = orbilune::cli::execute(ligne, o, e);
    return {r, o.str(), e.str()};
}
