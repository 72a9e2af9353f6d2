#include "platform/dossiers.h"

#include "platform/fichiers.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace orbilune::plateforme {

std::string variable_environnement(const char* nom)
{
    const char* v = std::getenv(nom);
    return v ? std::string(v) : std::string();
}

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
    std::error_code ec;
    // Tests point the program at a data folder of their own.
    if (const char* d = std::getenv("ORBILUNE_DONNEES"); d && *d) {
        const fs::path c = fs::path(d) / nom;
        return fs::exists(c, ec) ? c.string() : std::string();
    }
    const fs::path prog = dossier_programme();
    std::vector<fs::path> candidats{prog / nom, prog.parent_path() / "share" / "orbilune" / nom};
    // In the build tree the programs lie one to three levels under the build folder, whose
    // data folder carries a marker that the installation never copies.
    fs::path dossier = prog;
    for (int niveau = 0; niveau < 3 && dossier.has_relative_path(); ++niveau, dossier = dossier.parent_path())
        if (fs::exists(dossier / "data" / marque_arbre_construction, ec)) {
            candidats.push_back(dossier / "data" / nom);
            break;
        }
    for (const auto& c : candidats)
        if (fs::exists(c, ec))
            return c.string();
    return {};
}

std::optional<std::vector<std::string>> lire_lignes(const std::string& chemin, std::size_t taille_max,
                                                    EtatLecture* etat)
{
    Lecture lu;
    lu.etat = EtatLecture::absent;
    if (!chemin.empty())
        lu = lire_fichier(chemin, false, taille_max);
    if (etat)
        *etat = lu.etat;
    if (lu.etat != EtatLecture::ok)
        return std::nullopt;
    // One line at each "\n", and the text after the last one when there is any.
    std::vector<std::string> lignes;
    const std::string_view t = lu.octets;
    for (std::size_t debut = 0; debut < t.size();) {
        const std::size_t fin = std::min(t.find('\n', debut), t.size());
        std::string_view l = t.substr(debut, fin - debut);
        if (l.ends_with('\r'))
            l.remove_suffix(1);
        lignes.emplace_back(l);
        debut = fin + 1;
    }
    if (!lignes.empty() && lignes.front().starts_with("\xEF\xBB\xBF"))
        lignes.front().erase(0, 3);
    return lignes;
}

} // namespace orbilune::plateforme
