#pragma once
// The colour gradient behind the wizard's final page, as bands on a 512 x 512 scale.
#include <cstdint>
#include <optional>
#include <vector>

namespace orbilune::installateur {

struct CouleurRVB {
    std::uint8_t r = 0, v = 0, b = 0;
    bool operator==(const CouleurRVB&) const = default;
};

// Each option may be omitted (nothing): see bandes_degrade for the defaults.
struct OptionsDegrade {
    std::optional<bool> rouge, vert, bleu, vertical, horizontal, inverse, depuis_la_fin;
};

// A filled rectangle between two corners, in units of the 512 x 512 scale.
struct Bande {
    int x1, y1, x2, y2;
    CouleurRVB couleur;
    bool operator==(const Bande&) const = default;
};

// The 256 steps of the gradient in drawing order (two bands a step when both directions are
// set). Omitted colours, directions and depuis_la_fin are unset, an omitted inverse is set and
// an omitted horizontal is the opposite of vertical; without red or green, blue is set, and
// without a direction, horizontal is set.
std::vector<Bande> bandes_degrade(const OptionsDegrade& o);

} // namespace orbilune::installateur
