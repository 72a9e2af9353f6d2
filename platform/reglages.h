#pragma once
// The per-user settings store: application / section / key, text values. Each application keeps
// one file, $XDG_CONFIG_HOME/<application>/reglages.ini ($HOME/.config without the variable, the
// home folder of the password database without HOME either).
//
// A session (`Reglages`) reads the file once, when it opens. A save writes only the keys the
// session changed, into the file as it stands at that moment (another session of the same user
// may have changed other keys since): it reads the file again, changes those keys, and writes it
// atomically (a new file beside the target, then renamed over it), under a lock on the folder
// that serialises the saves of several programs, through a symbolic link to its target, with the
// target's mode, and with every line it does not change kept byte for byte (comments, other
// sections, lines it cannot parse). A file that exists but cannot be read makes every write of
// the session refuse, and a file the user made read-only is left as it is. A file past 1 MB is no
// settings file (garbage written in its place): it is not read but moved aside, under the folder's
// lock, as "reglages.ini.endommage" ("-2", "-3"... beside an earlier one), and the session starts
// from an empty store, which the next save writes as a clean file.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune::plateforme {

// The store's file for an application; empty when the name could reach outside the settings
// folder (slash, backslash, "..", leading dot, empty) or when no home folder is known.
std::string fichier_reglages(const std::string& application);

enum class Enregistrement {
    fait,         // the file now holds the session's values
    rien_a_faire, // nothing changed since the file was read
    refuse,       // the file could not be read, or is read-only: it was left untouched
    echec,        // writing failed: the file is as it was
};

class Reglages {
public:
    // Reads the application's file; a missing file is an empty store.
    explicit Reglages(const std::string& application);
    Reglages(const Reglages&) = delete;
    Reglages& operator=(const Reglages&) = delete;

    const std::string& fichier() const { return fichier_; }
    // The file exists but could not be read: every write of the session refuses.
    bool illisible() const { return illisible_; }
    // The file is read-only (no write permission for anyone, or none for this user).
    bool lecture_seule() const { return lecture_seule_; }
    // The system's error number of the last failed save (EFBIG past a file-size limit), or 0.
    int erreur() const { return erreur_; }
    // The name the oversized file was moved aside to, the first time it is asked; else empty.
    std::string mis_de_cote_a_signaler();

    // Section and key ignore case; the first occurrence counts.
    std::string lire(const std::string& section, const std::string& cle, const std::string& defaut = "") const;
    // Sets a value in the session; false when the session refuses writes or the section or key
    // cannot be written as a line of the file.
    bool ecrire(const std::string& section, const std::string& cle, const std::string& valeur);
    // Writes the keys changed since the last save into the file as it stands now; nothing when
    // there are none. Afterwards the session reads what the file holds. Hidden files left by
    // saves of this store that were interrupted (".reglages.ini.PID.N" of a process that is gone)
    // are removed.
    Enregistrement enregistrer();

    // True once a session: the first time it is asked after a write was refused or a save
    // failed, so that the user is told once.
    bool a_signaler();

private:
    // The file's lines, without their "\n" (a "\r" stays): a view into `contenu_`, or the text of
    // a line the session changed or added.
    struct Ligne {
        std::string_view texte;
        bool section = false; // "[name]"
        bool cle = false;     // "key=value" inside a section
    };
    void lit_fichier(bool verrou_tenu);
    bool applique(const std::string& section, const std::string& cle, const std::string& valeur);
    std::size_t cherche_cle(const std::string& section, const std::string& cle) const;
    void remplace(std::size_t i, std::string texte);
    void insere(std::size_t i, std::string texte, bool section, bool cle);

    std::string fichier_;
    std::string contenu_;            // the file as read
    std::deque<std::string> textes_; // the changed and added lines (a deque keeps their place)
    std::vector<Ligne> lignes_;
    bool derniere_sans_saut_ = false; // the file's last line has no line break
    std::string saut_ = "\n";         // the line break of added lines, the file's own
    struct Changement {
        std::string section, cle, valeur;
    };
    std::vector<Changement> changements_; // since the last save, in their order
    bool illisible_ = false;
    bool lecture_seule_ = false;
    bool trop_grand_ = false; // the last read found the file past its size limit
    std::string mis_de_cote_; // where it went, until told
    int erreur_ = 0;
    bool modifie_ = false;
    bool probleme_ = false; // a write was refused or a save failed
    bool signale_ = false;
};

// One-shot sessions, for tools and tests: one value read, or one value written and saved.
std::string lire_reglage(const std::string& application, const std::string& section, const std::string& cle,
                         const std::string& defaut = "");
bool ecrire_reglage(const std::string& application, const std::string& section, const std::string& cle,
                    const std::string& valeur);

// Deletes the whole area of an application (the file, a symbolic link itself rather than its
// target, and the folder once empty). True when nothing of it is left.
bool supprimer_reglages(const std::string& application);

} // namespace orbilune::plateforme
