#pragma once
// Naw-Rúz, the first day of the Bahá'í year, in the Gregorian calendar: 21 March up to 2014
// (171 B.E.); from 2015 (172 B.E.) the day on which the vernal equinox falls before sunset in
// Tehran, from a table computed once (data/genere_naw_ruz.py).
#include <string_view>

namespace orbilune {

// The table's years and days, one digit a year: the day of March less 19 (2 for 21 March).
inline constexpr int premiere_annee_table_naw_ruz = 2015;
inline constexpr int derniere_annee_table_naw_ruz = 4000;
extern const std::string_view jours_naw_ruz;

// Day of March of Naw-Rúz of a Gregorian year. Beyond the table, the day of the table's year a
// whole number of 400-year cycles earlier: the equinox keeps to the Gregorian cycle within a day
// over millennia.
inline int jour_mars_naw_ruz(int annee)
{
    if (annee < premiere_annee_table_naw_ruz)
        return 21;
    constexpr int cycle = 400;
    while (annee > derniere_annee_table_naw_ruz)
        annee -= cycle * ((annee - derniere_annee_table_naw_ruz + cycle - 1) / cycle);
    return 19 + (jours_naw_ruz[static_cast<std::size_t>(annee - premiere_annee_table_naw_ruz)] - '0');
}

} // namespace orbilune
