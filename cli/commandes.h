#pragma once
// The commands of orbilune-cli. Each part of the calendar contributes a list of commands;
// main.cpp gathers them. A command writes its lines to `sortie`; on a bad argument it writes
// a short French message to `erreurs` and returns 2 (main then adds the usage).
#include "kernel/annees.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace orbilune::cli {

using Arguments = std::vector<std::string>;

struct Commande {
    std::string nom;
    std::string usage;       // e.g. "paques ANNEE"
    std::string description; // one French line for "aide"
    int (*executer)(const Arguments& args, std::ostream& sortie, std::ostream& erreurs);
};

// Argument readers: nothing when the text is not a number or lies outside [min, max].
std::optional<long long> lire_entier(const std::string& texte, long long min, long long max);
std::optional<double> lire_reel(const std::string& texte);

// A range as the messages write it: "0 à 4000"; the calendar's years so written.
std::string texte_plage(long long min, long long max);
std::string texte_annees_calendrier();

// A year from `min` to `max`, the calendar's years by default; nothing after reporting
// "Année invalide : « texte » (de min à max)." on `erreurs`.
std::optional<int> lire_annee(const std::string& texte, std::ostream& erreurs, int min = premiere_annee_calendrier,
                              int max = derniere_annee_calendrier);

// A double in its shortest exact decimal form, without exponent (2451544.5).
std::string ecrit_reel(double x);

// The place of the sunrise and sunset commands: "--lat X" (north positive), "--lon X" (west
// positive), "--decalage N" (hours added to Universal Time).
struct LieuSoleil {
    std::optional<double> lat;
    std::optional<double> lon;
    std::optional<long long> decalage;
    bool complet() const { return lat && lon && decalage; }
};
enum class OptionLieu { aucune, lue, invalide };
// Reads one place option and its value into `lieu`: `aucune` when `option` is none of them or is
// given again, `invalide` after reporting a bad value on `erreurs`.
OptionLieu lit_option_lieu(const std::string& option, const std::string& valeur, LieuSoleil& lieu,
                           std::ostream& erreurs);

// Reports a bad argument: the message on `erreurs`, and the status 2 to return.
int erreur_argument(std::ostream& erreurs, const std::string& message);

// Runs one command line (without the program name); returns the exit status.
int execute(const Arguments& ligne, std::ostream& sortie, std::ostream& erreurs);

// The lists of each part of the calendar.
std::vector<Commande> commandes_noyau();
std::vector<Commande> commandes_astro();
std::vector<Commande> commandes_religieuses();
std::vector<Commande> commandes_correspondances();
std::vector<Commande> commandes_curiosites();
std::vector<Commande> commandes_mois();

} // namespace orbilune::cli
