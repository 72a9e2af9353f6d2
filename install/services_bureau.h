#pragma once
// The desktop's services that the installer's shortcuts need, behind one interface: the folders
// where a shortcut goes (the menu, the desktop, the autostart folder, the favourites, for the
// user or for all users) and the shell's link of a program, which the desktop leaves among its
// recent documents; the folder of the files programs share. One implementation for this system; tests give their own.
#include <string>

namespace orbilune::installateur {

// Where the installer puts a shortcut.
enum class Emplacement {
    menu,             // the user's applications menu
    menu_commun,      // the applications menu of all users
    bureau,           // the user's desktop
    bureau_commun,    // the desktop of all users (none on this system)
    demarrage,        // the user's autostart folder
    demarrage_commun, // the autostart folder of all users
    favoris,          // the user's favourites
    favoris_communs,  // the favourites of all users (none on this system)
};

// Every place, in the order the uninstaller and the record walk them.
inline constexpr Emplacement tous_les_emplacements[] = {
    Emplacement::menu,      Emplacement::menu_commun,      Emplacement::bureau,  Emplacement::bureau_commun,
    Emplacement::demarrage, Emplacement::demarrage_commun, Emplacement::favoris, Emplacement::favoris_communs,
};

class ServicesBureau {
public:
    virtual ~ServicesBureau() = default;
    // Path of a place's folder, "" when this system has none; `creer` makes a folder of the
    // user's own when it is missing (one of all users' never is).
    virtual std::string dossier(Emplacement e, bool creer);
    // The folder where the desktop leaves the links of the recent documents.
    virtual std::string dossier_documents_recents(bool creer);
    // Puts the target among the recent documents, where the desktop leaves its link.
    virtual bool ajouter_document_recent(const std::string& cible);
    // The folder of the files programs share, and whether this system keeps a twin of it named
    // like it plus "32" where a shared file goes too (this one has a single folder).
    virtual std::string dossier_systeme();
    virtual bool systeme_a_paire_32();
    // Seconds on a steady clock, and a short pause between two looks for the desktop's link.
    virtual double secondes();
    virtual void patiente();
};
ServicesBureau& services_bureau_systeme();

// A place's folder as it is, never created.
std::string chemin_emplacement(Emplacement e, ServicesBureau& s = services_bureau_systeme());

} // namespace orbilune::installateur
