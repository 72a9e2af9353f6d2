#include "install/desinstallation.h"

#include "install/racc.h"
#include "platform/bureau.h"
#include "platform/disques.h"
#include "platform/fichiers.h"
#include "platform/reglages.h"

#include <filesystem>

namespace orbilune::installateur {

namespace fs = std::filesystem;
namespace pf = orbilune::plateforme;

namespace {

// A path without "." levels, doubled or final "/".
std::string normal(const std::string& chemin)
{
    std::string s = fs::path(chemin).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// `dedans` is `dossier` or lies below it.
bool sous(const std::string& dedans, const std::string& dossier)
{
    const std::string a = normal(dedans), d = normal(dossier);
    return a == d || (a.size() > d.size() && a.compare(0, d.size(), d) == 0 && (d == "/" || a[d.size()] == '/'));
}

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
        racine = racine || normal(r) == normal(dossier);
    if (racine)
        return "est la racine d'un disque";
    if (!p.maison.empty() && sous(p.maison, dossier))
        return "est le dossier personnel ou le contient";
    if (!p.systeme.empty() && sous(p.systeme, dossier))
        return "est le dossier système ou le contient";
    for (const auto& s : p.speciaux)
        if (sous(s, dossier))
            return "est un dossier spécial du bureau ou en contient un";
    if (!sans_lien)
        return "est atteint par un lien symbolique";
    return {};
}

std::string Desinstallation::refus(const DescriptionInstallation& d) const
{
    if (!dossier_relatif_sur(d.repertoire))
        return "n'est pas sous la racine de l'installation";
    return raison_refus(dossier_installe, dossiers_proteges(), pf::racine_systeme_fichiers(dossier_installe),
                        pf::dossier_sans_lien(dossier_installe));
}

void Desinstallation::refuse(const std::string& raison, Interlocuteur& ui)
{
    ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Echec à la désinstallation",
                "Le répertoire: " + dossier_installe + " " + raison +
                    " : la désinstallation complète n'y supprime aucun fichier."});
    uninst_actif = false;
    dossier_liste.clear();
    fichiers.clear();
}

void Desinstallation::verifier_dossier_desinstallation(const DescriptionInstallation& d, const std::string& lecteur,
                                                       Interlocuteur& ui)
{
    dossier_installe = joindre(lecteur, d.repertoire);
    if (!pf::dossier_existe(dossier_installe)) {
        ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Echec à la désinstallation",
                    "Le répertoire: " + dossier_installe + " n'existe plus, la désinstallation n'est pas possible"});
        uninst_actif = false;
        dossier_liste.clear();
        fichiers.clear();
        return;
    }
    if (const std::string raison = refus(d); !raison.empty()) {
        refuse(raison, ui);
        return;
    }
    const auto liste = pf::fichiers_du_dossier(dossier_installe);
    dossier_liste = liste ? dossier_installe : std::string();
    fichiers = liste ? *liste : std::vector<std::string>{};
}

void Desinstallation::retirer_raccourcis(const DescriptionInstallation& d)
{
    Coquille& c = coquille ? *coquille : coquille_systeme();
    const std::string& P = d.nom_programme;
    const std::string aide = "Aide de " + d.groupe;
    // Deletes the named shortcuts (and their launchers) in a folder this system has.
    const auto retire = [&](const std::string& dossier, std::initializer_list<std::string> noms,
                            std::initializer_list<const char*> extensions) {
        if (dossier.empty())
            return;
        for (const auto& nom : noms)
            if (nom_fichier_simple(nom))
                for (const char* e : extensions)
                    pf::supprimer_fichier(joindre(dossier, nom + e));
    };
    const auto programme = {".lnk", ".url", ".desktop"};
    const auto groupe = [&](int id) {
        const std::string base = chemin_dossier_special(id, c);
        if (base.empty() || !nom_fichier_simple(d.groupe))
            return;
        const std::string g = joindre(base, d.groupe);
        retire(g, {P, aide}, programme);
        pf::supprimer_dossier_vide(g);
    };
    groupe(csidl::programmes);
    for (int id : {csidl::dossier_bureau, csidl::bureau, csidl::demarrage})
        retire(chemin_dossier_special(id, c), {P}, programme);
    retire(chemin_dossier_special(csidl::favoris, c), {d.nom_web}, {".url"});
    groupe(csidl::programmes_communs);
    for (int id : {csidl::bureau_commun, csidl::demarrage_commun})
        retire(chemin_dossier_special(id, c), {P}, programme);
    retire(chemin_dossier_special(csidl::favoris_communs, c), {d.nom_web}, {".url"});
}

bool Desinstallation::retirer_reglages(const DescriptionInstallation& d)
{
    return pf::supprimer_reglages(d.nom_programme);
}

void Desinstallation::desinstaller(const DescriptionInstallation& d, const std::string& lecteur, Interlocuteur& ui)
{
    retirer_raccourcis(d);
    retirer_reglages(d);
    if (!uninst_actif)
        return;
    // The folder is checked again just before its files go: it may have changed meanwhile.
    if (const std::string raison = refus(d); !raison.empty()) {
        refuse(raison, ui);
        return;
    }
    if (fichiers.empty() || dossier_liste.empty())
        return;
    const std::string titre = "Désinstallation de " + d.nom_programme;
    Boite tous{IconeBoite::question, BoutonsBoite::oui_non, titre,
               "Voulez vous supprimer TOUS les fichiers de '' " + dossier_installe + " '' ????", true};
    if (ui.demande(tous) != Reponse::oui)
        return;
    const Boite un_par_un{IconeBoite::question, BoutonsBoite::oui_non, titre,
                          "Voudrez vous confirmer la suppression des fichiers un par un (recommandé).\r\n" +
                              std::string(10, ' ') + " Il y a " + std::to_string(fichiers.size()) +
                              " fichiers ?\r\n\r\n- Si vous cliquez sur Non tous les fichiers partiront d'un coup..."};
    const bool confirmer = ui.demande(un_par_un) == Reponse::oui;
    // The list as it stood: the loop does not refresh it.
    const std::vector<std::string> liste = fichiers;
    for (const auto& nom : liste) {
        if (confirmer) {
            const Reponse r =
                ui.demande({IconeBoite::information, BoutonsBoite::oui_non_annuler, "Alors ?", "Supprimer " + nom + " ?"});
            if (r == Reponse::non)
                continue;
            if (r != Reponse::oui) {
                verifier_dossier_desinstallation(d, lecteur, ui);
                return;
            }
        }
        pf::supprimer_du_dossier(dossier_liste, nom);
    }
    if (const auto relue = pf::fichiers_du_dossier(dossier_liste))
        fichiers = *relue;
}

} // namespace orbilune::installateur
