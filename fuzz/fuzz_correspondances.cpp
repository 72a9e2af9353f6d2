// The numbers typed into the correspondence window's fields: the input is split at line ends
// into the day, month and year fields and the Julian-day field, then drives the window's events
// (Calcul, a calendar's button, the steps) as a user would, several in a row.
#include "calendars/saisie_correspondances.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace orbilune;

namespace {

// The next line of the input, or the rest of it.
std::string ligne_suivante(std::string& reste)
{
    const std::size_t fin = reste.find('\n');
    std::string l = reste.substr(0, fin);
    reste = fin == std::string::npos ? std::string() : reste.substr(fin + 1);
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille < 1)
        return 0;
    // The first byte chooses the events, the lines that follow fill the fields.
    const unsigned choix = donnees[0];
    std::string reste(reinterpret_cast<const char*>(donnees) + 1, taille - 1);

    SaisieCorrespondances s;
    for (int tour = 0; tour < 3 && !reste.empty(); ++tour) {
        for (auto& champ : s.champs_date)
            champ = ligne_suivante(reste);
        change_jour_julien(s, ligne_suivante(reste));
        const unsigned c = (choix >> (2 * tour)) & 3;
        const int calendrier = static_cast<int>(choix + 7 * static_cast<unsigned>(tour)) % nombre_calendriers;
        if (c == 0) {
            clic_calendrier(s, calendrier);
            calcul(s);
        } else if (c == 1) {
            clic_calendrier(s, calendrier);
        } else if (c == 2) {
            pas_date(s, tour, (choix & 0x80) ? -1 : 1);
        } else {
            vide_champs_date(s);
            pas_date(s, 3, (choix & 0x40) ? -1 : 1);
        }
    }
    return 0;
}
