#pragma once
// The pages of the program's help, in the order of its contents list (the introduction first),
// and the page that each window's "Infos" opens.
#include <array>
#include <string_view>

namespace orbilune {

struct PageAide {
    std::string_view fichier; // in the help folder, e.g. "calendrier-juif.html"
    std::string_view titre;   // as the contents list shows it
};

inline constexpr std::array<PageAide, 14> pages_aide{{
    {"index.html", "Bienvenue dans Orbilune"},
    {"fenetre-principale.html", "La fenêtre principale"},
    {"fetes.html", "Les fêtes de l'année"},
    {"calendriers.html", "Les calendriers en bref"},
    {"lieu.html", "Lever et coucher du Soleil"},
    {"correspondances.html", "Correspondances entre calendriers"},
    {"calendrier-juif.html", "Le calendrier hébreu"},
    {"calendrier-musulman.html", "Le calendrier musulman"},
    {"calendrier-pataphysique.html", "Le calendrier 'pataphysique"},
    {"fetes-orthodoxes.html", "Les fêtes mobiles orthodoxes russes"},
    {"repartition.html", "La répartition des dates de Pâques"},
    {"derive-equinoxes.html", "La dérive des équinoxes de printemps"},
    {"impression.html", "Imprimer"},
    {"a-propos.html", "À propos d'Orbilune"},
}};

// The help page of a window by its form name ("Russe", "CalPata", ...); the introduction for
// any other name.
std::string_view page_aide_fenetre(std::string_view fenetre);

// Position of a page in the contents list, or -1 when it is not one of the help's pages.
int rang_page_aide(std::string_view fichier);

} // namespace orbilune
