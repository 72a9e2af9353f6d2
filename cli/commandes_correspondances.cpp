// Commands of the calendar correspondences and the Pataphysical calendar.
#include "cli/commandes.h"

namespace orbilune::cli {

std::vector<Commande> commandes_correspondances()
{
    return {};
}

} // namespace orbilune::cli
