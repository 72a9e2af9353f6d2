#pragma once
// The one file layer: reading a file whole, writing one atomically, copying one (both through
// a temporary in the destination's folder, flushed to the disk, renamed over the name, the
// folder flushed), and the folders, ordinary files and deletions the installer needs. An
// input/output error of the device is told apart from other failures.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune::plateforme {

enum class ResultatFichier { ok, echec, panne };

// What reading a whole file gave.
enum class EtatLecture { ok, absent, dossier, pas_ordinaire, trop_grand, erreur };
struct Lecture {
    EtatLecture etat = EtatLecture::erreur;
    std::string octets;
    int erreur = 0; // the system's error number when etat is erreur
};

// Reads a regular file whole; anything else (a folder, a pipe, a device) is refused at once,
// never waited on. With `sans_lien`, a symbolic link at the path is refused as well.
Lecture lire_fichier(const std::string& chemin, bool sans_lien = false, std::size_t taille_max = 1 << 24);

// How an atomic write sets the new file's permissions and names its temporary.
struct ManiereEcriture {
    // The new file's permissions; none: those and the owner of the file it replaces (the owner
    // where the system allows it), or for a new file what the umask leaves of 0666.
    std::optional<unsigned> droits = 0644;
    // The temporary is prefixe_temporaire(chemin) + "PID.N", so that one left by a process that
    // is gone can be told and removed; else prefixe_temporaire(chemin) + six random characters.
    bool temporaire_du_processus = false;
};

// Writes a file whole or not at all: a temporary in its folder, written, flushed to the disk,
// renamed over the name (a link standing there is replaced, never followed), then the folder
// flushed. 0, or the system's error number (the temporary is then removed).
int ecrire_atomiquement(const std::string& chemin, std::string_view octets, const ManiereEcriture& maniere = {});
// The same for a content written as it is produced: `produit` writes it into the stream it is given,
// which goes straight into the temporary, so that memory does not grow with the content.
int ecrire_atomiquement_en_flux(const std::string& chemin, const std::function<void(std::ostream&)>& produit,
                                const ManiereEcriture& maniere = {});

// An output stream's buffer that writes into a file descriptor, keeping the first error (the
// system's error number), so that a full disk or a closed output is told instead of passing for
// success.
class TamponFichier : public std::streambuf {
public:
    explicit TamponFichier(int fd);
    int erreur() const { return erreur_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool vide();
    int fd_;
    int erreur_ = 0;
    char tampon_[1 << 16];
};

// The start of the name of ecrire_atomiquement's temporaries for `chemin`: "." + its name + ".".
std::string prefixe_temporaire(const std::string& chemin);

// ecrire_atomiquement with the given permissions; on failure `raison` receives why, in French.
ResultatFichier ecrire_fichier(const std::string& chemin, const std::string& octets, unsigned droits = 0644,
                               std::string* raison = nullptr);

// The file a path names once its symbolic links are followed (a link may point to a file not
// made yet); empty for a loop of links.
std::string cible_des_liens(const std::string& chemin);

// What stands at a path, links not followed.
enum class Nature { rien, fichier, dossier, lien, autre };
Nature nature(const std::string& chemin);

// Why a system call failed, in French ("accès refusé", "disque plein"...).
std::string texte_erreur(int erreur);

// Creates one folder whose parent exists, that only its owner may change (0755 within the
// umask); an existing folder is no failure. On failure,
// `raison` receives why, in French.
ResultatFichier creer_dossier(const std::string& chemin, std::string* raison = nullptr);

// Creates a folder and its missing parents. False when it is not a folder afterwards.
bool creer_dossiers(const std::string& chemin);

bool dossier_existe(const std::string& chemin);

// A regular file (or a link to one) whose name does not start with a dot.
bool fichier_ordinaire(const std::string& chemin);

// Modification time in whole seconds since 1970.
std::optional<std::int64_t> date_modification(const std::string& chemin);

// Deletes a file or a link (never a folder).
bool supprimer_fichier(const std::string& chemin);

// Removes a folder only when it is empty.
bool supprimer_dossier_vide(const std::string& chemin);

// Names of the ordinary files of a folder, sorted; nothing when it is not a folder.
std::vector<std::string> fichiers_ordinaires(const std::string& dossier);

// What the uninstaller may delete is reached without a symbolic link anywhere on the way
// from the root: a folder given as an absolute path, walked one level at a time.
// True when the folder is reached that way.
bool dossier_sans_lien(const std::string& chemin);

// The regular files (not links, not hidden) of such a folder, sorted; nothing when the
// folder cannot be reached without a link.
std::optional<std::vector<std::string>> fichiers_du_dossier(const std::string& dossier);

// Deletes one regular file of such a folder; a link or a sub-folder of that name stays.
bool supprimer_du_dossier(const std::string& dossier, const std::string& nom);

// The root of a file system: "/" or a mount point.
bool racine_systeme_fichiers(const std::string& chemin);

// A folder and a name below it, joined with one "/"; the folder alone when the name is empty.
std::string joindre(const std::string& dossier, const std::string& nom);

// The part of a path after its last "/", or the whole path when it has none.
std::string nom_fichier(const std::string& chemin);

// The folder a path lies in: what comes before its last "/", "/" for what lies at the root,
// "." (the current folder) for a name without "/".
std::string dossier_parent(const std::string& chemin);

// The names of a path's levels, in order, without the empty ones (doubled or outer "/") and ".".
std::vector<std::string> niveaux_chemin(const std::string& chemin);

// Copies a regular file named by `source`, a symbolic link there refused and not followed,
// under a short temporary name in the destination's folder (".inst-" and six characters, so
// that any name the file system takes can be copied), flushed to the disk, then renames it
// over the destination and flushes the folder. `avant` receives the temporary's full path
// before any byte is written; when it returns false the temporary is removed and the copy
// fails. The copy keeps the source's permissions and modification time.
ResultatFichier copier_fichier_suivi(const std::string& source, const std::string& destination,
                                     const std::function<bool(const std::string&)>& avant,
                                     std::string* raison = nullptr);

// The short temporaries of copier_fichier_suivi: ".inst-" and six characters.
bool nom_temporaire_de_copie(const std::string& nom);

// A temporary of ecrire_atomiquement for `chemin` with a random suffix: prefixe_temporaire(chemin)
// followed by exactly the six letters or digits of that suffix.
bool nom_temporaire_de(const std::string& chemin, const std::string& nom);

// Reads a regular file (a link at the path refused, nothing waited on) block by block, each
// handed to `bloc` as it is read; false when it cannot be read to its end.
bool lire_par_blocs(const std::string& chemin, const std::function<void(std::string_view)>& bloc);

// Who owns what stands at a path (links not followed) and its permission bits.
struct Droits {
    std::uint32_t proprietaire = 0;
    std::uint32_t groupe = 0;
    std::uint32_t mode = 0;                    // the permission bits, 07777
    std::uint64_t peripherique = 0, inode = 0; // what stands there, told from what may replace it
};
std::optional<Droits> droits(const std::string& chemin);

// The user this process acts for.
std::uint32_t utilisateur_courant();

// A user's login name, or its number as text when the system does not know it.
std::string nom_utilisateur(std::uint32_t uid);

// The group is the current user's own: the user's primary group, of the user's name, with no
// other member listed.
bool groupe_prive(std::uint32_t gid);

// A regular file as it stands (links not followed): its size and its modification time in
// nanoseconds since 1970. Nothing for anything else.
struct EtatFichier {
    std::uint64_t taille = 0;
    std::int64_t date_ns = 0;
    bool operator==(const EtatFichier&) const = default;
};
std::optional<EtatFichier> etat_fichier(const std::string& chemin);

// An exclusive lock (flock) on an existing file or folder, held while the object lives.
// Without `attendre`, pris() is false when another process holds it; with it, the lock waits
// for the other holder. pris() is false too when the path cannot be opened (with
// `suivre_lien`, a link at the path is followed; else it is refused).
class Verrou {
public:
    explicit Verrou(const std::string& chemin, bool attendre = false, bool suivre_lien = false);
    ~Verrou();
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;
    bool pris() const { return fd_ >= 0; }
    // The other holder was the reason (EWOULDBLOCK), not a path that could not be opened.
    bool occupe() const { return occupe_; }

private:
    int fd_ = -1;
    bool occupe_ = false;
};

// Other users may reach what lies in this folder: every level of the absolute path that
// exists lets them through (its execute bit for others).
bool ouvert_aux_autres(const std::string& chemin);

} // namespace orbilune::plateforme
