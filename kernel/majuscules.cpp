/*
 * Upper-cases a UTF-8 string byte by byte: ASCII a to z and the two-byte Latin-1 small letters are
 * mapped, ÿ and œ by their own pairs, and every other byte is copied as it is.
 */
#include "kernel/majuscules.h"

namespace orbilune {

std::string majuscules(std::string_view texte)
{
    std::string r;
    r.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const auto c = static_cast<unsigned char>(texte[i]);
        if (c >= 'a' && c <= 'z') {
            r += static_cast<char>(c - 'a' + 'A');
            continue;
        }
        const bool suite = i + 1 < texte.size();
        // A lead byte at the end of the text sees 0 and is copied alone.
        const auto c2 = suite ? static_cast<unsigned char>(texte[i + 1]) : 0u;
        // Latin-1 letters à..þ (U+00E0..U+00FE, except ÷) sit 0x20 above their capitals.
        if (c == 0xC3 && c2 >= 0xA0 && c2 <= 0xBE && c2 != 0xB7) {
            r += static_cast<char>(0xC3);
            // é (C3 A9) becomes C3 89, which is É; both bytes are consumed.
            r += static_cast<char>(c2 - 0x20);
            ++i;
            continue;
        }
        if (c == 0xC3 && c2 == 0xBF) { // ÿ → Ÿ (U+0178)
            r += "\xC5\xB8";
            ++i;
            continue;
        }
        if (c == 0xC5 && c2 == 0x93) { // œ → Œ
            r += "\xC5\x92";
            ++i;
            continue;
        }
        r += static_cast<char>(c);
    }
    return r;
}

} // namespace orbilune
