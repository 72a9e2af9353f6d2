// Commands of the Hebrew, Islamic and Orthodox calendars.
#include "cli/commandes.h"

namespace orbilune::cli {

std::vector<Commande> commandes_religieuses()
{
    return {};
}

} // namespace orbilune::cli
