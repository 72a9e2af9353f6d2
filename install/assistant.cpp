#include "install/assistant.h"

#include <string_view>

namespace orbilune::installateur {

namespace {

// Page 1 shows the chosen page; coming from the start page also renames "Annuler".
void page_choisie(ChangementPage& c, Choix choix, bool en_avant)
{
    c.depart = false;
    if (choix == Choix::installer)
        c.installation = true;
    if (choix == Choix::desinstaller) {
        c.desinstallation = true;
        c.verifier_desinstallation = true;
        c.annuler_devient_terminer = en_avant;
    }
}

// The buttons below a page: once installed, the installation page leads on by "Terminer >"
// and no longer cancels; the start page leads on once a choice is made.
void boutons(ChangementPage& c, Choix choix, bool installee)
{
    const bool installation_finie = c.page == 1 && choix == Choix::installer && installee;
    c.precedent_actif = c.page != 0;
    c.suivant_actif = (c.page == 0 && choix != Choix::aucun) || installation_finie;
    c.suivant_terminer = installation_finie;
    c.annuler_actif = !installation_finie;
}

} // namespace

std::string de(const std::string& nom)
{
    // The first letter, accented or not, in either case; a "y" is left out, most often a
    // consonant at the start of a name.
    static const std::string_view voyelles[] = {"a", "e", "i", "o", "u", "h", "à", "â", "æ", "é", "è", "ê", "ë", "î",
                                                "ï", "ô", "œ", "ù", "û", "ü", "A", "E", "I", "O", "U", "H", "À", "Â",
                                                "Æ", "É", "È", "Ê", "Ë", "Î", "Ï", "Ô", "Œ", "Ù", "Û", "Ü"};
    for (const std::string_view v : voyelles)
        if (nom.starts_with(v))
            return "d'" + nom;
    return "de " + nom;
}

std::string texte_version()
{
    return std::to_string(version_majeure) + "." + std::to_string(version_mineure) + "."
        + std::to_string(version_revision);
}

Legendes legendes(const DescriptionInstallation& d)
{
    return {"Bienvenue dans le programme d'installation " + de(d.groupe),
            "Installation du programme " + d.nom_programme, "Lancer " + d.nom_programme,
            "Désinstallation complète " + de(d.nom_programme), "Effacer les réglages " + de(d.nom_programme)};
}

ChangementPage page_suivante(std::int16_t page, Choix choix, bool installee)
{
    ChangementPage c;
    c.page = static_cast<std::int16_t>(page + 1);
    if (c.page == 0)
        c.depart = true;
    else if (c.page == 1)
        page_choisie(c, choix, true);
    else if (c.page == 2) {
        c.barre = false;
        c.finale = true;
        c.installation = false;
    }
    boutons(c, choix, installee);
    return c;
}

ChangementPage page_precedente(std::int16_t page, Choix choix, bool installee)
{
    ChangementPage c;
    c.page = static_cast<std::int16_t>(page - 1);
    if (c.page == 0) {
        c.depart = true;
        c.desinstallation = false;
        c.installation = false;
    } else if (c.page == 1) {
        page_choisie(c, choix, false);
    }
    boutons(c, choix, installee);
    return c;
}

ChangementPage fin_installation(std::int16_t page, Choix choix)
{
    ChangementPage c;
    c.page = page;
    boutons(c, choix, true);
    return c;
}

} // namespace orbilune::installateur
