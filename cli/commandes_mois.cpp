// Commands of the year feast list and month grid.
#include "cli/commandes.h"

namespace orbilune::cli {

std::vector<Commande> commandes_mois()
{
    return {};
}

} // namespace orbilune::cli
