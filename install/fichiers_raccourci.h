#pragma once
// The files of one shortcut: the program's link (".lnk"), the Internet shortcut (".url") and
// the desktop launcher (".desktop"), how they are written and recognised. A program shortcut (".lnk") is the shell's own
// recent-documents link for the target, cut after its link information, its header patched
// and the installer's strings appended; when that link does not come in time, an Internet
// shortcut (".url") points at the target instead. Beside every program shortcut lies a
// desktop launcher (".desktop") that menus and desktops on this system show.
//
// Every shortcut is written under a temporary name and renamed over its name, and it only
// ever replaces or deletes a shortcut of the same installation: a launcher carrying the
// installation's mark, a link or an Internet shortcut whose target lies in the installation
// folder, or an Internet shortcut identical to the one being written.
#include "install/installation.h"
#include "install/services_bureau.h"

#include <cstdint>
#include <string>
#include <variant>

namespace orbilune::installateur {

// The longest wait for the shell's link to appear, then to be written: 5e-5 day.
inline constexpr double attente_lien = 4.32;

// The part of a path after its last "/", or the whole path when it has none.
using plateforme::nom_fichier;

// What a ".lnk" carries beyond the shell's link.
struct ProprietesLien {
    std::string arguments;
    std::string dossier_travail;
    std::int16_t index_icone = 0;
    std::string fichier_icone;
    std::int16_t commande_affichage = 0;
};

// Why these properties cannot be written into a ".lnk" (a text of more than 255 characters,
// a number outside 0 to 255), as the end of a French sentence; "" when they can.
std::string limite_lien(const ProprietesLien& p, const std::string& cible);

// Where the shell's link is cut: just after the last pair of zero bytes that ends its link
// information; 2 when there is none.
std::size_t point_de_coupe(const std::string& lien);

// The shortcut's bytes: the shell's link up to the cut point with the flags, icon index and
// show command patched in its header, the strings (a 16-bit count, then the characters in
// the ANSI code page) and four zero bytes.
std::string lien_modifie(const std::string& recent, const ProprietesLien& p, const std::string& cible);

// The target's path that a shell link records ("" when the bytes are not a shell link).
std::string cible_lien(const std::string& octets);

// An Internet shortcut: "[InternetShortcut]", "URL=", and with an icon file its two lines.
std::string texte_url(const std::string& adresse, const std::string& fichier_icone = "", int index_icone = 0);

// dossier/nom.url, with no second "/" when the folder ends with one.
std::string chemin_raccourci_url(const std::string& dossier, const std::string& nom);

// Writes dossier/nom.url. False, with the reason in `raison`, when it was not written whole
// or when a file of that name that is not the same shortcut stands there.
bool ecrire_raccourci_url(const std::string& dossier, const std::string& nom, const std::string& adresse,
                          const std::string& fichier_icone = "", int index_icone = 0, std::string* raison = nullptr);

// The key that marks a launcher with the folder of the installation that wrote it.
inline constexpr const char* cle_installation = "X-Orbilune-Installation";

// The desktop launcher of a target: a program is run, a document opened; marked with the
// target's folder; "" when the target's path cannot be written into a launcher.
std::string texte_lanceur(const std::string& nom, const std::string& cible, const std::string& icone, bool executable);

// Writes dossier/nom.desktop for the target, with the target's icon when one lies beside it.
bool ecrire_lanceur(const std::string& dossier, const std::string& nom, const std::string& cible,
                    std::string* raison = nullptr);

// A launcher that opens a web address, marked with the installation folder.
std::string texte_lanceur_web(const std::string& nom, const std::string& adresse, const std::string& dossier_installe);
bool ecrire_lanceur_web(const std::string& dossier, const std::string& nom, const std::string& adresse,
                        const std::string& dossier_installe, std::string* raison = nullptr);

// True when the file at `chemin` (a regular file, never a link) is a shortcut this
// installer wrote for the installation in `dossier_installe`: a launcher with its mark, a
// ".lnk" or ".url" whose target lies in that folder, or the web shortcut to `adresse_web`.
bool raccourci_a_nous(const std::string& chemin, const std::string& dossier_installe,
                      const std::string& adresse_web = "");

// The box for a name from the description that is not a plain file name.
Boite boite_nom_raccourci(const std::string& nom);

// The box for a shortcut file that could not be written.
Boite boite_raccourci_non_ecrit(const std::string& chemin, const std::string& raison);

// lien, url: made; rien: nothing to make here (a special folder this system lacks);
// echec: not made, or only in part, and the user was told.
enum class RaccourciFait { lien, url, rien, echec };

// A folder path, or a place of the desktop replaced by its folder's path.
using DossierRaccourci = std::variant<std::string, Emplacement>;

// Makes dossier/nom.lnk to the target (or, failing the shell's link, dossier/nom.url) and
// the launcher beside it. Messages, the fallback's caption and beep go through `ui`.
RaccourciFait creer_raccourci(DossierRaccourci& dossier, const std::string& nom, const std::string& cible,
                              const std::string& arguments, const std::string& dossier_travail,
                              std::int16_t index_icone, const std::string& fichier_icone,
                              std::int16_t commande_affichage, Interlocuteur& ui,
                              ServicesBureau& c = services_bureau_systeme());

} // namespace orbilune::installateur
