// Commands of the Sun, Moon, seasons.
#include "cli/commandes.h"

namespace orbilune::cli {

std::vector<Commande> commandes_astro()
{
    return {};
}

} // namespace orbilune::cli
