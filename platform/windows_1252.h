#pragma once
// The ANSI code page of the files the installer reads and writes (Install.inf, shortcut
// files): Windows-1252, one byte a character.
#include <optional>
#include <string>
#include <string_view>

namespace orbilune::plateforme {

// Windows-1252 bytes as UTF-8 text; the five undefined bytes keep their C1 code.
std::string depuis_ansi(const std::string& octets);

// True when the bytes are valid UTF-8 (no overlong form, surrogate or code past U+10FFFF).
bool utf8_valide(const std::string& octets);

// The bytes as text: valid UTF-8 kept, each other byte written "\xFF", so that the result is
// valid UTF-8 whatever it quotes.
std::string utf8_echappe(std::string_view octets);

// UTF-8 text as Windows-1252 bytes: a character the code page lacks becomes "?", a byte
// that is not part of valid UTF-8 is kept as it is.
std::string vers_ansi(const std::string& texte);

// UTF-8 text as UTF-16 little-endian bytes, without a terminating zero.
std::string vers_utf16le(const std::string& texte);

// UTF-16 little-endian bytes as UTF-8 text; nothing when a surrogate stands alone.
std::optional<std::string> depuis_utf16le(const std::string& octets);

} // namespace orbilune::plateforme
