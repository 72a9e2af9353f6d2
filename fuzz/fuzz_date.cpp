// A day/month/year text as the windows read it, and the date found formatted back.
#include "kernel/date_civile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    if (const auto d = orbilune::normalise_date(texte)) {
        (void)orbilune::format_date(*d, "dddd d mmmm yyyy");
        (void)orbilune::jour_semaine_civil(*d, 2);
    }
    return 0;
}
