#include "kernel/nombres.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace orbilune {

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

std::optional<double> valeur_texte(std::string_view texte)
{
    std::size_t i = 0;
    while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t'))
        ++i;
    std::string nombre;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-'))
        nombre += texte[i++];
    auto chiffres = [&] {
        bool vu = false;
        while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') {
            nombre += texte[i++];
            vu = true;
        }
        return vu;
    };
    bool vu = chiffres();
    if (i < texte.size() && texte[i] == '.') {
        nombre += texte[i++];
        vu = chiffres() || vu;
    }
    if (!vu)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i + 1 < texte.size() && (texte[i] == 'e' || texte[i] == 'E' || texte[i] == 'd' || texte[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exposant = "e";
        if (texte[j] == '+' || texte[j] == '-')
            exposant += texte[j++];
        if (j < texte.size() && texte[j] >= '0' && texte[j] <= '9') {
            nombre += exposant;
            i = j;
            chiffres();
        }
    }
    const char* debut = nombre.data();
    if (*debut == '+')
        ++debut;
    double v = 0;
    const auto [p, ec] = std::from_chars(debut, nombre.data() + nombre.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Too small rounds to 0; too large does not fit.
        if (nombre.find("e-") != std::string::npos)
            return 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::int64_t> entier_en_tete(std::string_view texte)
{
    std::size_t i = 0;
    while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t'))
        ++i;
    std::size_t debut = i;
    if (i < texte.size() && texte[i] == '+')
        debut = ++i;
    else if (i < texte.size() && texte[i] == '-')
        ++i;
    std::size_t fin = i;
    while (fin < texte.size() && texte[fin] >= '0' && texte[fin] <= '9')
        ++fin;
    if (fin == i)
        return std::nullopt;
    std::int64_t n = 0;
    const auto [p, ec] = std::from_chars(texte.data() + debut, texte.data() + fin, n);
    if (ec != std::errc() || p != texte.data() + fin)
        return std::nullopt;
    return n;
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
