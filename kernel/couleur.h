#pragma once
// A colour as the library decides it (red, green, blue); windows turn it into their own type.
#include <cstdint>

namespace orbilune {

struct Couleur {
    std::uint8_t r, g, b;
    bool operator==(const Couleur&) const = default;
};

inline constexpr Couleur noir{0, 0, 0};
inline constexpr Couleur blanc{255, 255, 255};
inline constexpr Couleur jaune{255, 255, 0};
inline constexpr Couleur bleu{0, 0, 255};
inline constexpr Couleur vert{0, 255, 0};
inline constexpr Couleur cyan{0, 255, 255};
inline constexpr Couleur rouge{255, 0, 0};
inline constexpr Couleur violet{128, 0, 128};

} // namespace orbilune
