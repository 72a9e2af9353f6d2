/*
 * Builds a two-level French sort key from UTF-8 text: each code point is decoded, then mapped both
 * to unaccented lower-case base letters and to its lower-cased self, so comparisons look at
 * letters first and at accents and case only to break ties.
 */
#include "kernel/tri_francais.h"

#include <cstdint>
#include <string>

namespace orbilune {

namespace {

// Decodes the next UTF-8 code point; a malformed byte stands for itself.
char32_t suivant(std::string_view s, std::size_t& i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    // n is the count of continuation bytes the lead byte announces; 9 marks a byte that cannot
    // start a sequence, such as a lone continuation byte.
    const std::size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
    // A sequence that would run past the end of the text also falls back to the single byte.
    if (n == 0 || n == 9 || i + n >= s.size()) {
        ++i;
        return c;
    }
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t cp = c & (0x3Fu >> n);
    for (std::size_t k = 1; k <= n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d >> 6) != 2) {
            ++i;
            return c;
        }
        cp = (cp << 6) | (d & 0x3Fu);
    }
    i += n + 1;
    return cp;
}

// The base letters of a code point, lower case: "e" for É, "oe" for œ; other characters as they are.
std::u32string_view base(char32_t c, char32_t& seul)
{
    if (c >= 'A' && c <= 'Z')
        c += 32;
    // The returned view may point into `seul`, so it must be used before the next call overwrites
    // it, as cle_francaise does by appending at once.
    seul = c;
    if (c < 0xC0)
        return {&seul, 1};
    switch (c) {
    case U'à':
    case U'á':
    case U'â':
    case U'ã':
    case U'ä':
    case U'å':
    case U'À':
    case U'Á':
    case U'Â':
    case U'Ã':
    case U'Ä':
    case U'Å':
        return U"a";
    case U'æ':
    case U'Æ':
        return U"ae";
    case U'ç':
    case U'Ç':
        return U"c";
    case U'è':
    case U'é':
    case U'ê':
    case U'ë':
    case U'È':
    case U'É':
    case U'Ê':
    case U'Ë':
        return U"e";
    case U'ì':
    case U'í':
    case U'î':
    case U'ï':
    case U'Ì':
    case U'Í':
    case U'Î':
    case U'Ï':
        return U"i";
    case U'ñ':
    case U'Ñ':
        return U"n";
    case U'ò':
    case U'ó':
    case U'ô':
    case U'õ':
    case U'ö':
    case U'ø':
    case U'Ò':
    case U'Ó':
    case U'Ô':
    case U'Õ':
    case U'Ö':
    case U'Ø':
        return U"o";
    case U'œ':
    case U'Œ':
        return U"oe";
    case U'ù':
    case U'ú':
    case U'û':
    case U'ü':
    case U'Ù':
    case U'Ú':
    case U'Û':
    case U'Ü':
        return U"u";
    case U'ý':
    case U'ÿ':
    case U'Ý':
    case U'Ÿ':
        return U"y";
    default:
        return {&seul, 1};
    }
}

char32_t minuscule(char32_t c)
{
    // Latin-1 capitals À (0xC0) to Þ (0xDE) sit 32 below their small letters; × (0xD7) is skipped
    // because it has no case.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    if (c == U'Œ')
        return U'œ';
    if (c == U'Ÿ')
        return U'ÿ';
    return c;
}

} // namespace

CleFrancaise cle_francaise(std::string_view s)
{
    CleFrancaise k;
    k.base.reserve(s.size());
    k.minuscules.reserve(s.size());
    char32_t seul = 0;
    for (std::size_t i = 0; i < s.size();) {
        // suivant always advances i by at least one byte, so the loop ends.
        const char32_t c = suivant(s, i);
        k.base += base(c, seul);
        k.minuscules += minuscule(c);
    }
    return k;
}

int compare_francais(std::string_view a, std::string_view b)
{
    return cle_francaise(a).compare(cle_francaise(b));
}

} // namespace orbilune
