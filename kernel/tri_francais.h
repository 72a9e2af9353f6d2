#pragma once
// Comparing texts as a French reader sorts them: without regard to case or accents
// (é as e, â as a, ç as c, œ as oe); accents decide only between texts otherwise equal.
#include <string>
#include <string_view>

namespace orbilune {

// The sort key of a text: its base letters, then its lower-cased code points.
struct CleFrancaise {
    std::u32string base;
    std::u32string minuscules;
    int compare(const CleFrancaise& o) const
    {
        if (const int c = base.compare(o.base); c != 0)
            return c;
        return minuscules.compare(o.minuscules);
    }
};
CleFrancaise cle_francaise(std::string_view texte);

// Three-way comparison: negative, zero or positive.
int compare_francais(std::string_view a, std::string_view b);

inline bool avant_francais(std::string_view a, std::string_view b)
{
    return compare_francais(a, b) < 0;
}

} // namespace orbilune
