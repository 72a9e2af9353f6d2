/*
 * Gives the installer's folder and starts a program with posix_spawn in a new session. When
 * ORBILUNE_JOURNAL_LANCEMENT is set, the program is not started; its path is appended to that
 * file.
 */
#include "platform/programmes.h"

#include "platform/dossiers.h"

#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace orbilune::plateforme {

std::string dossier_installateur()
{
    if (const char* d = std::getenv("ORBILUNE_DOSSIER_INSTALLATEUR"); d && *d)
        return d;
    return dossier_programme();
}

bool lancer_programme(const std::string& chemin)
{
    if (const char* j = std::getenv("ORBILUNE_JOURNAL_LANCEMENT"); j && *j) {
        std::ofstream f(j, std::ios::app);
        f << chemin << '\n';
        // True only when the path was written.
        return static_cast<bool>(f);
    }
    // A missing or non-executable file returns false before any spawn.
    if (::access(chemin.c_str(), X_OK) != 0)
        return false;
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child leads a new session of its own.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    std::string arg0 = chemin;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    const int r = posix_spawn(&pid, chemin.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    return r == 0;
}

} // namespace orbilune::plateforme
