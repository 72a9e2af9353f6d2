#include "install/desinstallation.h"

#include "install/racc.h"
#include "install/trace.h"
#include "platform/bureau.h"
#include "platform/disques.h"
#include "platform/fichiers.h"
#include "platform/reglages.h"

#include <cerrno>

namespace orbilune::installateur {

namespace pf = orbilune::plateforme;

Coquille& Desinstallation::coquille_() const
{
    return coquille ? *coquille : coquille_systeme();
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
                "Le répertoire: " + dossier_installe + " " + raison
                    + " : la désinstallation complète n'y supprime aucun fichier."});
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

void Desinstallation::retirer_raccourcis(const DescriptionInstallation& d, const std::string& lecteur)
{
    Coquille& c = coquille_();
    const std::string installe = joindre(lecteur, d.repertoire);
    const std::string& P = d.nom_programme;
    const std::string aide = "Aide de " + d.groupe;
    // Deletes, in a folder this system has, the named shortcuts that this installation wrote.
    const auto retire = [&](const std::string& dossier, std::initializer_list<std::string> noms,
                            std::initializer_list<const char*> extensions) {
        if (dossier.empty())
            return;
        for (const auto& nom : noms)
            if (nom_fichier_simple(nom))
                for (const char* e : extensions) {
                    const std::string chemin = joindre(dossier, nom + e);
                    if (raccourci_a_nous(chemin, installe, d.url_web) && !pf::supprimer_fichier(chemin))
                        echecs.push_back(chemin + " : " + pf::texte_erreur(errno));
                }
    };
    const auto programme = {".lnk", ".url", ".desktop"};
    const auto groupe = [&](int id) {
        const std::string base = chemin_dossier_special(id, c);
        if (base.empty() || !nom_fichier_simple(d.groupe))
            return;
        const std::string g = joindre(base, d.groupe);
        retire(g, {P, aide}, programme);
        retire(g, {d.nom_web}, {".desktop"});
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
    if (pf::supprimer_reglages(d.nom_programme))
        return true;
    echecs.push_back("les réglages de " + d.nom_programme + " : ils n'ont pas pu être effacés");
    return false;
}

void Desinstallation::supprime(const std::string& dossier, const std::string& nom)
{
    if (!pf::supprimer_du_dossier(dossier, nom))
        echecs.push_back(joindre(dossier, nom) + " : " + pf::texte_erreur(errno));
}

void Desinstallation::desinstaller(const DescriptionInstallation& d, const std::string& lecteur, Interlocuteur& ui)
{
    retirer_raccourcis(d, lecteur);
    retirer_reglages(d);
    if (!uninst_actif)
        return;
    // The folder is checked again just before its files go: it may have changed meanwhile.
    if (const std::string raison = refus(d); !raison.empty()) {
        refuse(raison, ui);
        return;
    }
    // Last, the folders the installation created, once empty.
    const auto dossiers_crees = [&] {
        retirer_dossiers_crees(dossier_installe,
                               dossiers_possibles(d, dossier_installe, pf::dossier_systeme(), coquille_()));
    };
    if (fichiers.empty() || dossier_liste.empty())
        return dossiers_crees();
    if (!confirmer) {
        for (const auto& nom : std::vector<std::string>(fichiers))
            supprime(dossier_liste, nom);
        const auto relue = pf::fichiers_du_dossier(dossier_liste);
        fichiers = relue ? *relue : std::vector<std::string>{};
        return dossiers_crees();
    }
    const std::string titre = "Désinstallation de " + d.nom_programme;
    Boite tous{IconeBoite::question, BoutonsBoite::oui_non, titre,
               "Voulez vous supprimer TOUS les fichiers de '' " + dossier_installe + " '' ????", true};
    if (ui.demande(tous) != Reponse::oui)
        return dossiers_crees();
    const Boite un_par_un{
        IconeBoite::question, BoutonsBoite::oui_non, titre,
        "Voudrez vous confirmer la suppression des fichiers un par un (recommandé).\r\n" + std::string(10, ' ')
            + " Il y a " + std::to_string(fichiers.size())
            + " fichiers ?\r\n\r\n- Si vous cliquez sur Non tous les fichiers partiront d'un coup..."};
    // Cancelled, the question deletes nothing: only "Non" sends every file at once.
    const Reponse reponse = ui.demande(un_par_un);
    if (reponse == Reponse::annuler)
        return dossiers_crees();
    const bool un_a_un = reponse == Reponse::oui;
    // The list as it stood: the loop does not refresh it.
    const std::vector<std::string> liste = fichiers;
    for (const auto& nom : liste) {
        if (un_a_un) {
            const Reponse r = ui.demande(
                {IconeBoite::information, BoutonsBoite::oui_non_annuler, "Alors ?", "Supprimer " + nom + " ?"});
            if (r == Reponse::non)
                continue;
            if (r != Reponse::oui) {
                verifier_dossier_desinstallation(d, lecteur, ui);
                return;
            }
        }
        supprime(dossier_liste, nom);
    }
    const auto relue = pf::fichiers_du_dossier(dossier_liste);
    fichiers = relue ? *relue : std::vector<std::string>{};
    dossiers_crees();
}

} // namespace orbilune::installateur
