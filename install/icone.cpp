/*
 * Lists the files that may hold a path's icon. A path whose extension, in any case, names a
 * picture format is its own only candidate. Any other path gets .ico, .png and .svg added to it,
 * then put in place of its extension.
 */
#include "install/icone.h"

#include <algorithm>
#include <cctype>

namespace orbilune::installateur {

namespace {

const char* const extensions_icone[] = {".ico", ".png", ".svg"};
const char* const extensions_image[] = {".ico", ".png", ".svg", ".svgz", ".xpm", ".bmp", ".gif", ".jpg", ".jpeg"};

} // namespace

std::vector<std::string> fichiers_icone(const std::string& chemin)
{
    const auto barre = chemin.find_last_of('/');
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    // A path ending in "/" names no file and gets no candidates.
    if (nom.empty())
        return {};
    const auto point = nom.find_last_of('.');
    // A leading dot is no extension. "/a/prog.EXE" yields prog.EXE.ico, .png and .svg, then
    // prog.ico, .png and .svg, all in /a.
    std::string extension = point == std::string::npos || point == 0 ? std::string() : nom.substr(point);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* e : extensions_image)
        if (extension == e)
            return {chemin};
    std::vector<std::string> r;
    for (const char* e : extensions_icone)
        r.push_back(chemin + e);
    if (!extension.empty()) {
        const std::string base = chemin.substr(0, chemin.size() - extension.size());
        for (const char* e : extensions_icone)
            r.push_back(base + e);
    }
    return r;
}

} // namespace orbilune::installateur
