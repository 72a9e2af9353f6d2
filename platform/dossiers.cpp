#include "platform/dossiers.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace orbilune::plateforme {

std::string dossier_programme()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path(ec).string();
    return exe.parent_path().string();
}

std::string chemin_donnee(const std::string& nom)
{
    const fs::path prog = dossier_programme();
    const fs::path candidats[] = {
        prog / nom,
        prog / "data" / nom,
        prog.parent_path() / "data" / nom,
        prog.parent_path() / "share" / "orbilune" / nom,
#ifdef ORBILUNE_DONNEES_SOURCE
        fs::path(ORBILUNE_DONNEES_SOURCE) / nom,
#endif
    };
    std::error_code ec;
    for (const auto& c : candidats)
        if (fs::exists(c, ec))
            return c.string();
    return {};
}

} // namespace orbilune::plateforme
