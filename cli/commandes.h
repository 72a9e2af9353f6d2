#pragma once
// The commands of orbilune-cli. Each part of the calendar contributes a list of commands;
// main.cpp gathers them. A command writes its lines to `sortie`; on a bad argument it writes
// a short French message to `erreurs` and returns 2 (main then adds the usage).
#include "astro/temps.h"
#include "kernel/date_civile.h"
#include "kernel/annees.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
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

// An ISO 8601 day "AAAA-MM-JJ" (a sign before the year for years before 0, "-0044-03-15"; four or
// five digits), its numbers as written: the caller checks that the day exists in its calendar.
std::optional<Jma> lire_date_iso(std::string_view texte);

// A Gregorian day written "J/M/A" or "AAAA-MM-JJ", years -9999 to 9999; nothing when it does not exist
// (the days 5 to 14 October 1582 neither).
std::optional<DateCivile> lire_date(const std::string& texte);

// The error of a day `d` that does not exist: why, for a day the reform dropped; else `message`;
// status 2.
int erreur_jour(std::ostream& erreurs, const std::optional<Jma>& d, const std::string& message);
// The error of a date that could not be read: why, for a day the reform dropped; else "Date invalide :
// «texte» (forme)."; status 2.
int erreur_date(std::ostream& erreurs, const std::string& texte, std::string_view forme);

// A day as ISO 8601 writes it: "2025-09-08", "-0044-03-15", "+10000-01-01".
std::string date_iso(const Jma& d);

// One CSV field (RFC 4180): quoted, with its quotes doubled, when it holds a comma, a quote or a line end.
std::string champ_csv(std::string_view texte);
// One CSV record of two or three fields, with its CRLF.
std::string ligne_csv(std::string_view a, std::string_view b);
std::string ligne_csv(std::string_view a, std::string_view b, std::string_view c);

// A user's argument quoted in a message: "« 2025x »", cut after 40 characters with "…"; a byte
// that is not part of valid UTF-8 is written "\xFF", so that the message is text.
std::string cite(std::string_view argument);

// Checks the count of arguments: too few reports `manque`, too many names the first one in excess.
bool nombre_arguments(const Arguments& args, std::size_t n, const std::string& manque, std::ostream& erreurs);
int argument_en_trop(std::ostream& erreurs, const std::string& argument);

// The same fault is told the same way by every command: "Option répétée : « --ans ».",
// "Valeur manquante après « --ans ».", and for an argument no command expects, "Option inconnue :
// « --x »." or "Argument en trop : « x »."; each returns the status 2.
int option_repetee(std::ostream& erreurs, const std::string& option);
int valeur_manquante(std::ostream& erreurs, const std::string& option);
int argument_inattendu(std::ostream& erreurs, const std::string& argument);
// The option at `i` has a value after it (an argument that is no option).
bool valeur_presente(const Arguments& args, std::size_t i);

// An option's name ("--csv"), as opposed to a value (a word, a number, "-5").
bool est_option(const std::string& argument);

// "ANNEE [ANNEE_FIN]" at the start of `args`, both within [min, max] and in order; `lus` tells
// how many arguments it took. Nothing after reporting a bad argument.
struct PlageAnnees {
    int premiere;
    int derniere;
    std::size_t lus;
};
std::optional<PlageAnnees> lit_plage_annees(const Arguments& args, int min, int max, std::ostream& erreurs);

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
// positive), and optionally "--decalage H" (minutes added to Universal Time; without it, the
// computer's time zone day by day).
struct LieuSoleil {
    std::optional<double> lat;
    std::optional<double> lon;
    std::optional<int> decalage;
    bool complet() const { return lat && lon; }
};
enum class OptionLieu { aucune, lue, invalide };
// Reads one place option and its value into `lieu`: `aucune` when `option` is none of them,
// `invalide` after reporting on `erreurs` a bad value, a missing one (`presente` false, or an
// option in its place) or an option given again.
OptionLieu lit_option_lieu(const std::string& option, const std::string& valeur, LieuSoleil& lieu,
                           std::ostream& erreurs, bool presente = true);

// An offset from Universal Time in minutes, from hours written "2", "-5", "5.5" (a whole number
// of minutes) or "+05:30", "-03:30"; from -14 to 14 hours. Nothing when the text is none of these.
std::optional<int> lire_decalage(const std::string& texte);

// The clock of a place's times: its --decalage all year, else the computer's time zone.
DecalageHorloge horloge_lieu(const LieuSoleil& lieu);

// Reads "--departement CODE" at `i` into `code` (a known département, its code as the library
// writes it): `aucune` when the argument is another, `invalide` after reporting an unknown code, a
// missing value or the option given twice; `lue` moves `i` past the value.
OptionLieu lit_option_departement(const Arguments& args, std::size_t& i, std::optional<std::string>& code,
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
std::vector<Commande> commandes_feries();

} // namespace orbilune::cli
