#pragma once
// The town list of the place settings: a country's towns in the order the list shows them, each
// row holding the town record it stands for, so that a choice is an index, not a text looked up.
#include "astro/villes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orbilune {

struct LigneListeVilles {
    std::string nom;    // as the list shows it
    std::size_t indice; // into the country's towns: the first town of that name in file order
};

// The rows of the town list: the names in French order (noms_tries), two towns of one name
// both leading to the first of them.
std::vector<LigneListeVilles> liste_villes(const std::vector<LigneVille>& villes);

} // namespace orbilune
