#include "install/assistant.h"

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

} // namespace

std::string texte_version()
{
    return std::to_string(version_majeure) + "." + std::to_string(version_mineure) + "."
        + std::to_string(version_revision);
}

Legendes legendes(const DescriptionInstallation& d)
{
    return {"Bienvenue dans le programme d'installation de " + d.groupe, "Installation du programme " + d.nom_programme,
            "Lancer " + d.nom_programme, "Désinstallation complète de " + d.nom_programme,
            "Effacer les réglages de " + d.nom_programme};
}

ChangementPage page_suivante(std::int16_t page, Choix choix)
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
    c.precedent_actif = true;
    c.suivant_actif = false;
    return c;
}

ChangementPage page_precedente(std::int16_t page, Choix choix)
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
    c.suivant_actif = true;
    c.precedent_actif = c.page != 0;
    return c;
}

} // namespace orbilune::installateur
