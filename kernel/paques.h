#pragma once
// The Easter computus: Gregorian (anonymous algorithm) after 1582, Julian from 325 to 1582,
// unknowable before the Council of Nicaea.
#include "kernel/date_civile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orbilune {

// The two calendars that count Easter (and its distribution, and the Orthodox feasts).
enum class Calendrier { julien, gregorien };

// Easter is known from the Council of Nicaea on, by the Julian rule up to the reform.
inline constexpr int premiere_annee_paques = 325;
inline constexpr int derniere_annee_paques_julienne = 1582;

struct DatePaques {
    int jour; // 1..31
    int mois; // 3 or 4
    Calendrier calendrier;
};

// The two rules as a day counted from 1 March: 22 (22 March) to 56 (25 April), that is
// day of month + 31 × (month − 3). Both rules apply to any positive year that fits 32 bits
// (32-bit arithmetic: the Gregorian count runs them millions of times).
constexpr int indice_paques_julienne(std::int32_t annee)
{
    const std::int32_t a = annee % 4;
    const std::int32_t b = annee % 7;
    const std::int32_t c = annee % 19;
    const std::int32_t d = (19 * c + 15) % 30;
    const std::int32_t e = (2 * a + 4 * b - d + 34) % 7;
    return d + e + 22;
}

constexpr int indice_paques_gregorienne(std::int32_t annee)
{
    const std::int32_t a = annee % 19;
    const std::int32_t b = annee / 100;
    const std::int32_t c = annee % 100;
    const std::int32_t d = b / 4;
    const std::int32_t e = b % 4;
    const std::int32_t f = (b + 8) / 25;
    const std::int32_t g = (b - f + 1) / 3;
    const std::int32_t h = (19 * a + b - d - g + 15) % 30;
    const std::int32_t i = c / 4;
    const std::int32_t k = c % 4;
    const std::int32_t l = (32 + 2 * e + 2 * i - h - k) % 7;
    const std::int32_t m = (a + 11 * h + 22 * l) / 451;
    return h + l - 7 * m + 22;
}

// Easter by the Julian rule for any positive year, as the Orthodox Church keeps it.
DatePaques paques_julienne(int annee);

std::optional<DatePaques> date_comput(int annee);

// What the main window shows for a year: the calendar label, the Easter line and the
// civil date of Easter (none when unknowable). `index_mois` is the month selector's index
// (0 = January), which decides the label of 1582.
struct AffichageComput {
    std::string calendrier;
    std::string texte;
    std::optional<DateCivile> paques;
};
AffichageComput affiche_comput(int annee, int index_mois);

// The calendar label of a month of a year: Julian up to October 1582.
std::string libelle_calendrier(int annee, int index_mois);

} // namespace orbilune
