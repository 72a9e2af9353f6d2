/*
 * Builds the small texts used by the about box and by printing: a mail link, the host of a web
 * address, a French "de" phrase with elision, and a print job's name.
 */
#include "fetes/coordonnees_auteurs.h"

namespace orbilune {

std::string lien_courriel(const Auteur& auteur)
{
    return "mailto:" + std::string(auteur.courriel);
}

std::string hote_site(std::string_view adresse)
{
    const auto debut = adresse.find("//");
    if (debut == std::string_view::npos)
        return std::string(adresse);
    const std::string_view reste = adresse.substr(debut + 2);
    return std::string(reste.substr(0, reste.find_first_of("/:?#")));
}

std::string de_nom(std::string_view nom)
{
    // Vowels, plain or accented as French capitals and small letters write them.
    static constexpr std::string_view voyelles[] = {"A", "E", "I", "O", "U", "a", "e", "i", "o", "u", "À", "Â",
                                                    "É", "È", "Ê", "Î", "Ô", "à", "â", "é", "è", "ê", "î", "ô"};
    // Each vowel is compared as a whole prefix, so an accented capital matches on its full
    // multibyte sequence. A name beginning with a letter outside this list, such as "h" or "Y",
    // takes "de".
    for (std::string_view v : voyelles)
        if (nom.starts_with(v))
            return "d'" + std::string(nom);
    return "de " + std::string(nom);
}

std::string nom_document(std::string_view sujet)
{
    std::string n = std::string(nom_programme) + " — ";
    bool espace = false;
    for (char c : sujet) {
        if (c == ' ') {
            espace = true;
            continue;
        }
        // A space is added only before a following character, and never after the trailing space
        // of " — ". Leading and trailing spaces are therefore dropped and inner runs become one.
        if (espace && n.back() != ' ')
            n += ' ';
        espace = false;
        n += c;
    }
    return n;
}

} // namespace orbilune
