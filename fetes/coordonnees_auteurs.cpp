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

} // namespace orbilune
