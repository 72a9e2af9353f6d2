/*
 * Two ways to drive a program under test and gather its result in a SortieCli. lance_cli calls the
 * command dispatcher directly with string streams, so no process is started. lance_processus
 * spawns an executable with posix_spawn, with standard error always captured in an anonymous
 * memory file and standard output handled according to SortieProcessus. The child's environment is
 * a copy of the parent's, edited before the spawn. The caller then polls until the child ends or
 * is killed, and only after that are both memory files rewound and read back.
 */
#pragma once
// Runs an orbilune-cli command line in-process and keeps what it printed; or runs a program as a
// process of its own, its standard output read, sent to /dev/full or closed.
#include "cli/commandes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

// statut holds the dispatcher's return value or the child's exit code, while sortie and erreurs
// hold the text written to standard output and standard error.
struct SortieCli {
    int statut;
    std::string sortie;
    std::string erreurs;
};

inline SortieCli lance_cli(const std::vector<std::string>& ligne)
{
    std::ostringstream o, e;
    // execute writes normal output into o and diagnostics into e, and its return value becomes
    // statut unchanged.
    const int r = orbilune::cli::execute(ligne, o, e);
    return {r, o.str(), e.str()};
}

// lue captures standard output, pleine opens it on /dev/full so that every write to it fails, and
// fermee leaves the child with no descriptor 1 at all.
enum class SortieProcessus { lue, pleine, fermee };

// The whole content of a memory file.
inline std::string contenu(int fd)
{
    std::string r;
    // A 64 KiB buffer on the stack is read repeatedly. The loop stops when read returns 0 at the
    // end or -1 on an error, and keeps what was read so far. The rewind above it is needed because
    // the child wrote through a shared file description, which leaves the offset at the end.
    char t[1 << 16];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, t, sizeof t)) > 0;)
        r.append(t, static_cast<std::size_t>(n));
    return r;
}

// Runs `programme` with `args`. `environnement` adds "NOM=valeur" or, for a bare "NOM", removes
// that variable. A process still running after 60 s is killed (status 128 + 9).
inline SortieCli lance_processus(const std::string& programme, const std::vector<std::string>& args,
                                 SortieProcessus sortie = SortieProcessus::lue,
                                 const std::vector<std::string>& environnement = {})
{
    // With MFD_CLOEXEC, the memory files do not reach the child under their own numbers. Only the
    // copies that dup2 places on descriptors 1 and 2 do, because dup2 clears close-on-exec on the
    // new descriptor.
    const int out = ::memfd_create("sortie", MFD_CLOEXEC);
    const int err = ::memfd_create("erreurs", MFD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (sortie == SortieProcessus::lue)
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    else if (sortie == SortieProcessus::pleine)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    else
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const auto& v : environnement) {
        // nom is the name before any '=' followed by '='. "TZ=UTC" and a bare "TZ" both give
        // "TZ=", which removes only a variable named exactly TZ and not, for example, TZX. The new
        // entry is appended only when it carries an '='.
        const std::string nom = v.substr(0, v.find('=')) + "=";
        std::erase_if(env, [&](const std::string& x) { return x.starts_with(nom); });
        if (v.find('=') != std::string::npos)
            env.push_back(v);
    }
    // posix_spawn takes char* arrays, hence the const_casts. The pointed-to strings (programme,
    // args, env) must stay alive and unchanged until the call returns.
    std::vector<char*> argv{const_cast<char*>(programme.c_str())}, envp;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno, which is why strerror is
    // applied to r. statut stays -1 when the spawn failed.
    const int r = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(r, 0) << programme << ": " << std::strerror(r);
    int statut = -1;
    if (r == 0) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int w = 0;
        // WNOHANG returns 0 while the child runs. Polling every 2 ms lets the 60 s deadline be
        // checked without blocking forever.
        while (::waitpid(pid, &w, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limite) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &w, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A normal exit(2) gives 2. A child killed by SIGKILL gives 128 + 9 = 137, following the
        // shell convention.
        statut = WIFEXITED(w) ? WEXITSTATUS(w) : 128 + WTERMSIG(w);
    }
    SortieCli s{statut, contenu(out), contenu(err)};
    ::close(out);
    ::close(err);
    return s;
}
