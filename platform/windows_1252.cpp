/*
 * Converts between Windows-1252 bytes, UTF-8 and UTF-16 little-endian through one shared UTF-8
 * decoder, which rejects malformed sequences, and one encoder. Bytes 0x80–0x9F go through a
 * 32-entry table, and every other Windows-1252 byte equals its code point. Each public function
 * treats invalid UTF-8 in its own way: escaping it, copying it, reading it as Windows-1252, or
 * failing validation.
 */
#include "platform/windows_1252.h"

namespace orbilune::plateforme {

namespace {

// Windows-1252 characters 0x80 to 0x9F; the five undefined ones keep their C1 code.
constexpr char16_t cp1252_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Chooses 1 to 4 bytes by range; for example, U+00E9 gives 0xC3 (0xC0|0x03) then 0xA9 (0x80|0x29).
void ajoute_utf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point that starts at byte i and the number of bytes it takes; 0 bytes when the
// sequence there is not UTF-8.
std::size_t lit_utf8(std::string_view s, std::size_t i, char32_t& v)
{
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t suite = 0;
    if (c < 0x80) {
        v = c;
        return 1;
    }
    // Continuation bytes 0x80–0xBF cannot start a sequence. Lead bytes 0xC0 and 0xC1 could only
    // start overlong forms, and 0xF5 and above would go past U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
        suite = 1;
        v = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        suite = 2;
        v = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        suite = 3;
        v = c & 0x07;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k <= suite; ++k) {
        // A sequence cut short by the end of the text is invalid, so reading never goes past the
        // end.
        if (i + k >= s.size())
            return 0;
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80)
            return 0;
        v = (v << 6) | (d & 0x3F);
    }
    // Checks made after assembly: E0 80 80 gives 0, below 0x800, so it is overlong; ED A0 80 gives
    // 0xD800, a surrogate; F4 90 80 80 gives 0x110000.
    if ((suite == 2 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) || (suite == 3 && (v < 0x10000 || v > 0x10FFFF)))
        return 0;
    return suite + 1;
}

} // namespace

std::string depuis_ansi(const std::string& octets)
{
    std::string r;
    r.reserve(octets.size() + octets.size() / 8);
    for (char c : octets) {
        const auto b = static_cast<unsigned char>(c);
        // Outside 0x80–0x9F a byte is its own code point, so 0xE9 becomes U+00E9.
        ajoute_utf8(r, b >= 0x80 && b <= 0x9F ? cp1252_80_9f[b - 0x80] : b);
    }
    return r;
}

bool utf8_valide(const std::string& octets)
{
    char32_t v = 0;
    for (std::size_t i = 0, n = 0; i < octets.size(); i += n)
        if ((n = lit_utf8(octets, i, v)) == 0)
            return false;
    return true;
}

std::string utf8_echappe(std::string_view octets)
{
    static constexpr char chiffres[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(octets.size());
    char32_t v = 0;
    for (std::size_t i = 0, n = 0; i < octets.size(); i += n) {
        n = lit_utf8(octets, i, v);
        if (n == 0) {
            const auto b = static_cast<unsigned char>(octets[i]);
            // An undecodable byte becomes four ASCII characters, with 0xFF giving "\xFF", and the
            // scan moves on by one byte so the next valid sequence is kept.
            r += {'\\', 'x', chiffres[b >> 4], chiffres[b & 0xF]};
            n = 1;
        } else {
            r += octets.substr(i, n);
        }
    }
    return r;
}

std::string vers_ansi(const std::string& texte)
{
    std::string r;
    r.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        char32_t v = 0;
        const std::size_t n = lit_utf8(texte, i, v);
        if (n == 0) {
            r += texte[i++];
            continue;
        }
        i += n;
        char octet = '?';
        // Code points below 0x80 and from 0xA0 to 0xFF have the same value as their byte. Every
        // other code point is searched for in the table, and a code point that is not found
        // becomes '?'.
        if (v < 0x80 || (v >= 0xA0 && v <= 0xFF)) {
            octet = static_cast<char>(v);
        } else {
            for (int k = 0; k < 32; ++k)
                if (cp1252_80_9f[k] == v)
                    octet = static_cast<char>(0x80 + k);
        }
        r += octet;
    }
    return r;
}

std::string vers_utf16le(const std::string& texte)
{
    std::string r;
    r.reserve(2 * texte.size());
    const auto unite = [&r](char32_t u) {
        r += static_cast<char>(u & 0xFF);
        r += static_cast<char>(u >> 8);
    };
    for (std::size_t i = 0; i < texte.size();) {
        char32_t v = 0;
        std::size_t n = lit_utf8(texte, i, v);
        if (n == 0) { // a stray byte is read as Windows-1252
            // The stray byte alone goes through depuis_ansi and is decoded back to its
            // Windows-1252 code point.
            lit_utf8(depuis_ansi(texte.substr(i, 1)), 0, v);
            n = 1;
        }
        i += n;
        if (v >= 0x10000) {
            // Past U+FFFF a surrogate pair is written: U+1F600 gives 0xD83D then 0xDE00, each with
            // its low byte first.
            unite(0xD800 + ((v - 0x10000) >> 10));
            unite(0xDC00 + ((v - 0x10000) & 0x3FF));
        } else {
            unite(v);
        }
    }
    return r;
}

std::optional<std::string> depuis_utf16le(const std::string& octets)
{
    std::string r;
    r.reserve(octets.size() / 2);
    // Units are read low byte first; an odd trailing byte is dropped by the loop bound.
    for (std::size_t i = 0; i + 1 < octets.size(); i += 2) {
        const auto unite = [&](std::size_t k) {
            return static_cast<char32_t>(static_cast<unsigned char>(octets[k])
                                         | static_cast<unsigned char>(octets[k + 1]) << 8);
        };
        char32_t u = unite(i);
        // A high surrogate counts only when a low one follows, with D83D DE00 giving U+1F600, and
        // the loop then skips the second unit. Any other surrogate yields nothing.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < octets.size() && unite(i + 2) >= 0xDC00 && unite(i + 2) <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (unite(i + 2) - 0xDC00);
            i += 2;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            return std::nullopt;
        }
        ajoute_utf8(r, u);
    }
    return r;
}

} // namespace orbilune::plateforme
