#pragma once
// The installation as one engine: free space, the folder, the system files, the program
// and its files, in the wizard's order. The engine touches the machine only through the
// platform layer and tells its window what to show (and asks the user) through Interlocuteur.
#include "install/inf.h"
#include "install/services_bureau.h"
#include "install/trace.h"
#include "platform/fichiers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orbilune::installateur {

enum class IconeBoite { aucune, critique, question, exclamation, information };
enum class BoutonsBoite { ok, oui_non, oui_non_annuler };
enum class Reponse { ok, oui, non, annuler };

// A message box: icon, buttons, title and text.
struct Boite {
    IconeBoite icone = IconeBoite::aucune;
    BoutonsBoite boutons = BoutonsBoite::ok;
    std::string titre;
    std::string texte;
    bool non_par_defaut = false;

    bool operator==(const Boite&) const = default;
};

// What the engine shows through the window while it works; a listener without a window
// (the command line) keeps the defaults, which show nothing.
class Interlocuteur {
public:
    virtual ~Interlocuteur() = default;
    // Shows the box and waits for the user's answer.
    virtual Reponse demande(const Boite& boite) = 0;
    // Caption and tooltip of the line naming the file being copied (Lfic).
    virtual void fichier_en_cours(const std::string&) { }
    virtual void bulle_fichier(const std::string&) { }
    // Caption of the count of copied files (Label6).
    virtual void compte_copies(const std::string&) { }
    // The copying starts: the progress bar is shown and cleared, the file lines shown.
    virtual void debut_copie() { }
    // The progress bar draws nb_etapes steps on a scale nb_fichiers wide.
    virtual void progression(int, float) { }
    virtual void sablier(bool) { }
    // Repaints and lets pending events run; false once the user has ended the program.
    virtual bool evenements() { return true; }
    // The copying is over: the wizard may go to its final page.
    virtual void installation_terminee() { }
    // The computer beeps (a shortcut had to be written as an Internet shortcut).
    virtual void bip() { }
    // "Icônes installées !" is shown.
    virtual void icones_installees() { }
};

enum class FinInstallation {
    terminee,    // everything done: "Installation terminée"
    incomplete,  // finished, but files were not copied or shortcuts not written, each named
    arretee,     // the installation folder could not be made: stopped before any shortcut
    abandonnee,  // the user said No, or the folder was refused: nothing written
    panne,       // "Lecteur indisponible"
    interrompue, // the user ended the program meanwhile
};

// Free megabytes of a root as the wizard counts them: block size in kilobytes, then kilobytes
// free in megabytes, both rounded half to even on 32-bit products. 0 (an unreadable root, a
// product that does not fit) gives the required space itself, so that the check passes.
std::int32_t espace_libre_mo(std::uint64_t taille_bloc, std::uint64_t blocs_libres, bool lu, double espace_requis);

// A root and a folder below it, joined with one "/".
using plateforme::joindre;

// The folder a path lies in ("/" for what lies at the root, "." without "/").
using plateforme::dossier_parent;

// A path without "." or ".." levels, doubled or final "/".
std::string chemin_normal(const std::string& chemin);

// `chemin` is `dossier` or lies below it; dans_dossier: strictly below it.
bool sous_dossier(const std::string& chemin, const std::string& dossier);
bool dans_dossier(const std::string& chemin, const std::string& dossier);

// A root as the drive list shows it: "~" for the home folder, "/" for the root of
// everything, else the root's own name.
std::string nom_lecteur(const std::string& racine);

// A root the user picks, as the system resolves it: the links on the way to it are the
// system's (a home folder reached through one), while a link below it, inside the
// installation's path, is refused.
std::string racine_reelle(const std::string& racine);

// "Installation incomplète : 2 fichier(s) non copié(s)".
std::string texte_incomplete(std::size_t nb_echecs);

// Where the installed program lies: root / "RépertoireInstallDéfaut" / "Programme".
std::string chemin_programme_installe(const DescriptionInstallation& d, const std::string& lecteur);

// The help file on the installation medium.
std::string chemin_aide(const std::string& dossier_installateur, const std::string& nom_aide);

// The box for a help file missing from the installation medium.
Boite boite_aide_absente(const std::string& nom_aide);

// The box for a folder another installer is installing or uninstalling now.
Boite boite_dossier_occupe(const std::string& dossier);

// What an installation will write, decided before anything is written: the folder and
// what stands there, the folders it will create, the names it must not replace.
struct PlanInstallation {
    std::string dossier;                // the installation folder
    std::optional<Registre> registre;   // its record of this program, when it has one
    std::vector<std::string> absents;   // folders that do not exist yet
    std::vector<std::string> etrangers; // names to install that a file of someone else's holds
    std::vector<Place> places;          // the places whose folders the installation may create
    std::vector<std::string> avant;     // what the folder holds, when it has no record yet
};

// The "32" twin of the shared files' folder where a shared file goes too; "" when none.
std::string dossier_systeme_jumeau(const std::string& dossier_systeme, bool paire_32);

class Installation {
public:
    DescriptionInstallation desc;
    std::string dossier_source;   // the installer's folder
    std::string lecteur;          // the chosen root
    std::string dossier_systeme;  // shared files go there (ServicesBureau::dossier_systeme)
    bool paire_32 = false;        // the system keeps a "32" twin of that folder
    std::string nom_lecteur;      // the root as the drive list shows it ("" : the root itself)
    std::string dossier_installe; // set by the installation
    std::int16_t nb_etapes = 0;   // progress steps drawn, never reset
    int nb_copies = 0;
    bool icones = false;                       // "Installer les icônes"
    bool demarrage = false;                    // "Lancement automatique au démarrage de la session"
    bool tous_utilisateurs = false;            // "Accessible à tous les utilisateurs"; cleared when the
                                               // all-users group cannot be made
    ServicesBureau* services_bureau = nullptr; // the desktop's services of this system unless set
    bool sans_interface = false;               // no one to ask: a missing folder is made without a question

    // What went wrong in the last installation: each file not copied ("name : reason"), and
    // the number of shortcuts not written (each told through the window).
    std::vector<std::string> echecs;
    int raccourcis_manques = 0;
    // What was asked for and not done otherwise (shortcuts for all users), each named.
    std::vector<std::string> non_faits;
    // True until the last installation wrote something (a folder, a file, a shortcut).
    bool rien_ecrit() const { return !ecrit_; }

    // Runs the installation into `reper` below the chosen root: the plan first, then its
    // steps, recorded as they are done. `reper` returns to the default folder when the
    // folder typed could not be created.
    FinInstallation installe(std::string& reper, Interlocuteur& ui);
    const PlanInstallation& plan() const { return plan_; }

    // The folder of a place where the shortcuts go (a folder of the user's own is created).
    std::string dossier_raccourcis(Emplacement e);

private:
    enum class Suite { continuer, arreter };

    // Checks everything before anything is written; false (with `fin`) when refused.
    bool planifie(std::string& reper, FinInstallation& fin);
    std::optional<FinInstallation> verifie_espace();
    bool dossier_accepte(std::string& reper);
    bool prend_dossier_existant();
    void limite_tous_utilisateurs();
    // Carries the plan out, step by step.
    FinInstallation execute(std::string& reper);
    std::optional<FinInstallation> cree_dossier_demande(std::string& reper);
    std::optional<FinInstallation> cree_dossier_installe();
    FinInstallation termine();
    // Locks the installation folder and writes its record before any file goes there.
    bool commence_registre();
    // Records the folders made so far, the moment they are made.
    void note_dossiers_crees();
    bool etranger(const std::string& nom) const;

    void creer_icones();
    void creer_raccourci_demarrage();
    void creer_raccourcis_web();
    bool creer_groupe(std::string& g);
    void raccourci_programme(const std::string& dossier, const std::string& nom, const std::string& cible);

    void avancer_progression();
    Suite copier_liste(std::span<const std::string> noms, Suite (Installation::*copier)(const std::string&));
    Suite copier_fichiers_systeme();
    Suite copier_fichier_systeme(const std::string& nom);
    bool copier_vers_systeme(const std::string& nom, Lieu lieu);
    Suite copier_programme_et_fichiers();
    Suite copier_fichiers_programme();
    Suite copier_fichier_programme(const std::string& nom);
    Suite copier_si_plus_recent(const std::string& nom, const std::string& legende, const std::string& fleche,
                                bool etape_avant_copie, bool& present);
    bool present_dans_systeme(const std::string& nom) const;
    DossiersRegistre dossiers_registre() const;
    bool nom_accepte(const std::string& nom);
    bool nom_libre(const std::string& nom);
    // Copies a file of the medium into a folder of the record; the copy in progress, then the
    // file, are recorded.
    bool copie(const std::string& nom, const std::string& source, Lieu lieu);
    void note_raccourci(bool fait);
    ServicesBureau& services_bureau_() const;
    Suite evenements();
    void fichier_en_cours(const std::string& texte);

    Interlocuteur* ui_ = nullptr;
    std::string texte_lfic_;
    bool panne_ = false;
    bool interrompue_ = false;
    bool ecrit_ = false;
    bool programme_present_ = false; // the program lies in the installation folder
    bool aide_presente_ = false;     // ... and its help file
    std::string groupe_;             // the program group made, "" when none
    PlanInstallation plan_;
    Registre registre_;                          // the record as it is written
    bool registre_commence_ = false;             // the record lies in the installation folder
    std::unique_ptr<plateforme::Verrou> verrou_; // the installation folder, for the whole run
};

} // namespace orbilune::installateur
