/*
 * Trims chosen blanks from the ends of a text and writes whole numbers on at least two digits; the
 * trimmed results are views into the caller's text, valid only while that text lives.
 */
#include "kernel/textes.h"

#include <cmath>
#include <cstdio>

namespace orbilune {

std::string_view sans_espaces(std::string_view texte, std::string_view blancs)
{
    const auto debut = texte.find_first_not_of(blancs);
    if (debut == std::string_view::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(blancs) - debut + 1);
}

std::string_view sans_espaces_a_droite(std::string_view texte, std::string_view blancs)
{
    const auto fin = texte.find_last_not_of(blancs);
    return fin == std::string_view::npos ? std::string_view() : texte.substr(0, fin + 1);
}

std::string deux_chiffres(double n)
{
    const double a = std::fabs(n);
    std::string s;
    if (a < 100 && a == std::floor(a)) { // the common case, without printf
        const int k = static_cast<int>(a);
        s = {static_cast<char>('0' + k / 10), static_cast<char>('0' + k % 10)};
    } else {
        // Room for the widest double printed without a fraction, some 309 digits.
        char tampon[400];
        std::snprintf(tampon, sizeof tampon, "%02.0f", a);
        s = tampon;
    }
    // −3 becomes "-03", but −0.0 is not below zero and so gives "00".
    return n < 0 ? "-" + s : s;
}

} // namespace orbilune
