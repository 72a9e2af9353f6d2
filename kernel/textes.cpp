#include "kernel/textes.h"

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

std::string deux_chiffres(long long n)
{
    std::string s = std::to_string(n < 0 ? -static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n));
    if (s.size() < 2)
        s.insert(0, 1, '0');
    return n < 0 ? "-" + s : s;
}

} // namespace orbilune
