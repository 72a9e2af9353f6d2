#include "platform/reglages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace orbilune::plateforme {

namespace {

struct Entree {
    std::string cle;
    std::string valeur;
};
struct Section {
    std::string nom;
    std::vector<Entree> entrees;
};

bool egal_sans_casse(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

fs::path dossier_configuration()
{
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return fs::path(x);
    if (const char* h = std::getenv("HOME"); h && *h)
        return fs::path(h) / ".config";
    return fs::path(".config");
}

// Values are kept on one line: backslash and line breaks are escaped.
std::string echappe(const std::string& s)
{
    std::string r;
    for (char c : s) {
        if (c == '\\')
            r += "\\\\";
        else if (c == '\n')
            r += "\\n";
        else if (c == '\r')
            r += "\\r";
        else
            r += c;
    }
    return r;
}

std::string desechappe(const std::string& s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char n = s[++i];
            r += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            r += s[i];
        }
    }
    return r;
}

std::vector<Section> lire_fichier(const fs::path& p)
{
    std::vector<Section> sections;
    std::ifstream f(p, std::ios::binary);
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (ligne.empty() || ligne[0] == ';' || ligne[0] == '#')
            continue;
        if (ligne.front() == '[' && ligne.back() == ']') {
            sections.push_back({ligne.substr(1, ligne.size() - 2), {}});
            continue;
        }
        const auto eg = ligne.find('=');
        if (eg == std::string::npos || sections.empty())
            continue;
        sections.back().entrees.push_back({desechappe(ligne.substr(0, eg)), desechappe(ligne.substr(eg + 1))});
    }
    return sections;
}

bool ecrire_fichier(const fs::path& p, const std::vector<Section>& sections)
{
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    // Write beside, then rename: a crash never leaves half a file.
    const fs::path tmp = p.string() + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f)
            return false;
        for (const auto& s : sections) {
            f << '[' << s.nom << "]\n";
            for (const auto& e : s.entrees)
                f << echappe(e.cle) << '=' << echappe(e.valeur) << '\n';
            f << '\n';
        }
        f.flush();
        if (!f) {
            f.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, p, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool nom_sur(const std::string& s)
{
    return !s.empty() && s.find('/') == std::string::npos && s.find('\\') == std::string::npos &&
           s.find('\0') == std::string::npos && s.front() != '.';
}

} // namespace

std::string fichier_reglages(const std::string& application)
{
    if (!nom_sur(application))
        return {};
    return (dossier_configuration() / application / "reglages.ini").string();
}

std::string lire_reglage(const std::string& application, const std::string& section, const std::string& cle,
                         const std::string& defaut)
{
    const std::string f = fichier_reglages(application);
    if (f.empty())
        return defaut;
    for (const auto& s : lire_fichier(f)) {
        if (!egal_sans_casse(s.nom, section))
            continue;
        for (const auto& e : s.entrees)
            if (egal_sans_casse(e.cle, cle))
                return e.valeur;
    }
    return defaut;
}

bool ecrire_reglage(const std::string& application, const std::string& section, const std::string& cle,
                    const std::string& valeur)
{
    const std::string f = fichier_reglages(application);
    if (f.empty() || section.empty() || cle.empty() || section.find_first_of("[]\n\r") != std::string::npos)
        return false;
    auto sections = lire_fichier(f);
    auto s = std::find_if(sections.begin(), sections.end(), [&](const Section& x) { return egal_sans_casse(x.nom, section); });
    if (s == sections.end()) {
        sections.push_back({section, {}});
        s = sections.end() - 1;
    }
    auto e = std::find_if(s->entrees.begin(), s->entrees.end(), [&](const Entree& x) { return egal_sans_casse(x.cle, cle); });
    if (e == s->entrees.end())
        s->entrees.push_back({cle, valeur});
    else
        e->valeur = valeur;
    return ecrire_fichier(f, sections);
}

bool supprimer_reglages(const std::string& application)
{
    const std::string f = fichier_reglages(application);
    if (f.empty())
        return false;
    std::error_code ec;
    fs::remove(f, ec);
    const fs::path dossier = fs::path(f).parent_path();
    if (fs::is_directory(dossier, ec) && fs::is_empty(dossier, ec))
        fs::remove(dossier, ec);
    return !fs::exists(f, ec);
}

} // namespace orbilune::plateforme
