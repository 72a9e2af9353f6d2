#include "install/trace.h"

#include "install/fichiers_raccourci.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

namespace orbilune::installateur {

namespace fs = std::filesystem;
namespace pf = orbilune::plateforme;

namespace {

// The record is text, one entry a line, its fields separated by tabs, the name last.
constexpr std::string_view entete = "trace d'installation 1";

std::vector<std::string> champs(const std::string& ligne, std::size_t n)
{
    std::vector<std::string> r;
    std::size_t debut = 0;
    while (r.size() + 1 < n) {
        const auto tab = ligne.find('\t', debut);
        if (tab == std::string::npos)
            break;
        r.push_back(ligne.substr(debut, tab - debut));
        debut = tab + 1;
    }
    r.push_back(ligne.substr(debut));
    return r;
}

template <typename T> bool nombre(const std::string& s, T& x)
{
    const auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), x);
    return e == std::errc() && p == s.data() + s.size();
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

std::optional<Registre> lire_registre(const std::string& dossier_installe)
{
    const auto lu = pf::lire_fichier(joindre(dossier_installe, nom_registre), true, 1 << 20);
    if (lu.etat != pf::EtatLecture::ok || !lu.octets.starts_with(std::string(entete) + "\n"))
        return std::nullopt;
    Registre r;
    std::size_t debut = entete.size() + 1;
    while (debut < lu.octets.size()) {
        std::size_t fin = lu.octets.find('\n', debut);
        if (fin == std::string::npos)
            fin = lu.octets.size();
        const std::string ligne = lu.octets.substr(debut, fin - debut);
        debut = fin + 1;
        const auto c = champs(ligne, 2);
        if (c.size() < 2)
            continue;
        if (c[0] == "programme") {
            r.programme = c[1];
        } else if (c[0] == "dossier" && c[1].starts_with('/')) {
            r.dossiers.push_back(c[1]);
        } else if (c[0] == "en_cours" && c[1].starts_with('/')) {
            r.en_cours.push_back(c[1]);
        } else if (c[0] == "fichier") {
            const auto f = champs(ligne, 4);
            FichierInstalle fi;
            if (f.size() == 4 && nombre(f[1], fi.etat.taille) && nombre(f[2], fi.etat.date_ns)
                && nom_fichier_simple(f[3])) {
                fi.nom = f[3];
                r.fichiers.push_back(fi);
            }
        }
    }
    return r;
}

bool ecrire_registre(const std::string& dossier_installe, const Registre& r, std::string* raison)
{
    std::string t = std::string(entete) + "\nprogramme\t" + r.programme + "\n";
    for (const auto& f : r.fichiers)
        t += "fichier\t" + std::to_string(f.etat.taille) + "\t" + std::to_string(f.etat.date_ns) + "\t" + f.nom + "\n";
    for (const auto& e : r.en_cours)
        t += "en_cours\t" + e + "\n";
    for (const auto& d : r.dossiers)
        t += "dossier\t" + d + "\n";
    return pf::ecrire_fichier(joindre(dossier_installe, nom_registre), t, 0644, raison) == pf::ResultatFichier::ok;
}

void nettoyer_temporaires(const std::string& dossier_installe, Registre& r)
{
    // Only short copy temporaries, and only where an installation copies.
    for (const auto& t : r.en_cours)
        if (pf::nom_temporaire_de_copie(pf::nom_fichier(t)) && pf::nature(t) == pf::Nature::fichier)
            pf::supprimer_fichier(t);
    const bool avait = !r.en_cours.empty();
    r.en_cours.clear();
    // The record's own temporaries: "." + its name + "." and six characters.
    const std::string prefixe = std::string(".") + nom_registre + ".";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier_installe, ec)) {
        const std::string nom = e.path().filename().string();
        if (nom.size() == prefixe.size() + 6 && nom.starts_with(prefixe)
            && pf::nature(e.path().string()) == pf::Nature::fichier)
            pf::supprimer_fichier(e.path().string());
    }
    if (avait)
        ecrire_registre(dossier_installe, r);
}

const FichierInstalle* fichier_du_registre(const Registre& r, const std::string& nom)
{
    const auto it = std::find_if(r.fichiers.begin(), r.fichiers.end(), [&](const auto& f) { return f.nom == nom; });
    return it == r.fichiers.end() ? nullptr : &*it;
}

std::vector<std::string> dossiers_possibles(const DescriptionInstallation& d, const std::string& dossier_installe,
                                            const std::string& dossier_systeme, ServicesBureau& c)
{
    std::vector<std::string> r{dossier_installe};
    if (!dossier_systeme.empty())
        r.push_back(dossier_systeme);
    if (const std::string recents = c.dossier_documents_recents(false); !recents.empty())
        r.push_back(recents);
    for (Emplacement e : tous_les_emplacements) {
        const std::string s = c.dossier(e, false);
        if (s.empty())
            continue;
        r.push_back(s);
        if ((e == Emplacement::menu || e == Emplacement::menu_commun) && nom_fichier_simple(d.groupe))
            r.push_back(joindre(s, d.groupe));
    }
    return r;
}

std::vector<std::string> dossiers_absents(const std::vector<std::string>& possibles)
{
    std::set<std::string> r;
    for (const auto& p : possibles)
        for (std::string d = chemin_normal(p); d.size() > 1 && d.front() == '/' && pf::nature(d) == pf::Nature::rien;
             d = dossier_parent(d))
            r.insert(d);
    return {r.begin(), r.end()};
}

void noter_dossiers_crees(const std::string& dossier_installe, const std::string& programme,
                          const std::vector<std::string>& absents)
{
    if (!pf::dossier_existe(dossier_installe))
        return;
    Registre r = lire_registre(dossier_installe).value_or(Registre{programme, {}, {}, {}});
    bool nouveau = false;
    for (const auto& d : absents)
        if (pf::nature(d) == pf::Nature::dossier
            && std::find(r.dossiers.begin(), r.dossiers.end(), d) == r.dossiers.end()) {
            r.dossiers.push_back(d);
            nouveau = true;
        }
    if (nouveau)
        ecrire_registre(dossier_installe, r);
}

void retirer_dossiers_crees(const std::string& dossier_installe, const std::vector<std::string>& possibles)
{
    auto registre = lire_registre(dossier_installe);
    if (!registre)
        return;
    std::vector<std::string> notes = registre->dossiers;
    // Only the folders an installation may create and their parents, whatever the record says.
    const auto permis = [&](const std::string& d) {
        for (const auto& p : possibles)
            if (sous_dossier(p, d) && chemin_normal(d) != "/")
                return true;
        return false;
    };
    std::sort(notes.begin(), notes.end(),
              [](const std::string& a, const std::string& b) { return profondeur(a) > profondeur(b); });
    std::vector<std::string> restent;
    std::vector<std::string> installation; // the installation folder and its recorded parents: the record lies there
    for (const auto& d : notes) {
        if (!permis(d) || pf::nature(d) != pf::Nature::dossier)
            continue;
        if (sous_dossier(dossier_installe, d))
            installation.push_back(d);
        else if (!(vide(d) && pf::supprimer_dossier_vide(d)))
            restent.push_back(d);
    }
    bool seul = true; // the record is all the installation folder holds
    std::error_code ec;
    for (const auto& x : fs::directory_iterator(dossier_installe, ec))
        seul = seul && x.path().filename() == nom_registre;
    const std::string chemin = joindre(dossier_installe, nom_registre);
    if (restent.empty() && seul) {
        pf::supprimer_fichier(chemin);
        for (const auto& d : installation)
            pf::supprimer_dossier_vide(d);
        return;
    }
    // Once the record lists no file, what stays in the folder is the user's: no record is left with it.
    restent.insert(restent.end(), installation.begin(), installation.end());
    if (registre->fichiers.empty() && (!seul || restent.empty())) {
        pf::supprimer_fichier(chemin);
        return;
    }
    registre->dossiers = restent;
    ecrire_registre(dossier_installe, *registre);
}

} // namespace orbilune::installateur
