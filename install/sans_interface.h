#pragma once
// install on the command line: its version, its usage, and the unattended mode, which
// installs with the wizard's default choices or uninstalls completely, through the same
// engine as the window and without ever waiting for an answer.
#include <iosfwd>
#include <string>
#include <vector>

namespace orbilune::installateur {

// The usage that --aide prints.
std::string usage_install();

// True when the arguments are the command line's (an option written "--..." or "-h") rather
// than the window's.
bool ligne_de_commande(const std::vector<std::string>& arguments);

// Runs the command line. Status: 0 everything done; 1 finished with failures, each named on
// `erreurs`; 2 refused before writing anything (a bad argument, Install.inf absent or
// unreadable, the folder refused, not enough space).
int execute_ligne_de_commande(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs);

} // namespace orbilune::installateur
