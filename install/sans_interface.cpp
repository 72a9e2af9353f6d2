/*
 * Runs the installer from the command line. --version and --aide print and exit; every other use
 * needs --sans-interface and its options, and installs or uninstalls with no window.
 * execute_ligne_de_commande checks the options before reading Install.inf, locks that file, reads
 * the description, checks the root against the offered ones, then hands over to installe or
 * desinstalle. Console stands in for the window's boxes and prints them on standard error. The
 * exit statuses are those usage_install describes.
 */
#include "install/sans_interface.h"

#include "install/desinstallation.h"
#include "install/inf.h"
#include "install/installation.h"
#include "platform/disques.h"
#include "platform/fichiers.h"
#include "platform/programmes.h"

#include <optional>
#include <ostream>

namespace orbilune::installateur {

namespace pf = orbilune::plateforme;

namespace {

// The flags start off; the optional values tell "not given" from "given", which is how a repeated
// --dossier or --lecteur is caught.
struct Options {
    bool sans_interface = false;
    bool desinstaller = false;
    bool tous_utilisateurs = false;
    bool demarrage = false;
    std::optional<std::string> dossier;
    std::optional<std::string> lecteur;
};

// The window's boxes as lines on standard error. A question is never waited on: it is
// answered No (or Cancel), which makes the installation refuse.
class Console : public Interlocuteur {
public:
    explicit Console(std::ostream& e)
        : e_(e)
    {
    }
    // Only an OK box goes on unanswered; a yes/no box answers No and any other set of buttons
    // Cancel, each after saying so.
    Reponse demande(const Boite& b) override
    {
        std::string t = b.texte;
        // CR LF pairs become plain newlines and leading spaces are dropped, so each box is printed
        // as one message after the prefix.
        for (std::size_t p; (p = t.find("\r\n")) != std::string::npos;)
            t.replace(p, 2, "\n");
        while (!t.empty() && t.front() == ' ')
            t.erase(0, 1);
        e_ << "install : " << t << '\n';
        if (b.boutons == BoutonsBoite::ok)
            return Reponse::ok;
        e_ << "install : sans interface, la réponse est non.\n";
        return b.boutons == BoutonsBoite::oui_non ? Reponse::non : Reponse::annuler;
    }

private:
    std::ostream& e_;
};

// Status 2: the command line is refused before anything is written.
int mauvais_argument(const std::string& message, std::ostream& erreurs)
{
    erreurs << "install : " << message << "\n\n" << usage_install();
    return 2;
}

// The options, or the message that refuses them.
std::optional<Options> lire_options(const std::vector<std::string>& arguments, std::string& message)
{
    Options o;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string a = arguments[i];
        std::optional<std::string> valeur;
        // --name=value is split only for arguments starting with --, so --dossier=jeux and
        // --dossier jeux are the same. A value taken from the next argument is used as is, even if
        // it starts with --.
        if (const auto egal = a.find('='); a.rfind("--", 0) == 0 && egal != std::string::npos) {
            valeur = a.substr(egal + 1);
            a = a.substr(0, egal);
        }
        const bool avec_valeur = a == "--dossier" || a == "--lecteur";
        if (valeur && !avec_valeur) {
            message = "l'option " + a + " ne prend pas de valeur.";
            return std::nullopt;
        }
        // --dossier or --lecteur as the last argument has no value and is refused.
        if (avec_valeur && !valeur) {
            if (i + 1 == arguments.size()) {
                message = "l'option " + a + " demande une valeur.";
                return std::nullopt;
            }
            valeur = arguments[++i];
        }
        // A second --dossier or --lecteur is refused rather than replacing the first.
        std::optional<std::string>* cible = a == "--dossier" ? &o.dossier : a == "--lecteur" ? &o.lecteur : nullptr;
        if (cible) {
            if (*cible) {
                message = "l'option " + a + " est donnée deux fois.";
                return std::nullopt;
            }
            *cible = *valeur;
        } else if (a == "--sans-interface") {
            o.sans_interface = true;
        } else if (a == "--desinstaller") {
            o.desinstaller = true;
        } else if (a == "--tous-utilisateurs") {
            o.tous_utilisateurs = true;
        } else if (a == "--demarrage") {
            o.demarrage = true;
        } else {
            // The argument is quoted as given, =value included. --version or --aide among other
            // arguments also ends here, since they are handled only alone.
            message = "argument inconnu : " + arguments[i] + ".";
            return std::nullopt;
        }
    }
    // Checked after the loop, in this order, so only the first broken rule is named; the root must
    // be an absolute path, as DOSSIER is relative to it.
    if (!o.sans_interface)
        message = "ces options demandent --sans-interface.";
    else if (o.desinstaller && (o.tous_utilisateurs || o.demarrage))
        message = "--tous-utilisateurs et --demarrage ne servent qu'à l'installation.";
    else if (o.lecteur && (o.lecteur->empty() || o.lecteur->front() != '/'))
        message = "la racine « " + *o.lecteur + " » n'est pas un chemin complet.";
    if (!message.empty())
        return std::nullopt;
    return o;
}

int installe(const Options& o, const DescriptionInstallation& d, const std::string& dossier_installateur,
             const std::string& lecteur, Console& ui, std::ostream& erreurs)
{
    Installation inst;
    inst.desc = d;
    inst.dossier_source = dossier_installateur;
    inst.lecteur = lecteur;
    inst.nom_lecteur = nom_lecteur(lecteur);
    inst.dossier_systeme = services_bureau_systeme().dossier_systeme();
    inst.paire_32 = services_bureau_systeme().systeme_a_paire_32();
    // Icons are always made, as in the wizard's default choice; the folder defaults to the one
    // Install.inf names.
    inst.icones = true;
    inst.demarrage = o.demarrage;
    inst.tous_utilisateurs = o.tous_utilisateurs;
    inst.sans_interface = true;
    std::string reper = o.dossier ? *o.dossier : d.repertoire;
    const FinInstallation f = inst.installe(reper, ui);
    if (f == FinInstallation::terminee) {
        erreurs << "install : Installation terminée dans " << inst.dossier_installe << ".\n";
        return 0;
    }
    // Incomplete with no failed file: either shortcuts were missed, and their count is given, or
    // the message points back at what was already reported.
    if (f == FinInstallation::incomplete && inst.echecs.empty() && inst.raccourcis_manques > 0)
        erreurs << "install : Installation terminée, mais " << inst.raccourcis_manques
                << " raccourci(s) non écrit(s).\n";
    if (f == FinInstallation::incomplete && inst.echecs.empty() && inst.raccourcis_manques == 0)
        erreurs << "install : Installation terminée dans " << inst.dossier_installe << ", sauf ce qui est nommé.\n";
    // Any other end gives 1, or 2 when nothing at all was written.
    return inst.rien_ecrit() ? 2 : 1;
}

int desinstalle(const DescriptionInstallation& d, const std::string& lecteur, Console& ui, std::ostream& erreurs)
{
    Desinstallation u;
    // Console answers No to every question, so the confirmation is turned off rather than asked.
    u.confirmer = false;
    u.verifier_dossier_desinstallation(d, lecteur, ui);
    // A folder refused is left whole, its shortcuts and settings too; a folder gone still
    // lets the shortcuts and settings go.
    if (u.dossier_refuse || (!u.uninst_actif && pf::dossier_existe(u.dossier_installe)))
        return 2;
    // In a hidden folder, another user's, or one without this program's record nothing is
    // deleted: it may be anyone's.
    if (const std::string refus = refus_sans_trace(u, d, lecteur); !refus.empty()) {
        erreurs << "install : " << refus << '\n';
        return 2;
    }
    u.desinstaller(d, lecteur, ui);
    // A busy installation ends with 2 and no lists.
    if (u.occupe)
        return 2;
    for (const auto& e : u.echecs)
        erreurs << "install : non supprimé : " << e << '\n';
    for (const auto& g : u.gardes)
        erreurs << "install : gardé, ajouté ou modifié depuis l'installation : " << g << '\n';
    for (const auto& g : u.gardes_avant)
        erreurs << "install : gardé, présent avant l'installation : " << g << '\n';
    // A record cut short may not name everything: what stays of the folder is not called done.
    if (u.registre && !u.registre->complet && pf::dossier_existe(u.dossier_installe)) {
        erreurs << "install : la trace de l'installation " << joindre(u.dossier_installe, nom_registre)
                << " était tronquée : le répertoire " << u.dossier_installe
                << " reste, avec ce qu'elle ne nommait plus.\n";
        return 1;
    }
    // With no active uninstall record, or with any file not deleted, the end is 1, after the lists
    // above.
    if (!u.uninst_actif || !u.echecs.empty())
        return 1;
    erreurs << "install : Désinstallation terminée.\n";
    return 0;
}

} // namespace

std::string usage_install()
{
    return "Usage :\n"
           "  install                      ouvre l'assistant d'installation\n"
           "  install --sans-interface [--dossier DOSSIER] [--lecteur RACINE] [--tous-utilisateurs] [--demarrage]\n"
           "                               installe sans question, avec les choix par défaut de l'assistant\n"
           "  install --sans-interface --desinstaller [--dossier DOSSIER] [--lecteur RACINE]\n"
           "                               désinstalle complètement (fichiers, raccourcis, réglages)\n"
           "  install --version            affiche la version\n"
           "  install --aide               affiche cette aide\n"
           "\n"
           "Le fichier Install.inf est lu à côté du programme. DOSSIER est relatif à RACINE, qui est par\n"
           "défaut la première racine proposée (le dossier personnel).\n"
           "État de sortie : 0 tout est fait ; 1 terminé avec des échecs, chacun nommé ; 2 refusé avant\n"
           "toute écriture (argument incorrect, Install.inf absent, illisible ou déjà utilisé, dossier\n"
           "refusé ou occupé, place insuffisante, dossier sans trace d'installation à désinstaller).\n";
}

bool ligne_de_commande(const std::vector<std::string>& arguments)
{
    // Any argument starting with -- or exactly -h selects the command line; no argument, or only
    // other words, opens the wizard.
    for (const auto& a : arguments)
        if (a.rfind("--", 0) == 0 || a == "-h")
            return true;
    return false;
}

int execute_ligne_de_commande(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs)
{
    // --version and --aide (or --help, -h) are honoured only alone, before Install.inf is read.
    if (arguments.size() == 1 && arguments[0] == "--version") {
        sortie << "install (Orbilune) " << ORBILUNE_VERSION << '\n';
        return 0;
    }
    if (arguments.size() == 1 && (arguments[0] == "--aide" || arguments[0] == "--help" || arguments[0] == "-h")) {
        sortie << usage_install();
        return 0;
    }
    std::string message;
    // Options are checked first, so a bad command line returns 2 without reading the medium.
    const auto o = lire_options(arguments, message);
    if (!o)
        return mauvais_argument(message, erreurs);

    Console ui(erreurs);
    const std::string dossier = pf::dossier_installateur();
    const auto texte = lire_fichier_inf(chemin_inf(dossier), &message);
    if (!texte) {
        erreurs << "install : " << message << '\n';
        return 2;
    }
    // One run at a time from a medium.
    const pf::Verrou verrou(chemin_inf(dossier));
    // The lock lives until this function returns, across the installation or uninstallation below.
    if (verrou.occupe()) {
        erreurs << "install : " << message_inf_occupe(chemin_inf(dossier)) << '\n';
        return 2;
    }
    DescriptionInstallation d = lire_description(*texte);
    if (!d.cle_perdue.empty()) {
        erreurs << "install : " << message_cle_perdue(d.cle_perdue) << '\n';
        return 2;
    }
    normaliser_espace_requis(d);
    compter_fichiers(d);

    const auto racines = pf::lecteurs();
    // Without --lecteur the first offered root is used; with no offered root at all the string
    // stays empty and the check below refuses it with an empty list.
    std::string lecteur = o->lecteur ? *o->lecteur : racines.empty() ? std::string() : racines.front();
    lecteur = chemin_normal(lecteur);
    bool proposee = false;
    // The given root matches an offered one either as that root is written or as racine_reelle
    // resolves it.
    for (const auto& r : racines)
        proposee = proposee || chemin_normal(r) == lecteur || chemin_normal(racine_reelle(r)) == lecteur;
    if (!proposee) {
        std::string liste;
        for (const auto& r : racines)
            liste += (liste.empty() ? "" : ", ") + r;
        erreurs << "install : la racine « " << lecteur << " » n'est pas proposée (racines : " << liste << ").\n";
        return 2;
    }
    // From here on the resolved form is used, whichever form was given.
    lecteur = racine_reelle(lecteur);
    if (o->desinstaller) {
        // For uninstalling, --dossier replaces the folder of Install.inf in the description
        // itself.
        if (o->dossier)
            d.repertoire = *o->dossier;
        return desinstalle(d, lecteur, ui, erreurs);
    }
    return installe(*o, d, dossier, lecteur, ui, erreurs);
}

} // namespace orbilune::installateur
