#pragma once
// Small text helpers of the whole library: a text without its surrounding blanks, and whole
// numbers written on two digits.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orbilune {

// The text without the characters of `blancs` (spaces by default) at its ends, or at its end only.
std::string_view sans_espaces(std::string_view texte, std::string_view blancs = " ");
std::string_view sans_espaces_a_droite(std::string_view texte, std::string_view blancs = " ");

// A table of names whose first letters, all ASCII, are put in capitals or in lower case.
template <std::size_t N> std::array<std::string, N> initiales(std::array<std::string, N> noms, bool capitales)
{
    for (std::string& nom : noms)
        if (!nom.empty() && nom[0] >= (capitales ? 'a' : 'A') && nom[0] <= (capitales ? 'z' : 'Z'))
            nom[0] = static_cast<char>(nom[0] + (capitales ? 'A' - 'a' : 'a' - 'A'));
    return noms;
}

// The blanks of a line of a text file: space, tab, carriage return, line feed.
inline constexpr std::string_view blancs_ligne = " \t\r\n";

// A whole number on at least two digits, its sign before them: "05", "24", "123", "-03" (a
// fraction is rounded; a number beyond 64 bits is written whole).
std::string deux_chiffres(double n);

} // namespace orbilune
