// orbilune-cli: every computation of the calendar on the command line.
#include "cli/commandes.h"
#include "platform/fichiers.h"

#include <cerrno>
#include <iostream>
#include <unistd.h>

namespace {

const char* raison(int erreur)
{
    switch (erreur) {
    case ENOSPC:
        return " (plus de place sur le périphérique)";
    case EBADF:
        return " (sortie fermée)";
    case EIO:
        return " (erreur d'entrée-sortie)";
    case EFBIG:
        return " (fichier trop grand)";
    case EDQUOT:
        return " (quota de disque dépassé)";
    case EPIPE:
        return " (tube fermé)";
    default:
        return "";
    }
}

} // namespace

int main(int argc, char** argv)
{
    const orbilune::cli::Arguments args(argv + 1, argv + argc);
    // Standard output through a buffer that remembers the first write error, so that a full disk
    // or a closed output is reported instead of passing for success.
    orbilune::plateforme::TamponFichier tampon(STDOUT_FILENO);
    std::ostream sortie(&tampon);
    const int r = orbilune::cli::execute(args, sortie, std::cerr);
    sortie.flush();
    if (tampon.erreur() != 0) {
        std::cerr << "orbilune-cli : impossible d'écrire la sortie" << raison(tampon.erreur()) << ".\n";
        return 1;
    }
    return r;
}
