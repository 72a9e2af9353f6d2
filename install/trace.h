#pragma once
// The record of an installation, kept in its folder: the program's name, each file it
// installed (name, size, modification time and SHA-256 of its content, so that a file changed
// afterwards is recognised), the copies in progress, the folders it created and the names the
// folder held before. Every path in it is a plain name below a folder the reader knows itself
// (the installation folder, the shared files' folder, a place of the shortcuts): nothing in
// the record can point elsewhere. The uninstaller deletes only what the record holds, unchanged,
// and removes the created folders once empty.
#include "platform/fichiers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbilune::installateur {

struct DescriptionInstallation;
class ServicesBureau;

// The record's name in the installation folder.
inline constexpr const char* nom_registre = "desinstallation.lst";

// The folder a recorded file lies in.
enum class Lieu {
    installation,   // the installation folder
    systeme,        // the shared files' folder
    systeme_jumeau, // its "32" twin
};

struct FichierInstalle {
    std::string nom;
    plateforme::EtatFichier etat;
    std::string empreinte = {}; // SHA-256 of the content; "" in a record written before it was kept
    Lieu lieu = Lieu::installation;
};

// A copy in progress: the temporary's name in its folder.
struct TemporaireEnCours {
    Lieu lieu = Lieu::installation;
    std::string nom;
    bool operator==(const TemporaireEnCours&) const = default;
};

// A folder the installation created: the place it belongs to ("installation", "systeme",
// "recents", a place of the shortcuts or a program group), how many levels above that place's
// folder it lies, and its identity when it was made, so that a folder put in its place
// afterwards (or one the record claims without having made it) is left alone.
struct DossierCree {
    std::string place;
    int niveaux = 0;
    std::uint64_t peripherique = 0, inode = 0; // 0, 0: a record of an older version, which did not keep it
    bool operator==(const DossierCree&) const = default;
};

struct Registre {
    std::string programme;                   // "NomProgramme"
    std::vector<FichierInstalle> fichiers;   // the files installed
    std::vector<TemporaireEnCours> en_cours; // temporaries of copies in progress
    std::vector<DossierCree> dossiers;       // the folders the installation created
    std::vector<std::string> avant = {};     // what the folder held before it was first installed into
    bool complet = true;                     // false: the record was cut short, it may not name everything
};

// The folders the record's files lie in, as this run finds them.
struct DossiersRegistre {
    std::string installation;
    std::string systeme;        // "" when none
    std::string systeme_jumeau; // "" when none
    std::string de(Lieu l) const;
};

// A place an installation may create, with its folder as this run finds it.
struct Place {
    std::string nom;
    std::string chemin;
};

// Why the record of this folder is not to be read, as the end of a French sentence: the
// folder or the record belongs to another user or may be changed by others, the record is not
// a plain file; "" when it may be read (or there is none).
std::string refus_registre(const std::string& dossier_installe);

// The record of an installation folder; nothing when there is none, when it is refused
// (refus_registre), or when what stands under its name is not a record. Entries that name
// anything but a plain name where the record may name one are dropped.
std::optional<Registre> lire_registre(const std::string& dossier_installe);

// Writes the record whole under a temporary name, then renames it. On failure `raison` says
// why, in French.
bool ecrire_registre(const std::string& dossier_installe, const Registre& r, std::string* raison = nullptr);

// Removes what an interrupted run left: the copy temporaries the record lists as in progress,
// and the record's own temporaries (its name's temporary prefix and exactly the six characters
// of a temporary suffix). The record is written again without them.
void nettoyer_temporaires(const DossiersRegistre& dossiers, Registre& r);

// The entry of the record for `nom` in the installation folder (or in `lieu`), or nothing.
const FichierInstalle* fichier_du_registre(const Registre& r, const std::string& nom, Lieu lieu = Lieu::installation);

// The file stands in `dossier` as it was installed: the same content (the same size and time
// for a record without the content's SHA-256).
bool fichier_inchange(const std::string& dossier, const FichierInstalle& f);

// The places an installation into `dossier_installe` may create: that folder, the shared
// files' folder, the recent documents, the special folders of its shortcuts and its program
// groups.
std::vector<Place> places_possibles(const DescriptionInstallation& d, const std::string& dossier_installe,
                                    const std::string& dossier_systeme, ServicesBureau& c);

// The places' folders that do not exist yet, with their missing parents.
std::vector<std::string> dossiers_absents(const std::vector<Place>& places);

// Adds to the record those of `absents` that are folders now, each with its place and its
// identity; true when one was added.
bool noter_dossiers_crees(Registre& r, const std::vector<Place>& places, const std::vector<std::string>& absents);

// After a complete uninstallation: removes, deepest first, the recorded folders that are
// empty and are still the very folders the installation made, the installation folder last
// once it holds nothing but the record; the record stays, for what stays, only while it lists
// something.
void retirer_dossiers_crees(const std::string& dossier_installe, const std::vector<Place>& places);

} // namespace orbilune::installateur
