#pragma once
// The cities file Villes.txt: a header ";Country" opens each country, its towns follow one a
// line ("latitude longitude code name", north positive, WEST positive, the name being the rest
// of the line), and a line ";" alone closes the block.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orbilune {

// A line of the file is short (the longest town line has 65 bytes): a longer line than this is no
// header, town or block end and is skipped, so that a damaged file cannot fill the lists with it.
inline constexpr std::size_t longueur_max_ligne_ville = 1000;

// Ours holds 0.3 MB; a file past 2 MB is damaged, and is refused before it is read.
inline constexpr std::size_t taille_max_villes = 2 << 20;

// The country names of the file, in file order.
std::vector<std::string> pays_villes(const std::vector<std::string>& lignes);

// One town of a country's block: its whole line and its name.
struct LigneVille {
    std::string ligne;
    std::string nom;
};

// The towns of a country (its header's trimmed name equal to `pays`), in file order, up to the
// ";" that closes the block or the next country. Lines that are no town line are skipped.
std::vector<LigneVille> villes_du_pays(const std::vector<std::string>& lignes, const std::string& pays);

// The file read once: each country that has at least one town, in file order, with its towns.
// Lines that are no header, town or block end are skipped; a damaged file gives fewer countries,
// none when no town could be read.
struct PaysVilles {
    std::string nom;
    std::vector<LigneVille> villes;
};
std::vector<PaysVilles> villes_par_pays(const std::vector<std::string>& lignes);

// The names of the towns as the town list shows them: in French order.
std::vector<std::string> noms_tries(const std::vector<LigneVille>& villes);

// A town line read by its fields, split at spaces: nothing unless the first two read as numbers
// and a third field and a name follow.
struct Ville {
    double latitude;        // north positive
    double longitude_ouest; // west positive
    std::string code;
    std::string nom;
};
std::optional<Ville> lit_ligne_ville(const std::string& ligne);

} // namespace orbilune
