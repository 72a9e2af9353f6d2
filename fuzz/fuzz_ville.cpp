// A Villes.txt line read as a town, and a small file made of the input's lines read as the
// location window reads it: countries, the towns of each, sorted.
#include "astro/villes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    (void)orbilune::lit_ligne_ville(texte);

    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos)
            fin = texte.size();
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    for (const auto& pays : orbilune::pays_villes(lignes))
        (void)orbilune::noms_tries(orbilune::villes_du_pays(lignes, pays));
    return 0;
}
