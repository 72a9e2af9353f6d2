/*
 * Reads stored box states and writes the French texts of the boxes shown when the settings cannot
 * be saved or were moved aside.
 */
#include "fetes/reglages_familles.h"

namespace orbilune {

bool lit_option(const std::string& valeur, bool defaut)
{
    if (valeur == "1")
        return true;
    if (valeur == "0")
        return false;
    return defaut;
}

std::string message_reglages_non_enregistres(bool illisible, const std::string& fichier, bool lecture_seule,
                                             const std::string& raison)
{
    // French spacing: a no-break space inside the quotes and before the colon.
    if (illisible)
        return "Le fichier des réglages «\u00a0" + fichier
            + "\u00a0» n'a pas pu être lu\u00a0: il est laissé tel quel, et les réglages de cette session ne "
              "seront pas enregistrés.";
    // The checks run in order, so an unreadable file is reported as such even when it is also
    // read-only.
    if (lecture_seule)
        return "Le fichier des réglages «\u00a0" + fichier
            + "\u00a0» est en lecture seule\u00a0: il est laissé tel quel, et les changements de cette session ne "
              "seront pas enregistrés.";
    // An empty file name means no home folder is known, and any raison is ignored in that case.
    if (fichier.empty())
        return "Les réglages n'ont pas pu être enregistrés\u00a0: aucun dossier personnel n'est connu.";
    return "Les réglages n'ont pas pu être enregistrés dans «\u00a0" + fichier + "\u00a0»"
        + (raison.empty() ? "" : "\u00a0: " + raison) + ".";
}

std::string message_reglages_mis_de_cote(const std::string& fichier, const std::string& mis_de_cote)
{
    // The 1 Mo limit is fixed text here.
    return "Le fichier des réglages «\u00a0" + fichier
        + "\u00a0» est trop grand pour en être un (plus de 1\u00a0Mo)\u00a0: il est mis de côté sous le nom «\u00a0"
        + mis_de_cote + "\u00a0», et les réglages par défaut sont repris.";
}

} // namespace orbilune
