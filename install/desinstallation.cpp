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

namespace {

// The folder to uninstall as the user reads it: a path given whole stays whole.
std::string dossier_nomme(const std::string& repertoire, const std::string& lecteur)
{
    return !repertoire.empty() && repertoire.front() == '/' ? repertoire : joindre(lecteur, repertoire);
}

std::string texte_refus(const std::string& dossier, const std::string& raison)
{
    return "Le répertoire : " + dossier + " " + raison + " : la désinstallation complète n'y supprime aucun fichier.";
}

constexpr const char* hors_racine = "n'est pas sous la racine de l'installation";

} // namespace

ServicesBureau& Desinstallation::services_bureau_() const
{
    return services_bureau ? *services_bureau : services_bureau_systeme();
}

std::string Desinstallation::refus(const DescriptionInstallation& d, const std::string& lecteur) const
{
    if (!dossier_relatif_sur(d.repertoire))
        return hors_racine;
    return refus_installation(lecteur, d.repertoire);
}

std::string refus_desinstallation(const DescriptionInstallation& d, const std::string& lecteur)
{
    if (!dossier_relatif_sur(d.repertoire))
        return texte_refus(dossier_nomme(d.repertoire, lecteur), hors_racine);
    const std::string dossier = joindre(lecteur, d.repertoire);
    if (!pf::dossier_existe(dossier))
        return {};
    if (const std::string raison = refus_installation(lecteur, d.repertoire); !raison.empty())
        return texte_refus(dossier, raison);
    const auto r = lire_registre(dossier);
    if (!r || r->programme != d.nom_programme) {
        const std::string pourquoi = refus_registre(dossier);
        return pourquoi.empty() ? texte_sans_registre(dossier, d.nom_programme)
                                : "Le répertoire : " + dossier + " n'a pas de trace d'installation à laquelle se fier ("
                + pourquoi + ") : la désinstallation n'y supprime rien, ni raccourci ni réglage.";
    }
    return {};
}

DossiersRegistre Desinstallation::dossiers_registre() const
{
    const std::string systeme = services_bureau_().dossier_systeme();
    return {dossier_installe, systeme, dossier_systeme_jumeau(systeme, services_bureau_().systeme_a_paire_32())};
}

void Desinstallation::refuse(const std::string& raison, Interlocuteur& ui)
{
    ui.demande(
        {IconeBoite::critique, BoutonsBoite::ok, "Échec à la désinstallation", texte_refus(dossier_installe, raison)});
    uninst_actif = false;
    dossier_refuse = true;
    dossier_liste.clear();
    fichiers.clear();
}

void Desinstallation::verifier_dossier_desinstallation(const DescriptionInstallation& d, const std::string& lecteur,
                                                       Interlocuteur& ui)
{
    dossier_installe = joindre(lecteur, d.repertoire);
    registre.reset();
    dossier_refuse = false;
    // Outside the root (a path given whole, "..") the folder is refused before anything is looked at.
    if (!dossier_relatif_sur(d.repertoire)) {
        dossier_installe = dossier_nomme(d.repertoire, lecteur);
        refuse(hors_racine, ui);
        return;
    }
    if (!pf::dossier_existe(dossier_installe)) {
        ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Échec à la désinstallation",
                    "Le répertoire : " + dossier_installe + " n'existe plus, la désinstallation n'est pas possible"});
        uninst_actif = false;
        dossier_liste.clear();
        fichiers.clear();
        return;
    }
    if (const std::string raison = refus(d, lecteur); !raison.empty()) {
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
            if (f.lieu == Lieu::installation && pf::nature(joindre(dossier_installe, f.nom)) != pf::Nature::rien)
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
    const DossiersRegistre dossiers = dossiers_registre();
    std::erase_if(registre->fichiers,
                  [&](const FichierInstalle& f) { return !fichier_inchange(dossiers.de(f.lieu), f); });
    ecrire_registre(dossier_installe, *registre);
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dossier_installe, ec)) {
        const std::string nom = e.path().filename().string();
        if (nom == nom_registre || fichier_du_registre(*registre, nom))
            continue;
        const bool avant = std::find(registre->avant.begin(), registre->avant.end(), nom) != registre->avant.end();
        (avant ? gardes_avant : gardes).push_back(e.path().string());
    }
    std::sort(gardes.begin(), gardes.end());
    std::sort(gardes_avant.begin(), gardes_avant.end());
}

// The shared files the record holds go, each only as it was installed.
void Desinstallation::supprime_fichiers_systeme()
{
    if (!registre)
        return;
    const DossiersRegistre dossiers = dossiers_registre();
    for (const auto& f : registre->fichiers) {
        const std::string dossier = dossiers.de(f.lieu);
        if (f.lieu == Lieu::installation || dossier.empty() || !fichier_inchange(dossier, f))
            continue;
        if (!pf::supprimer_du_dossier(dossier, f.nom))
            echecs.push_back(joindre(dossier, f.nom) + " : " + pf::texte_erreur(errno));
    }
}

std::string texte_sans_registre(const std::string& dossier, const std::string& programme)
{
    return "Le répertoire : " + dossier + " ne contient aucune trace d'une installation " + de(programme) + " ("
        + nom_registre + ") : la désinstallation n'y supprime rien, ni raccourci ni réglage.";
}

std::string refus_sans_trace(const Desinstallation& u, const DescriptionInstallation& d, const std::string& lecteur)
{
    return u.uninst_actif ? refus_desinstallation(d, lecteur) : std::string();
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
        if (!f || !fichier_inchange(dossier, *f))
            return;
    }
    if (!pf::supprimer_du_dossier(dossier, nom))
        echecs.push_back(joindre(dossier, nom) + " : " + pf::texte_erreur(errno));
}

void Desinstallation::desinstaller(const DescriptionInstallation& d, const std::string& lecteur, Interlocuteur& ui)
{
    gardes.clear();
    gardes_avant.clear();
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
    if (const std::string raison = uninst_actif ? refus(d, lecteur) : std::string(); !raison.empty()) {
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
        nettoyer_temporaires(dossiers_registre(), *registre);
    for (const auto& nom : *a_supprimer)
        supprime(dossier_liste, nom);
    supprime_fichiers_systeme();
    acheve(d);
    if (!confirmer)
        return;
    std::string t;
    for (const auto& [liste_gardes, debut] : {std::pair{&gardes, "Ajoutés ou modifiés depuis l'installation"},
                                              std::pair{&gardes_avant, "Présents avant l'installation"}}) {
        if (liste_gardes->empty())
            continue;
        t += std::string(t.empty() ? "" : "\r\n\r\n") + debut + ", ces fichiers sont gardés :";
        for (const auto& g : *liste_gardes)
            t += "\r\n" + g;
    }
    if (!t.empty())
        ui.demande({IconeBoite::information, BoutonsBoite::ok, "Désinstallation " + de(d.nom_programme), t});
}

// Last, what stays is named and the folders the installation created go once empty.
void Desinstallation::acheve(const DescriptionInstallation& d)
{
    termine_registre();
    retirer_dossiers_crees(
        dossier_installe,
        places_possibles(d, dossier_installe, services_bureau_().dossier_systeme(), services_bureau_()));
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
