#include "install/desinstallation.h"

#include "install/assistant.h"
#include "install/fichiers_raccourci.h"
#include "install/trace.h"
#include "platform/bureau.h"
#include "platform/disques.h"
#include "platform/fichiers.h"
#include "platform/reglages.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace orbilune::installateur {

namespace pf = orbilune::plateforme;

ServicesBureau& Desinstallation::services_bureau_() const
{
    return services_bureau ? *services_bureau : services_bureau_systeme();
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
    ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Échec à la désinstallation",
                "Le répertoire : " + dossier_installe + " " + raison
                    + " : la désinstallation complète n'y supprime aucun fichier."});
    uninst_actif = false;
    dossier_liste.clear();
    fichiers.clear();
}

void Desinstallation::verifier_dossier_desinstallation(const DescriptionInstallation& d, const std::string& lecteur,
                                                       Interlocuteur& ui)
{
    dossier_installe = joindre(lecteur, d.repertoire);
    registre.reset();
    if (!pf::dossier_existe(dossier_installe)) {
        ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Échec à la désinstallation",
                    "Le répertoire : " + dossier_installe + " n'existe plus, la désinstallation n'est pas possible"});
        uninst_actif = false;
        dossier_liste.clear();
        fichiers.clear();
        return;
    }
    if (const std::string raison = refus(d); !raison.empty()) {
        refuse(raison, ui);
        return;
    }
    registre = lire_registre(dossier_installe);
    if (registre && registre->programme != d.nom_programme)
        registre.reset();
    liste();
}

// The files the complete uninstallation offers: the record's that are there, or without a
// record the folder's ordinary files.
void Desinstallation::liste()
{
    if (registre) {
        dossier_liste = dossier_installe;
        fichiers.clear();
        for (const auto& f : registre->fichiers)
            if (pf::nature(joindre(dossier_installe, f.nom)) != pf::Nature::rien)
                fichiers.push_back(f.nom);
        return;
    }
    const auto l = pf::fichiers_du_dossier(dossier_installe);
    dossier_liste = l ? dossier_installe : std::string();
    fichiers = l ? *l : std::vector<std::string>{};
}

// Once the files are gone: what stays in the folder is named, the record keeps only the
// files still there as they were installed.
void Desinstallation::termine_registre()
{
    if (!registre)
        return;
    std::erase_if(registre->fichiers, [&](const FichierInstalle& f) {
        return pf::etat_fichier(joindre(dossier_installe, f.nom)) != f.etat;
    });
    ecrire_registre(dossier_installe, *registre);
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dossier_installe, ec))
        if (e.path().filename() != nom_registre && !fichier_du_registre(*registre, e.path().filename().string()))
            gardes.push_back(e.path().string());
    std::sort(gardes.begin(), gardes.end());
}

std::string texte_sans_registre(const std::string& dossier, const std::string& programme)
{
    return "Le répertoire : " + dossier + " ne contient aucune trace d'une installation " + de(programme) + " ("
        + nom_registre + ") : la désinstallation n'y supprime rien, ni raccourci ni réglage.";
}

std::string refus_sans_trace(const Desinstallation& u, const DescriptionInstallation& d)
{
    if (!u.uninst_actif)
        return {};
    if (const std::string raison = refus_nom_dossier(d.repertoire); !raison.empty())
        return "Le répertoire : " + u.dossier_installe + " " + raison
            + " : la désinstallation n'y supprime rien, ni raccourci ni réglage.";
    return u.registre ? std::string() : texte_sans_registre(u.dossier_installe, d.nom_programme);
}

void Desinstallation::retirer_raccourcis(const DescriptionInstallation& d, const std::string& lecteur)
{
    ServicesBureau& c = services_bureau_();
    const std::string installe = joindre(lecteur, d.repertoire);
    const std::string& P = d.nom_programme;
    // The help's shortcut, and the name it had before "de" was elided before a vowel.
    const std::string aide = "Aide " + de(d.groupe), aide_avant = "Aide de " + d.groupe;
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
    const auto groupe = [&](Emplacement menu) {
        const std::string base = chemin_emplacement(menu, c);
        if (base.empty() || !nom_fichier_simple(d.groupe))
            return;
        const std::string g = joindre(base, d.groupe);
        retire(g, {P, aide, aide_avant}, programme);
        retire(g, {d.nom_web}, {".desktop"});
        pf::supprimer_dossier_vide(g);
    };
    groupe(Emplacement::menu);
    for (Emplacement e : {Emplacement::bureau, Emplacement::demarrage})
        retire(chemin_emplacement(e, c), {P}, programme);
    retire(chemin_emplacement(Emplacement::favoris, c), {d.nom_web}, {".url"});
    groupe(Emplacement::menu_commun);
    for (Emplacement e : {Emplacement::bureau_commun, Emplacement::demarrage_commun})
        retire(chemin_emplacement(e, c), {P}, programme);
    retire(chemin_emplacement(Emplacement::favoris_communs, c), {d.nom_web}, {".url"});
}

bool Desinstallation::retirer_reglages(const DescriptionInstallation& d)
{
    if (pf::supprimer_reglages(d.nom_programme))
        return true;
    echecs.push_back("les réglages " + de(d.nom_programme) + " : ils n'ont pas pu être effacés");
    return false;
}

void Desinstallation::supprime(const std::string& dossier, const std::string& nom)
{
    // A file of the record goes only as it was installed: one the user changed stays.
    if (registre) {
        const FichierInstalle* f = fichier_du_registre(*registre, nom);
        if (!f || pf::etat_fichier(joindre(dossier, nom)) != f->etat)
            return;
    }
    if (!pf::supprimer_du_dossier(dossier, nom))
        echecs.push_back(joindre(dossier, nom) + " : " + pf::texte_erreur(errno));
}

void Desinstallation::desinstaller(const DescriptionInstallation& d, const std::string& lecteur, Interlocuteur& ui)
{
    gardes.clear();
    occupe = false;
    // One run at a time in a folder: another installer's run is left alone.
    std::optional<pf::Verrou> verrou;
    if (pf::dossier_existe(dossier_installe)) {
        verrou.emplace(dossier_installe);
        if (verrou->occupe()) {
            occupe = true;
            ui.demande(boite_dossier_occupe(dossier_installe));
            return;
        }
    }
    if (uninst_actif && registre)
        liste();
    // Every question comes before any change: a question cancelled, or the first one
    // answered No, leaves everything as it was.
    const auto a_supprimer = choisit_fichiers(d, ui);
    if (!a_supprimer)
        return;
    // The folder is checked again once the user has answered: it may have changed meanwhile,
    // and a folder refused is left whole, its shortcuts and settings too.
    if (const std::string raison = uninst_actif ? refus(d) : std::string(); !raison.empty()) {
        refuse(raison, ui);
        return;
    }
    retirer_raccourcis(d, lecteur);
    // The settings are the installation's only when the installation was found.
    if (registre)
        retirer_reglages(d);
    if (!uninst_actif)
        return;
    if (registre)
        nettoyer_temporaires(dossier_installe, *registre);
    for (const auto& nom : *a_supprimer)
        supprime(dossier_liste, nom);
    acheve(d);
    if (!confirmer || gardes.empty())
        return;
    std::string t;
    for (const auto& g : gardes)
        t += "\r\n" + g;
    ui.demande({IconeBoite::information, BoutonsBoite::ok, "Désinstallation " + de(d.nom_programme),
                "Ajoutés ou modifiés depuis l'installation, ces fichiers sont gardés :" + t});
}

// Last, what stays is named and the folders the installation created go once empty.
void Desinstallation::acheve(const DescriptionInstallation& d)
{
    termine_registre();
    retirer_dossiers_crees(dossier_installe,
                           dossiers_possibles(d, dossier_installe, services_bureau_().dossier_systeme(), services_bureau_()));
    liste();
}

// The files the user gives to the complete uninstallation: all at once, or one by one;
// nothing when a question is cancelled or the first one answered No.
std::optional<std::vector<std::string>> Desinstallation::choisit_fichiers(const DescriptionInstallation& d,
                                                                          Interlocuteur& ui) const
{
    if (!uninst_actif || fichiers.empty() || dossier_liste.empty())
        return std::vector<std::string>{};
    if (!confirmer)
        return fichiers;
    const std::string titre = "Désinstallation " + de(d.nom_programme);
    if (ui.demande({IconeBoite::question, BoutonsBoite::oui_non, titre,
                    "Voulez-vous supprimer TOUS les fichiers de '' " + dossier_installe + " '' ????", true})
        != Reponse::oui)
        return std::nullopt;
    const Boite un_par_un{
        IconeBoite::question, BoutonsBoite::oui_non, titre,
        "Voudrez-vous confirmer la suppression des fichiers un par un (recommandé).\r\n" + std::string(10, ' ')
            + " Il y a " + std::to_string(fichiers.size())
            + " fichiers ?\r\n\r\n- Si vous cliquez sur Non tous les fichiers partiront d'un coup..."};
    // Cancelled, the question deletes nothing: only "Non" sends every file at once.
    const Reponse reponse = ui.demande(un_par_un);
    if (reponse == Reponse::annuler)
        return std::nullopt;
    if (reponse == Reponse::non)
        return fichiers;
    std::vector<std::string> choisis;
    for (const auto& nom : fichiers) {
        const Reponse r =
            ui.demande({IconeBoite::information, BoutonsBoite::oui_non_annuler, "Alors ?", "Supprimer " + nom + " ?"});
        if (r == Reponse::oui)
            choisis.push_back(nom);
        else if (r != Reponse::non)
            return std::nullopt;
    }
    return choisis;
}

} // namespace orbilune::installateur
