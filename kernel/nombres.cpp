#include "kernel/nombres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace orbilune {

namespace {

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

bool parmi(std::string_view lettres, char c)
{
    return lettres.find(c) != std::string_view::npos;
}

} // namespace

std::string texte_decimal(double x)
{
    if (x == 0 || !std::isfinite(x))
        return "0";
    char tampon[400];
    const auto [p, ec] = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed);
    if (ec != std::errc())
        return "0";
    return std::string(tampon, p);
}

namespace {

// Reads a number at the start of a text in the shape of a form. The number's characters are
// gathered as std::from_chars reads them ("-", digits, ".", "e", the exponent), which knows no locale.
struct LecteurNombre {
    std::string_view t;
    const FormeNombre& forme;
    std::size_t i = 0;   // where the next character of the number is looked for
    std::string n{};     // the characters gathered
    std::size_t fin = 0; // just past the number's last character so far
    // The digits of the mantissa; the first non-zero one and the count before the point give the
    // order of magnitude, which tells a number too large from one too small.
    long long chiffres = 0, premier_non_nul = -1;

    char car(std::size_t k) const { return k < t.size() ? t[k] : '\0'; }
    bool blanc(std::size_t k) const { return k < t.size() && parmi(forme.blancs, t[k]); }
    // Where the next character of the number is looked for after `k`.
    std::size_t apres(std::size_t k) const
    {
        while (forme.blancs_dedans && blanc(k))
            ++k;
        return k;
    }

    // The blanks before the number and its sign; true when it is negative.
    bool signe()
    {
        while (blanc(i))
            ++i;
        const bool negatif = car(i) == '-';
        if (negatif || (car(i) == '+' && forme.plus)) {
            if (negatif)
                n += '-';
            i = apres(i + 1);
        }
        return negatif;
    }

    void mantisse()
    {
        while (chiffre(car(i))) {
            if (premier_non_nul < 0 && t[i] != '0')
                premier_non_nul = chiffres;
            n += t[i];
            ++chiffres;
            fin = i + 1;
            i = apres(i + 1);
        }
    }

    // The decimal point and the digits after it.
    void decimales()
    {
        if (!forme.decimales || !(car(i) == '.' || (forme.virgule && car(i) == ',')))
            return;
        if (chiffres > 0)
            fin = i + 1;
        n += '.';
        i = apres(i + 1);
        mantisse();
    }

    // The exponent, counted only with digits after its letter and sign; its value, held below
    // ten digits.
    long long exposant()
    {
        long long valeur = 0;
        if (i >= t.size() || !parmi(forme.exposants, t[i]))
            return valeur;
        std::size_t j = apres(i + 1);
        std::string e = "e";
        const bool moins = car(j) == '-';
        if (moins || car(j) == '+') {
            e += car(j);
            j = apres(j + 1);
        }
        if (!chiffre(car(j)))
            return valeur;
        while (chiffre(car(j))) {
            e += t[j];
            valeur = std::min(valeur * 10 + (t[j] - '0'), 1'000'000'000LL);
            fin = j + 1;
            j = apres(j + 1);
        }
        n += e;
        return moins ? -valeur : valeur;
    }
};

} // namespace

NombreLu lit_nombre_en_tete(std::string_view t, const FormeNombre& forme)
{
    LecteurNombre l{t, forme};
    const bool negatif = l.signe();
    l.mantisse();
    const long long avant_point = l.chiffres;
    l.decimales();
    if (l.chiffres == 0)
        return {};
    const long long exposant = l.exposant();

    NombreLu r;
    r.trouve = true;
    r.fin = l.fin;
    const auto [p, ec] = std::from_chars(l.n.data(), l.n.data() + l.n.size(), r.valeur);
    if (ec == std::errc::result_out_of_range) {
        r.hors_limites = true;
        const bool petit = l.premier_non_nul < 0 || avant_point - 1 - l.premier_non_nul + exposant < 0;
        r.valeur = petit ? 0.0 : HUGE_VAL;
        if (negatif)
            r.valeur = -r.valeur;
    }
    return r;
}

std::optional<double> nombre_seul(std::string_view texte, const FormeNombre& forme)
{
    const NombreLu r = lit_nombre_en_tete(texte, forme);
    if (!r.trouve || r.hors_limites)
        return std::nullopt;
    for (std::size_t k = r.fin; k < texte.size(); ++k)
        if (!parmi(forme.blancs, texte[k]))
            return std::nullopt;
    return r.valeur;
}

std::optional<double> valeur_texte(std::string_view texte)
{
    const NombreLu r = lit_nombre_en_tete(texte, {.blancs = " \t", .exposants = "eEdD"});
    if (r.hors_limites && r.valeur != 0) // too small reads as 0, too large does not fit
        return std::nullopt;
    return r.valeur;
}

std::optional<std::int64_t> entier_en_tete(std::string_view texte)
{
    const NombreLu n = lit_nombre_en_tete(texte, {.decimales = false, .exposants = ""});
    // Beyond 2^63 the number is no 64-bit integer.
    if (!n.trouve || n.hors_limites || std::fabs(n.valeur) >= 9.2e18)
        return std::nullopt;
    return static_cast<std::int64_t>(n.valeur);
}

std::optional<std::int16_t> entier_16(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const double r = std::nearbyint(x);
    if (r < -32768 || r > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

} // namespace orbilune
