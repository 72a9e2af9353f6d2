/*
 * Maps a window's form name to its help page and finds a page's position in the contents list.
 * Unknown names fall back to the list's first entry.
 */
#include "fetes/pages_aide.h"

#include <utility>

namespace orbilune {

std::string_view page_aide_fenetre(std::string_view fenetre)
{
    static constexpr std::pair<std::string_view, std::string_view> pages[] = {
        {"FormFestara", "fenetre-principale.html"},
        {"Param", "lieu.html"},
        {"Calendriers", "correspondances.html"},
        {"CalJuif", "calendrier-juif.html"},
        {"CalArab", "calendrier-musulman.html"},
        {"CalPata", "calendrier-pataphysique.html"},
        {"Russe", "fetes-orthodoxes.html"},
        {"Repartition", "repartition.html"},
        {"FormEquinoxe", "derive-equinoxes.html"},
        {"Imprim", "impression.html"},
        {"apropos", "a-propos.html"},
    };
    // A linear scan in table order: the first matching form name wins.
    for (const auto& [f, page] : pages)
        if (f == fenetre)
            return page;
    // Any unmatched name, the empty one included, opens pages_aide[0].
    return pages_aide[0].fichier;
}

int rang_page_aide(std::string_view fichier)
{
    // The position is the index in pages_aide.
    for (std::size_t i = 0; i < pages_aide.size(); ++i)
        if (pages_aide[i].fichier == fichier)
            return static_cast<int>(i);
    // Any file that is not in the contents list gives -1.
    return -1;
}

} // namespace orbilune
