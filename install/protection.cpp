#include "install/protection.h"

#include "install/installation.h"
#include "platform/windows_1252.h"
#include "platform/bureau.h"
#include "platform/disques.h"
#include "platform/fichiers.h"

#include <cstdio>
#include <filesystem>

namespace orbilune::installateur {

namespace fs = std::filesystem;
namespace pf = orbilune::plateforme;

namespace {

// The path as written and, when it differs, as the links it goes through resolve it.
std::vector<std::string> formes(const std::string& chemin)
{
    std::vector<std::string> r{chemin};
    std::error_code ec;
    if (const auto c = fs::weakly_canonical(chemin, ec); !ec && c.string() != chemin)
        r.push_back(c.string());
    return r;
}

} // namespace

DossiersProteges dossiers_proteges()
{
    DossiersProteges p;
    p.racines.push_back("/");
    for (const auto& r : pf::lecteurs())
        for (const auto& f : formes(r))
            p.racines.push_back(f);
    p.maison = pf::dossier_personnel();
    p.systeme = pf::dossier_systeme();
    for (const auto& s : pf::dossiers_speciaux())
        for (const auto& f : formes(s))
            p.speciaux.push_back(f);
    for (const std::string& d : {p.maison, p.systeme})
        if (const auto f = formes(d); f.size() > 1)
            p.speciaux.push_back(f[1]);
    return p;
}

std::string raison_refus(const std::string& dossier, const DossiersProteges& p, bool racine_fs, bool sans_lien)
{
    if (dossier.empty() || dossier.front() != '/')
        return "n'est pas un chemin complet";
    bool racine = racine_fs;
    for (const auto& r : p.racines)
        racine = racine || chemin_normal(r) == chemin_normal(dossier);
    // The home as the chosen root: "." names it, not a disk.
    const bool maison = !p.maison.empty()
        && (chemin_normal(p.maison) == chemin_normal(dossier)
            || chemin_normal(racine_reelle(p.maison)) == chemin_normal(dossier));
    if (racine)
        return maison ? "est le dossier personnel lui-même" : "est la racine d'un disque";
    if (!p.maison.empty() && sous_dossier(p.maison, dossier))
        return "est le dossier personnel ou le contient";
    if (!p.systeme.empty() && sous_dossier(p.systeme, dossier))
        return "est le dossier système ou le contient";
    for (const auto& s : p.speciaux)
        if (sous_dossier(s, dossier))
            return "est un dossier spécial du bureau ou en contient un";
    if (!sans_lien)
        return "est atteint par un lien symbolique";
    return {};
}

std::string refus_proprietaire(const std::string& chemin)
{
    const auto d = pf::droits(chemin);
    if (!d)
        return {};
    if (d->proprietaire != pf::utilisateur_courant())
        return "appartient à l'utilisateur " + pf::nom_utilisateur(d->proprietaire);
    const bool groupe = (d->mode & 020) != 0 && !pf::groupe_prive(d->groupe);
    if ((d->mode & 002) != 0 || groupe) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "%04o", d->mode);
        return std::string("peut être modifié par d'autres utilisateurs (droits ") + octal + ")";
    }
    return {};
}

std::string refus_installation(const std::string& racine, const std::string& reper)
{
    const std::string dossier = joindre(racine, reper);
    // Names the desktop could not show, a hidden folder, and "~" that no shell expanded here.
    if (!pf::utf8_valide(reper))
        return "a un nom qui n'est pas écrit en UTF-8";
    for (const std::string& niveau : pf::niveaux_chemin(reper))
        if (niveau == "~")
            return "contient « ~ » écrit tel quel, qui ne désigne pas ici le dossier personnel";
    // Each level that exists already must be a folder, and not a link; the first missing
    // one and those below it will be created.
    std::string existant = racine;
    for (const std::string& niveau : pf::niveaux_chemin(reper)) {
        const std::string chemin = joindre(existant, niveau);
        const pf::Nature n = pf::nature(chemin);
        if (n == pf::Nature::rien)
            break;
        if (n == pf::Nature::lien)
            return "est atteint par un lien symbolique (" + chemin + ")";
        if (n != pf::Nature::dossier)
            return chemin == dossier ? "est un fichier, pas un répertoire"
                                     : "passe par " + chemin + ", qui n'est pas un répertoire";
        // Another user who may change a level may put anything in place of what lies below it.
        if (const std::string r = refus_proprietaire(chemin); !r.empty())
            return chemin == dossier ? r : "passe par " + chemin + ", qui " + r;
        existant = chemin;
    }
    DossiersProteges p = dossiers_proteges();
    p.racines.push_back(racine);
    if (std::string r = raison_refus(dossier, p, pf::racine_systeme_fichiers(dossier), pf::dossier_sans_lien(existant));
        !r.empty())
        return r;
    // A hidden folder holds the user's configuration and secrets, never a program.
    for (const std::string& niveau : pf::niveaux_chemin(reper))
        if (niveau.front() == '.')
            return "passe par le dossier caché « " + niveau + " »";
    return {};
}

} // namespace orbilune::installateur
