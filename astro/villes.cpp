#include "astro/villes.h"

#include "kernel/nombres.h"
#include "kernel/textes.h"
#include "kernel/tri_francais.h"

#include <algorithm>

namespace orbilune {

namespace {

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string sans_blancs_autour(const std::string& s)
{
    return std::string(sans_espaces(s, blancs_ligne));
}

bool trop_longue(const std::string& ligne)
{
    return ligne.size() > longueur_max_ligne_ville;
}

// ";Name" (a header) gives the name; anything else gives nothing.
std::optional<std::string> entete(const std::string& ligne)
{
    if (trop_longue(ligne))
        return std::nullopt;
    const std::string t = sans_blancs_autour(ligne);
    if (t.size() > 1 && t[0] == ';')
        return sans_blancs_autour(t.substr(1));
    return std::nullopt;
}

bool fin_de_bloc(const std::string& ligne)
{
    return !trop_longue(ligne) && sans_blancs_autour(ligne) == ";";
}

// A whole field read as a decimal number, whatever the user's locale.
std::optional<double> nombre(const std::string& champ)
{
    return nombre_seul(champ, {.blancs = ""});
}

using Ligne = std::vector<std::string>::const_iterator;

// The towns of the block that starts after a header at `l`, up to the ";" that closes it (once a
// town was read) or the next header; `l` is left on the line that ended it.
std::vector<LigneVille> lit_bloc(Ligne& l, Ligne fin)
{
    std::vector<LigneVille> villes;
    for (++l; l != fin; ++l) {
        if (entete(*l) || (fin_de_bloc(*l) && !villes.empty()))
            break;
        if (auto v = lit_ligne_ville(*l))
            villes.push_back({sans_blancs_autour(*l), std::move(v->nom)});
    }
    return villes;
}

} // namespace

std::vector<std::string> pays_villes(const std::vector<std::string>& lignes)
{
    std::vector<std::string> pays;
    for (const auto& l : lignes)
        if (auto p = entete(l))
            pays.push_back(std::move(*p));
    return pays;
}

std::vector<LigneVille> villes_du_pays(const std::vector<std::string>& lignes, const std::string& pays)
{
    const std::string cherche = sans_blancs_autour(pays);
    auto l = std::find_if(lignes.begin(), lignes.end(), [&](const std::string& x) { return entete(x) == cherche; });
    if (l == lignes.end())
        return {};
    return lit_bloc(l, lignes.end());
}

std::vector<PaysVilles> villes_par_pays(const std::vector<std::string>& lignes)
{
    std::vector<PaysVilles> pays;
    for (auto l = lignes.begin(); l != lignes.end();) {
        auto nom = entete(*l);
        if (!nom) {
            ++l;
            continue;
        }
        auto villes = lit_bloc(l, lignes.end());
        if (!villes.empty())
            pays.push_back({std::move(*nom), std::move(villes)});
    }
    return pays;
}

std::vector<std::string> noms_tries(const std::vector<LigneVille>& villes)
{
    // Each name's sort key is built once, not at every comparison.
    std::vector<std::pair<CleFrancaise, const std::string*>> cles;
    cles.reserve(villes.size());
    for (const auto& v : villes)
        cles.emplace_back(cle_francaise(v.nom), &v.nom);
    std::stable_sort(cles.begin(), cles.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    std::vector<std::string> noms;
    noms.reserve(cles.size());
    for (const auto& c : cles)
        noms.push_back(*c.second);
    return noms;
}

std::optional<Ville> lit_ligne_ville(const std::string& ligne)
{
    if (trop_longue(ligne))
        return std::nullopt;
    const std::string t = sans_blancs_autour(ligne);
    if (t.empty() || t[0] == ';')
        return std::nullopt;
    // The first three fields, each ended by blanks; the name is the rest of the line.
    std::string champs[3];
    std::size_t i = 0;
    for (auto& c : champs) {
        while (i < t.size() && blanc(t[i]))
            ++i;
        const std::size_t debut = i;
        while (i < t.size() && !blanc(t[i]))
            ++i;
        c = t.substr(debut, i - debut);
    }
    const std::string nom = sans_blancs_autour(t.substr(i));
    const auto latitude = nombre(champs[0]);
    const auto longitude = nombre(champs[1]);
    if (!latitude || !longitude || champs[2].empty() || nom.empty())
        return std::nullopt;
    return Ville{*latitude, *longitude, champs[2], nom};
}

} // namespace orbilune
