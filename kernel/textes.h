#pragma once
// Small text helpers of the whole library: a text without its surrounding blanks, and whole
// numbers written on two digits.
#include <string>
#include <string_view>

namespace orbilune {

// The text without the characters of `blancs` (spaces by default) at its ends, or at its end only.
std::string_view sans_espaces(std::string_view texte, std::string_view blancs = " ");
std::string_view sans_espaces_a_droite(std::string_view texte, std::string_view blancs = " ");

// The blanks of a line of a text file: space, tab, carriage return, line feed.
inline constexpr std::string_view blancs_ligne = " \t\r\n";

// A whole number on at least two digits, its sign before them: "05", "24", "123", "-03".
std::string deux_chiffres(long long n);

} // namespace orbilune
