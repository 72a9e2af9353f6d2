/*
 * Runs one command line and returns its exit status: 0 on success, 2 on an argument error, with
 * the usage printed on the error stream. Commands come from seven groups, gathered in a fixed
 * order. The global words "aide", "--help", "-h" and "--version" are handled before any lookup,
 * and the first command whose name matches the first word receives the remaining words.
 */
#include "cli/commandes.h"

#include <algorithm>
#include <ostream>

namespace orbilune::cli {

namespace {

std::vector<Commande> toutes_les_commandes()
{
    std::vector<Commande> liste;
    // The group order fixes the order of the usage listing. Because the lookup returns on its
    // first match, it also decides which entry wins if two share a name.
    for (auto&& partie : {commandes_noyau(), commandes_astro(), commandes_religieuses(), commandes_correspondances(),
                          commandes_curiosites(), commandes_mois(), commandes_feries()})
        liste.insert(liste.end(), partie.begin(), partie.end());
    return liste;
}

void usage(std::ostream& o, const std::vector<Commande>& liste)
{
    o << "Usage : orbilune-cli COMMANDE [arguments]\n"
         "        orbilune-cli COMMANDE --help\n"
         "        orbilune-cli --version\n\nCommandes :\n";
    o << "  aide\n      Liste des commandes\n";
    for (const auto& c : liste)
        o << "  " << c.usage << "\n      " << c.description << '\n';
}

} // namespace

int execute(const Arguments& ligne, std::ostream& sortie, std::ostream& erreurs)
{
    const auto liste = toutes_les_commandes();
    if (ligne.empty()) {
        erreurs << "Commande manquante.\n";
        usage(erreurs, liste);
        return 2;
    }
    const std::string& nom = ligne[0];
    const Arguments args(ligne.begin() + 1, ligne.end());
    if (nom == "aide" || nom == "--help" || nom == "-h" || nom == "--version") {
        // "aide --help" asks for the usage, as "--help" does after any command.
        const bool aide =
            std::all_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; });
        // Arguments are refused except "--help" or "-h" after "aide", "--help" or "-h". For
        // example, "aide -h" prints the usage, while "--version -h" is an error.
        if (!args.empty() && !(aide && nom != "--version")) {
            argument_en_trop(erreurs, args[0]);
            erreurs << "Usage : orbilune-cli " << (nom == "--version" ? "--version" : "aide") << '\n';
            return 2;
        }
        if (nom == "--version")
            sortie << "orbilune-cli (Orbilune) " ORBILUNE_VERSION "\n"
                      "Licence GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>\n";
        else
            usage(sortie, liste);
        return 0;
    }
    for (const auto& c : liste) {
        if (c.nom != nom)
            continue;
        // "--help" anywhere among the arguments asks for the command's usage.
        for (const auto& a : args)
            if (a == "--help" || a == "-h") {
                sortie << "Usage : orbilune-cli " << c.usage << '\n' << c.description << '\n';
                return 0;
            }
        const int r = c.executer(args, sortie, erreurs);
        // A command returns 2 for a bad argument, so its usage line follows the message it wrote
        // itself.
        if (r == 2)
            erreurs << "Usage : orbilune-cli " << c.usage << '\n';
        return r;
    }
    // An unknown name gets the full command list on the error stream.
    erreurs << "Commande inconnue : " << cite(nom) << ".\n";
    usage(erreurs, liste);
    return 2;
}

} // namespace orbilune::cli
