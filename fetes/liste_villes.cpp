/*
 * Builds the town list's rows in the order noms_tries gives the names, each row pointing at the
 * first town of that name in file order.
 */
#include "fetes/liste_villes.h"

#include <unordered_map>

namespace orbilune {

std::vector<LigneListeVilles> liste_villes(const std::vector<LigneVille>& villes)
{
    std::unordered_map<std::string, std::size_t> premiere;
    // emplace leaves an existing key untouched, so a repeated name keeps its earliest index.
    for (std::size_t i = 0; i < villes.size(); ++i)
        premiere.emplace(villes[i].nom, i);
    std::vector<LigneListeVilles> lignes;
    lignes.reserve(villes.size());
    for (auto& nom : noms_tries(villes)) {
        const std::size_t indice = premiere.at(nom);
        lignes.push_back({std::move(nom), indice});
    }
    return lignes;
}

} // namespace orbilune
