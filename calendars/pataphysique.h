#pragma once
// Pataphysique: the Pataphysical calendar. Thirteen months of 28 days (Gidouille 29, Gueules 29
// in a leap year), year 1 beginning on 8 September 1873 (1 Absolu 1); every month begins on a
// Sunday, so every 13th is a Friday and the 29th belongs to no weekday.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbilune {

// Month names by number, 1 "Absolu" to 13 "Phalle" (index 0 unused).
extern const std::array<std::string_view, 14> noms_mois_pataphysiques;

// By Gregorian month (1 = January, index 0 unused): the Pataphysical day number that the month's
// first day would have if counted on in month `mois_du_premier`, so that day d of the Gregorian
// month is number premier_jour_mois + d − 1 there, at most one month carry away.
inline constexpr std::array<int, 13> premier_jour_mois{0, 4, 7, 7, 10, 12, 15, 17, 19, 22, 24, 27, 1};
inline constexpr std::array<int, 13> mois_du_premier{0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2, 4};

// The 377 feast entries, Absolu 1..29, Haha 1..29, ... Phalle 1..29.
extern const std::array<std::string_view, 377> fetes_pataphysiques;

// A Pataphysical date: day (1..29 for a day of a Gregorian month), month 1..13, year.
struct DatePataphysique {
    int jour = 0;
    int mois = 0;
    int annee = 0;
};

// The Pataphysical date of a Gregorian date; nothing for a month outside 1..12.
std::optional<DatePataphysique> jour_pataphysique(std::int16_t jour, std::int16_t mois, std::int16_t annee);

// "day month year": "4 Décervelage 127".
std::string texte_date_pataphysique(const DatePataphysique& date);

// The same text from a Gregorian date; empty for a month outside 1..12.
std::string date_pataphysique(std::int16_t jour, std::int16_t mois, std::int16_t annee);

// The feast entry of a Pataphysical date; empty for a day outside 1..29.
std::string_view fete_pataphysique(const DatePataphysique& date);

// The feast entry of day 1..29 of a month named in any case ("absolu", "PÉDALE");
// empty for another name or day.
std::string_view fete_pataphysique(std::string_view mois, std::int16_t jour);

// Caption of a feast class ("SPp", "SPs", "SS", "ST", "SQ", "V", case included); empty otherwise.
std::string_view nom_classe_fete(std::string_view classe);

// A feast entry cut as the windows read it: the class before the first backslash, the weekday
// code as the two characters after it, the feast name after the third backslash (the name may
// itself hold backslashes).
struct ChampsFete {
    std::string_view classe;
    std::string_view code_jour;
    std::string_view nom;
};
ChampsFete champs_fete(std::string_view entree);

// Colour family and weight of a feast class, shared by every window that shows feasts: red for
// the Suprêmes Premières, green for the Secondes and Tierces, blue for the Quartes and the
// Vacuations; bold for "SPp", "SS" and "SQ". Each window picks its own shade of the family.
enum class TeinteFete { aucune, rouges, vertes, bleues };
TeinteFete teinte_fete(std::string_view classe);
bool fete_en_gras(std::string_view classe);

} // namespace orbilune
