// The installation's shortcuts: the program group and the desktop, the startup folder and
// the web shortcut, for the current user or for all users. Only what was installed gets a
// shortcut: none points at a program or a help file that is not in the installation folder.
#include "install/assistant.h"
#include "install/installation.h"
#include "install/fichiers_raccourci.h"
#include "platform/fichiers.h"

namespace orbilune::installateur {

namespace pf = orbilune::plateforme;

ServicesBureau& Installation::services_bureau_() const
{
    return services_bureau ? *services_bureau : services_bureau_systeme();
}

std::string Installation::dossier_raccourcis(Emplacement e)
{
    std::string d = services_bureau_().dossier(e, true);
    note_dossiers_crees();
    return d;
}

void Installation::raccourci_programme(const std::string& dossier, const std::string& nom, const std::string& cible)
{
    // A folder this system does not have (the all-users desktop) gets nothing.
    if (dossier.empty())
        return;
    DossierRaccourci d = dossier;
    note_raccourci(creer_raccourci(d, nom, cible, "", "", 0, "", 0, *ui_, services_bureau_()) != RaccourciFait::echec);
    // The desktop may have made its recent documents' folder meanwhile.
    note_dossiers_crees();
}

// The program group: among all users' programs when asked, else (or when that folder cannot
// be made) among the user's own, once; false, after telling the user, when neither can be.
bool Installation::creer_groupe(std::string& g)
{
    if (!nom_fichier_simple(desc.groupe)) {
        ui_->demande({IconeBoite::critique, BoutonsBoite::ok, "Création des icônes",
                      "Le nom de groupe « " + desc.groupe
                          + " » n'est pas un simple nom de dossier : le groupe "
                            "de programmes n'est pas créé."});
        return false;
    }
    for (;;) {
        g = joindre(dossier_raccourcis(tous_utilisateurs ? Emplacement::menu_commun : Emplacement::menu), desc.groupe);
        pf::creer_dossier(g);
        note_dossiers_crees();
        if (pf::dossier_existe(g))
            return true;
        if (!tous_utilisateurs) {
            ui_->demande({IconeBoite::critique, BoutonsBoite::ok, "Création des icônes",
                          "Impossible de créer le groupe de programmes " + g + " : ses raccourcis ne sont pas créés."});
            return false;
        }
        // Said, not hidden: the shortcuts of this installation are the user's own.
        const std::string t = "les raccourcis pour tous les utilisateurs : le groupe " + g
            + " ne peut pas être créé, ils sont créés pour l'utilisateur seul";
        ui_->demande({IconeBoite::exclamation, BoutonsBoite::ok, "Création des icônes", "Non faits : " + t + "."});
        non_faits.push_back(t);
        tous_utilisateurs = false;
    }
}

void Installation::creer_icones()
{
    ui_->sablier(true);
    fichier_en_cours("Création des icônes.");
    evenements();
    const std::string programme = chemin_programme_installe(desc, lecteur);
    std::string g;
    const bool groupe = creer_groupe(g);
    note_raccourci(groupe);
    if (groupe)
        groupe_ = g;
    if (groupe && programme_present_)
        raccourci_programme(g, desc.nom_programme, programme);
    avancer_progression();
    if (programme_present_)
        raccourci_programme(dossier_raccourcis(tous_utilisateurs ? Emplacement::bureau_commun : Emplacement::bureau),
                            desc.nom_programme, programme);
    if (groupe && aide_presente_)
        raccourci_programme(g, "Aide " + de(desc.groupe), joindre(joindre(lecteur, desc.repertoire), desc.nom_aide));
    ui_->icones_installees();
    avancer_progression();
}

void Installation::creer_raccourci_demarrage()
{
    ui_->sablier(true);
    desc.nb_fichiers += 1;
    fichier_en_cours("Création des icônes.");
    evenements();
    if (programme_present_)
        raccourci_programme(
            dossier_raccourcis(tous_utilisateurs ? Emplacement::demarrage_commun : Emplacement::demarrage),
            desc.nom_programme, chemin_programme_installe(desc, lecteur));
    avancer_progression();
}

void Installation::creer_raccourcis_web()
{
    if (desc.nom_web.empty() || desc.url_web.empty())
        return;
    if (!nom_fichier_simple(desc.nom_web)) {
        ui_->demande(boite_nom_raccourci(desc.nom_web));
        note_raccourci(false);
        return;
    }
    std::string raison;
    const auto ecrit = [&](bool fait, const std::string& chemin) {
        if (!fait)
            ui_->demande(boite_raccourci_non_ecrit(chemin, raison));
        note_raccourci(fait);
    };
    // All users' favourites first when asked (skipped where this system has none), then the user's own.
    for (Emplacement e : {Emplacement::favoris_communs, Emplacement::favoris}) {
        if (e == Emplacement::favoris_communs && !tous_utilisateurs)
            continue;
        if (const std::string f = dossier_raccourcis(e); !f.empty())
            ecrit(ecrire_raccourci_url(f, desc.nom_web, desc.url_web, "", 0, &raison),
                  chemin_raccourci_url(f, desc.nom_web));
    }
    // The site also opens from the program's menu group, unless a launcher of the group has its name.
    if (!groupe_.empty() && desc.nom_web != desc.nom_programme && desc.nom_web != "Aide " + de(desc.groupe))
        ecrit(ecrire_lanceur_web(groupe_, desc.nom_web, desc.url_web, dossier_installe, &raison),
              joindre(groupe_, desc.nom_web + ".desktop"));
}

} // namespace orbilune::installateur
