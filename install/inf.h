#pragma once
// Install.inf, the description that drives the installer, and its reader. The reader is a
// plain text search over the whole file: the section header, then the key followed by "=",
// the value running to the end of its line. Key order matters and values are verbatim.
#include "platform/fichiers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orbilune::installateur {

// What the installer knows of the program it installs, one field per key of Install.inf.
struct DescriptionInstallation {
    std::string disque = ":";                    // "DisqueInstallDéfaut": its first character + ":"
    std::string repertoire;                      // "RépertoireInstallDéfaut", "\" read as "/"
    std::string groupe;                          // "NomGroupeDéfaut"
    std::string programme;                       // "Programme"
    std::string nom_programme;                   // "NomProgramme"
    std::string nom_aide;                        // "NomAide"
    std::string espace_texte;                    // "EspaceRequis" as written
    double espace_requis = 0;                    // ... and its megabytes once normalised
    std::array<std::string, 15> fichiers;        // "F1" to "F15"
    std::array<std::string, 8> fichiers_systeme; // "Fs1" to "Fs8"
    std::string raccourci_web;                   // "RaccourciWEB"
    std::string url_web;                         // "URLRaccourciWEB"
    std::string nom_web;                         // "NomRaccourciWEB"
    std::string info1;                           // "Info1", caption of the final page's first text
    std::string info2;                           // "Info2"
    float nb_fichiers = 0;                       // scale of the progress bar
    std::string cle_perdue;                      // of the keys whose line ends past the 32 767th character
                                                 // (their value lost, the description refused), the first
                                                 // in the file
};

// The file's bytes as UTF-8 text, line by line: a line that is valid UTF-8 is kept as it
// is, any other is read as Windows-1252 (a leading byte-order mark is dropped).
std::string decode_inf(const std::string& octets);

// The whole description as one text, each line followed by CR LF. A line ends at CR LF,
// CR or LF. Empty when the file is empty; nothing when it cannot be read, and then
// `message` says why as the installer tells its user. Never waits on a pipe or a device.
std::optional<std::string> lire_fichier_inf(const std::string& chemin, std::string* message = nullptr);

// "Installation impossible, le fichier Install.INF est absent", or why it cannot be read.
std::string message_inf_illisible(plateforme::EtatLecture etat, int erreur);

// Install.inf in the installer's folder.
std::string chemin_inf(const std::string& dossier_installateur);

// Value of `cle` in `section` of the text, "" when the key does not occur after the section's
// header or when its line ends past the 32 767th character.
std::string lire_cle(const std::string& texte_inf, const std::string& section, const std::string& cle);

// Reads the 35 keys in the installer's order.
DescriptionInstallation lire_description(const std::string& texte_inf);

// Why a second installer started from the same medium stops at once.
std::string message_inf_occupe(const std::string& chemin);

// Why a description whose key `cle` was lost past the 32 767th character is refused.
std::string message_cle_perdue(const std::string& cle);

// "12Mo" -> 12, "2.5Mo" -> 2.5, "2,5Mo" -> 2, "1 2Mo" -> 12; anything not ending in "Mo" -> 0.
double normaliser_espace_requis(const std::string& valeur);
void normaliser_espace_requis(DescriptionInstallation& d);

// Adds the non-empty entries among "F1".."F15" and "Fs1".."Fs8" to nb_fichiers.
void compter_fichiers(DescriptionInstallation& d);

// A file name of the description that names one file of a folder: not empty, no "/" or "\",
// not "." or "..". Anything else could reach outside the folders it is joined to.
bool nom_fichier_simple(const std::string& nom);

// A folder below the chosen root: relative, no ".." level ("\" counts as "/").
bool dossier_relatif_sur(const std::string& dossier);

// The number as the messages write it: "12", "2,5".
std::string texte_nombre(double x);

} // namespace orbilune::installateur
