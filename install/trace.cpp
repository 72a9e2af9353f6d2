#include "install/trace.h"

#include "install/racc.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace orbilune::installateur {

namespace fs = std::filesystem;
namespace pf = orbilune::plateforme;

namespace {

std::vector<std::string> lire_trace(const std::string& chemin)
{
    std::vector<std::string> r;
    const auto lu = pf::lire_fichier(chemin, true, 1 << 20);
    std::size_t debut = 0;
    while (lu.etat == pf::EtatLecture::ok && debut < lu.octets.size()) {
        std::size_t fin = lu.octets.find('\n', debut);
        if (fin == std::string::npos)
            fin = lu.octets.size();
        if (fin > debut && lu.octets[debut] == '/')
            r.push_back(lu.octets.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return r;
}

bool ecrire_trace(const std::string& chemin, const std::vector<std::string>& dossiers)
{
    std::string t;
    for (const auto& d : dossiers)
        t += d + "\n";
    return pf::ecrire_fichier(chemin, t) == pf::ResultatFichier::ok;
}

std::size_t profondeur(const std::string& chemin)
{
    return static_cast<std::size_t>(std::count(chemin.begin(), chemin.end(), '/'));
}

bool vide(const std::string& dossier)
{
    std::error_code ec;
    return fs::is_empty(dossier, ec) && !ec;
}

} // namespace

std::vector<std::string> dossiers_possibles(const DescriptionInstallation& d, const std::string& dossier_installe,
                                            const std::string& dossier_systeme, Coquille& c)
{
    std::vector<std::string> r{dossier_installe};
    if (!dossier_systeme.empty())
        r.push_back(dossier_systeme);
    for (int id :
         {csidl::bureau, csidl::programmes, csidl::favoris, csidl::demarrage, csidl::recents, csidl::dossier_bureau,
          csidl::programmes_communs, csidl::demarrage_commun, csidl::bureau_commun, csidl::favoris_communs}) {
        const std::string s = c.dossier_special(id, false);
        if (s.empty())
            continue;
        r.push_back(s);
        if ((id == csidl::programmes || id == csidl::programmes_communs) && nom_fichier_simple(d.groupe))
            r.push_back(joindre(s, d.groupe));
    }
    return r;
}

std::vector<std::string> dossiers_absents(const std::vector<std::string>& possibles)
{
    std::set<std::string> r;
    for (const auto& p : possibles)
        for (std::string d = chemin_normal(p); d.size() > 1 && d.front() == '/' && pf::nature(d) == pf::Nature::rien;
             d = dossier_de(d))
            r.insert(d);
    return {r.begin(), r.end()};
}

void noter_dossiers_crees(const std::string& dossier_installe, const std::vector<std::string>& absents)
{
    if (!pf::dossier_existe(dossier_installe))
        return;
    const std::string chemin = joindre(dossier_installe, nom_trace);
    std::vector<std::string> notes = lire_trace(chemin);
    bool nouveau = false;
    for (const auto& d : absents)
        if (pf::nature(d) == pf::Nature::dossier && std::find(notes.begin(), notes.end(), d) == notes.end()) {
            notes.push_back(d);
            nouveau = true;
        }
    if (nouveau)
        ecrire_trace(chemin, notes);
}

void retirer_dossiers_crees(const std::string& dossier_installe, const std::vector<std::string>& possibles)
{
    const std::string chemin = joindre(dossier_installe, nom_trace);
    std::vector<std::string> notes = lire_trace(chemin);
    if (notes.empty())
        return;
    // Only the folders an installation may create and their parents, whatever the note says.
    const auto permis = [&](const std::string& d) {
        for (const auto& p : possibles)
            if (sous_dossier(p, d) && chemin_normal(d) != "/")
                return true;
        return false;
    };
    std::sort(notes.begin(), notes.end(),
              [](const std::string& a, const std::string& b) { return profondeur(a) > profondeur(b); });
    std::vector<std::string> restent;
    std::vector<std::string> installation; // the installation folder and its noted parents: the note lies there
    for (const auto& d : notes) {
        if (!permis(d) || pf::nature(d) != pf::Nature::dossier)
            continue;
        if (sous_dossier(dossier_installe, d))
            installation.push_back(d);
        else if (!(vide(d) && pf::supprimer_dossier_vide(d)))
            restent.push_back(d);
    }
    const std::vector<std::string> entrees = [&] {
        std::vector<std::string> e;
        std::error_code ec;
        for (const auto& x : fs::directory_iterator(dossier_installe, ec))
            if (x.path().filename() != nom_trace)
                e.push_back(x.path().string());
        return e;
    }();
    if (restent.empty() && entrees.empty()) {
        pf::supprimer_fichier(chemin);
        for (const auto& d : installation)
            pf::supprimer_dossier_vide(d);
        return;
    }
    restent.insert(restent.end(), installation.begin(), installation.end());
    if (restent.empty())
        pf::supprimer_fichier(chemin);
    else if (restent.size() != notes.size())
        ecrire_trace(chemin, restent);
}

} // namespace orbilune::installateur
