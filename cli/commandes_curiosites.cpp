// Commands of the Easter distribution and equinox drift.
#include "cli/commandes.h"

namespace orbilune::cli {

std::vector<Commande> commandes_curiosites()
{
    return {};
}

} // namespace orbilune::cli
