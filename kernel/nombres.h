#pragma once
// Numbers as the windows read and write them in their text fields.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbilune {

// A number in plain decimal, as short as it can be while reading back exactly: "2451545", "-0.5".
std::string texte_decimal(double x);

// The number at the start of a text, as a field is read: leading blanks, a sign, digits, a decimal
// point, an exponent; whatever follows is ignored and a text without a number reads as 0.
// Nothing when the number is too large for a double.
std::optional<double> valeur_texte(std::string_view texte);

// The whole number a text begins with: leading blanks, a sign, digits ("1445a" and "1445.5" read
// 1445). Nothing when no digit comes first or the number is beyond 64 bits.
std::optional<std::int64_t> entier_en_tete(std::string_view texte);

// A number rounded to a 16-bit integer (halves to the even neighbour); nothing outside the range.
std::optional<std::int16_t> entier_16(double x);

} // namespace orbilune
