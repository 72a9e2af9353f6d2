#pragma once
// Who made the program and where to reach them, in one place: the about box shows and links
// whatever is set here. Also how texts name the program.
#include <array>
#include <string>
#include <string_view>

namespace orbilune {

struct Auteur {
    std::string_view nom;
    std::string_view courriel;
};

inline constexpr std::string_view nom_programme = "Orbilune";
// The project's version, from the build: the about box and every program's --version agree.
inline constexpr std::string_view version_programme = "Version " ORBILUNE_VERSION;
inline constexpr std::array<Auteur, 2> auteurs{{
    {"Claire Lunel", "claire.lunel@orbilune.example"},
    {"Julien Grégoire", "julien.gregoire@orbilune.example"},
}};
inline constexpr std::string_view site_web = "https://orbilune.example/";

// The link that writes to an author: "mailto:" and the address.
std::string lien_courriel(const Auteur& auteur);

// The host name of a web address, as the about box shows it ("orbilune.example"): the text
// between "//" and the next "/", ":", "?" or "#"; the whole text when it holds no "//".
std::string hote_site(std::string_view adresse);

// "de" and a name as French writes it: elided before a vowel ("d'Orbilune"), else "de Lunaire".
std::string de_nom(std::string_view nom);

// The name of a print job, which a print queue and a PDF's title show: the program's name, a
// dash and what is printed, its runs of spaces made single ("Orbilune — Fêtes de l'année 2025").
std::string nom_document(std::string_view sujet);

} // namespace orbilune
