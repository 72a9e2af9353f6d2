#pragma once
// Numbers as the program reads and writes them in texts: fields, files, arguments. Every reading
// is the C locale's, whatever the user's locale: a French user's program reads "48.5" as 48.5.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbilune {

// A number in plain decimal, as short as it can be while reading back exactly: "2451545", "-0.5".
std::string texte_decimal(double x);

// The shape of the number at the start of a text. Each reader of the program names its own:
// which blanks it skips and where, whether "+" leads, whether a decimal point (or comma) and an
// exponent count.
struct FormeNombre {
    std::string_view blancs = " \t";   // skipped before the number
    bool blancs_dedans = false;        // skipped between its characters too ("1 234.5")
    bool plus = true;                  // a leading "+" is read (never followed by "-")
    bool decimales = true;             // a decimal point and the digits after it
    bool virgule = false;              // "," is a decimal point too ("48,5" typed by a French user)
    std::string_view exposants = "eE"; // letters that start an exponent; one counts only with digits after it
};

struct NombreLu {
    bool trouve = false;       // the text starts with a number (at least one digit)
    double valeur = 0;         // 0 without a number
    bool hors_limites = false; // too large (valeur is ±infinity) or too small (valeur is 0) for a double
    std::size_t fin = 0;       // just past the number's last character
};

// The number at the start of `texte` in the shape `forme`; the rest of the text is not looked at.
NombreLu lit_nombre_en_tete(std::string_view texte, const FormeNombre& forme);

// The number when it is the whole text, blanks of the form around it allowed; nothing for any
// other text and for a number beyond a double's range.
std::optional<double> nombre_seul(std::string_view texte, const FormeNombre& forme);

// The number at the start of a text, as a field is read: leading blanks, a sign, digits, a decimal
// point, an exponent (e, E, d or D); whatever follows is ignored and a text without a number reads
// as 0. Nothing when the number is too large for a double.
std::optional<double> valeur_texte(std::string_view texte);

// The whole number a text begins with: leading blanks, a sign, digits ("1445a" and "1445.5" read
// 1445). Nothing when no digit comes first or the number is beyond 64 bits.
std::optional<std::int64_t> entier_en_tete(std::string_view texte);

// A number rounded to a 16-bit integer (halves to the even neighbour); nothing outside the range.
std::optional<std::int16_t> entier_16(double x);

} // namespace orbilune
