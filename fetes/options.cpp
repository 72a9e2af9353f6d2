/*
 * Reads a stored box state: only "1" and "0" count, anything else gives the default.
 */
#include "fetes/options.h"

namespace orbilune {

bool lit_option(const std::string& valeur, bool defaut)
{
    if (valeur == "1")
        return true;
    if (valeur == "0")
        return false;
    return defaut;
}

} // namespace orbilune
