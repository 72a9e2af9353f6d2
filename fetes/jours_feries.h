#pragma once
// The days off (jours fériés) of a French département, year by year: the rules are a table, each
// with the years it held and the text that founded it; the engine places them in a year.
#include "kernel/date_civile.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orbilune {

// A département the program knows: its code ("57", "2A", "972") and its name.
struct Departement {
    std::string_view code;
    std::string_view nom;
};

// Every département the program knows, in the order of their codes: 01 to 95 (2A and 2B in
// place of 20), then 971 to 978. The Pacific collectivities are left out.
std::span<const Departement> departements();

// The département of a code as the user types it ("57", "2a", "972"), nothing when the program
// does not know it. The empty code is mainland France.
std::optional<Departement> departement(std::string_view code);

// What mainland France's days off are chosen by: the code of no département.
inline constexpr std::string_view france_metropolitaine{};

struct JourFerie {
    Jma date;
    std::string_view nom;  // as the feast list names the day: "Fête du travail", "Vendredi saint"
    bool regional = false; // kept in this département only, not in mainland France
    friend bool operator==(const JourFerie&, const JourFerie&) = default;
};

// The days off of a year in a département (a known code, or france_metropolitaine), by date.
// Days off began with the Concordat of 1802: none before.
std::vector<JourFerie> jours_feries(int annee, std::string_view code_departement = france_metropolitaine);

// True when a day is off in that département.
bool est_ferie(const std::vector<JourFerie>& feries, const Jma& jour);

} // namespace orbilune
