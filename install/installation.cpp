/*
 * Runs one installation in two phases: `planifie` checks the free space, the chosen folder and any
 * folder that already exists, then `execute` creates the folders, starts the installation record,
 * copies the shared files, the program, its help file and its other files, makes the shortcuts and
 * ends in `termine`. Every question and every piece of progress goes through the `Interlocuteur`
 * held in `ui_` for the run. The run shares `plan_`, `registre_`, `echecs`, `non_faits`, `panne_`,
 * `interrompue_` and the folder lock `verrou_`. The record is written before anything is copied,
 * and each temporary copy is recorded before its bytes are written. The free functions above the
 * class convert disk sizes to megabytes, compare and normalise paths, name the drive and build the
 * message boxes.
 */
#include "install/installation.h"

#include "install/assistant.h"
#include "install/empreinte.h"
#include "install/protection.h"
#include "install/fichiers_raccourci.h"
#include "install/trace.h"
#include "platform/disques.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>

namespace orbilune::installateur {

namespace pf = orbilune::plateforme;

namespace {

// Held as a 64-bit value so that the quotient `max32 / k` and the product `k * blocs_libres` below
// can be compared and computed without overflowing 32 bits.
constexpr std::int64_t max32 = std::numeric_limits<std::int32_t>::max();

// Rounds to the nearest integer and clamps to ±max32, so 2.5 gives 2, 3.5 gives 4 and 1e12 gives
// max32. A NaN fails the first test and also gives max32.
std::int32_t arrondi_pair(double x)
{
    if (!(x < static_cast<double>(max32)))
        return static_cast<std::int32_t>(max32);
    if (!(x > -static_cast<double>(max32)))
        return -static_cast<std::int32_t>(max32);
    return static_cast<std::int32_t>(std::nearbyint(x)); // the default rounding: halves to even
}

// Drops every trailing '/' but keeps a lone "/", so "a//" becomes "a" and "/" stays "/".
std::string sans_separateur_final(std::string s)
{
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// Turns a typed "Jeux\Orbi" into "Jeux/Orbi", so the folder checks in `dossier_accepte` see real
// separators.
std::string separateurs_unix(std::string s)
{
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

} // namespace

// Converts the block size to KB and multiplies it by the free block count, then converts the KB to
// MB, rounding at each step. For example, 4096-byte blocks give k = 4, and 262144 free blocks give
// 1048576 KB, which is 1024 MB. An unread size, a block size or product above max32, or a zero
// result all fall back to the required space rounded, so the caller's comparison then usually
// passes.
std::int32_t espace_libre_mo(std::uint64_t taille_bloc, std::uint64_t blocs_libres, bool lu, double espace_requis)
{
    std::int64_t resultat = 0;
    if (lu && taille_bloc <= static_cast<std::uint64_t>(max32)) {
        const std::int64_t k = arrondi_pair(static_cast<double>(taille_bloc) / 1024.0);
        // The `k == 0` case covers blocks under 512 bytes, which round to 0 KB and end in the
        // fallback.
        if (k == 0 || blocs_libres <= static_cast<std::uint64_t>(max32 / k)) {
            const std::int64_t ko = k * static_cast<std::int64_t>(blocs_libres);
            resultat = arrondi_pair(static_cast<double>(ko) / 1024.0);
        }
    }
    return resultat != 0 ? static_cast<std::int32_t>(resultat) : arrondi_pair(espace_requis);
}

// Makes "/home/u/./a/../b/" into "/home/u/b". `lexically_normal` keeps a trailing separator, so
// the loop removes it, but a lone "/" is kept.
std::string chemin_normal(const std::string& chemin)
{
    std::string s = std::filesystem::path(chemin).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

bool sous_dossier(const std::string& chemin, const std::string& dossier)
{
    const std::string a = chemin_normal(chemin), d = chemin_normal(dossier);
    // The separator test stops "/opt/ab" from counting as inside "/opt/a". The root "/" needs its
    // own case because the character after it is not '/'.
    return a == d || (a.size() > d.size() && a.compare(0, d.size(), d) == 0 && (d == "/" || a[d.size()] == '/'));
}

// True only for paths strictly below the folder, not for the folder itself.
bool dans_dossier(const std::string& chemin, const std::string& dossier)
{
    return sous_dossier(chemin, dossier) && chemin_normal(chemin) != chemin_normal(dossier);
}

std::string racine_reelle(const std::string& racine)
{
    std::error_code ec;
    // Uses the non-throwing overload, so a missing or unreadable path returns the text unchanged.
    const auto r = std::filesystem::canonical(racine, ec);
    return ec ? racine : r.string();
}

std::string nom_lecteur(const std::string& racine)
{
    const std::string r = chemin_normal(racine);
    // The home folder shows as "~" whether the root was given with its links resolved or as typed.
    if (r == chemin_normal(racine_reelle(pf::dossier_personnel())) || r == chemin_normal(pf::dossier_personnel()))
        return "~";
    if (r == "/" || r.find('/') == std::string::npos)
        return r;
    // Shows the last path component, so "/media/usb" is named "usb".
    return r.substr(r.find_last_of('/') + 1);
}

std::string texte_incomplete(std::size_t nb_echecs)
{
    return "Installation incomplète : " + std::to_string(nb_echecs) + " fichier(s) non copié(s)";
}

std::string chemin_programme_installe(const DescriptionInstallation& d, const std::string& lecteur)
{
    // The installed program's full path: the root, then the description's folder, then the program
    // file.
    return joindre(joindre(lecteur, d.repertoire), d.programme);
}

std::string chemin_aide(const std::string& dossier_installateur, const std::string& nom_aide)
{
    return joindre(dossier_installateur, nom_aide);
}

Boite boite_aide_absente(const std::string& nom_aide)
{
    return {IconeBoite::exclamation, BoutonsBoite::ok, "",
            "Le fichier " + nom_aide + " n'est pas dans le répertoire spécifié par le fichier INSTALL.INF"};
}

Boite boite_dossier_occupe(const std::string& dossier)
{
    return {IconeBoite::critique, BoutonsBoite::ok, "Assistant Installation",
            "Le répertoire " + dossier
                + " est déjà en cours d'installation ou de désinstallation par un autre installateur : "
                  "réessayez quand il aura fini. Rien n'a été fait."};
}

namespace {

// A few names of what a folder holds, for a question: "a, b, c, …".
std::string quelques_noms(const std::string& dossier, std::size_t& nb)
{
    // Iteration errors are ignored and leave fewer names. `nb` receives the count of every entry,
    // and the names are sorted so the three shown do not depend on directory order. Five entries
    // give "a, b, c, …".
    std::vector<std::string> noms;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dossier, ec))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    nb = noms.size();
    std::string r;
    for (std::size_t i = 0; i < noms.size() && i < 3; ++i)
        r += (i ? ", " : "") + noms[i];
    return noms.size() > 3 ? r + ", …" : r;
}

} // namespace

FinInstallation Installation::installe(std::string& reper, Interlocuteur& ui)
{
    // All per-run state is reset here, so the same object can be run again with a clean list of
    // failures, plan and record.
    ui_ = &ui;
    panne_ = false;
    interrompue_ = false;
    ecrit_ = false;
    programme_present_ = aide_presente_ = false;
    groupe_.clear();
    echecs.clear();
    non_faits.clear();
    raccourcis_manques = 0;
    plan_ = {};
    registre_ = {};
    registre_commence_ = false;
    // `planifie` always overwrites `f`, and `execute` runs only when the plan was accepted.
    FinInstallation f = FinInstallation::terminee;
    if (planifie(reper, f))
        f = execute(reper);
    // The busy cursor is switched off on every way out, including early ends inside `execute`.
    ui.sablier(false);
    if (f == FinInstallation::panne)
        ui.demande({IconeBoite::critique, BoutonsBoite::ok, "Sélectionnez un lecteur", "Lecteur indisponible"});
    // The folders the installation made are recorded, whatever the end is; a refused folder
    // is left as it was.
    note_dossiers_crees();
    // The lock is released only after `note_dossiers_crees` has written the record, so that last
    // write happens while it is still held.
    verrou_.reset();
    return f;
}

// Works in order: free space, folder acceptance, the paths of the plan, the existing-folder or
// creation question, then the all-users limit. `fin` is set to abandonnee before the folder
// checks, so every later false return ends as abandoned.
bool Installation::planifie(std::string& reper, FinInstallation& fin)
{
    if (const auto f = verifie_espace()) {
        fin = *f;
        return false;
    }
    fin = FinInstallation::abandonnee;
    if (!dossier_accepte(reper))
        return false;
    plan_.dossier = joindre(lecteur, reper);
    plan_.places = places_possibles(desc, plan_.dossier, dossier_systeme, services_bureau_());
    // The folders missing before anything is created are kept, so that the folders the run made
    // can be recorded later in `noter_dossiers_crees`.
    plan_.absents = dossiers_absents(plan_.places);
    if (pf::dossier_existe(plan_.dossier)) {
        if (!prend_dossier_existant())
            return false;
    } else if (reper != desc.repertoire) {
        const Boite b{IconeBoite::question, BoutonsBoite::oui_non, "Répertoire inexistant",
                      "Le répertoire " + plan_.dossier + " n'existe pas... voulez-vous le créer ?"};
        if (!sans_interface && ui_->demande(b) != Reponse::oui)
            return false;
    }
    limite_tous_utilisateurs();
    fin = FinInstallation::terminee;
    return true;
}

// Free space: a question, not an error. How the installation ends when it stops there.
std::optional<FinInstallation> Installation::verifie_espace()
{
    // A failed query of the drive ends the run as panne before any question is shown. The events
    // check then lets the user cancel.
    const auto espace = pf::espace_disque(lecteur);
    if (espace.panne)
        return FinInstallation::panne;
    if (evenements() == Suite::arreter)
        return FinInstallation::interrompue;
    const auto libre = espace_libre_mo(espace.taille_bloc, espace.blocs_libres, espace.lu, desc.espace_requis);
    // For example, 120 MB required against 80 MB free asks the question, and any answer other than
    // yes abandons the run. With an unreadable size the question appears only if rounding went
    // down, as with 120.4 against 120.
    if (desc.espace_requis > libre) {
        const Boite b{IconeBoite::critique, BoutonsBoite::oui_non, " oh, oh ??",
                      " Il me semble que le lecteur " + (nom_lecteur.empty() ? lecteur : nom_lecteur)
                          + " ne contient pas les " + texte_nombre(desc.espace_requis)
                          + " Mo nécessaires... mais je peux me tromper... Voulez-vous continuer ?"};
        if (ui_->demande(b) != Reponse::oui)
            return FinInstallation::abandonnee;
    }
    return std::nullopt;
}

// The folder must lie below the chosen root, whether typed or read from the description,
// and be a folder the installer may fill; false after telling the user.
bool Installation::dossier_accepte(std::string& reper)
{
    // Separators are converted first, and the converted text is handed back to the caller through
    // `reper`.
    reper = separateurs_unix(reper);
    if (!dossier_relatif_sur(reper)) {
        ui_->demande({IconeBoite::critique, BoutonsBoite::ok, "Assistant Installation",
                      "Le répertoire " + reper + " doit se trouver dans " + lecteur
                          + " : ni chemin absolu, ni « .. ». Rien n'a été créé."});
        return false;
    }
    // `refus_installation` returns a reason text, and an empty text means the folder is accepted.
    if (const std::string raison = refus_installation(lecteur, reper); !raison.empty()) {
        ui_->demande({IconeBoite::critique, BoutonsBoite::ok, "Assistant Installation",
                      "Le répertoire " + joindre(lecteur, reper) + " " + raison
                          + " : l'installation n'y est pas possible. Rien n'a été créé."});
        return false;
    }
    return true;
}

// A folder that exists: one run at a time in it, and a folder of someone else's is not taken
// over without the user's word; the names its files already hold are noted. False when refused.
bool Installation::prend_dossier_existant()
{
    // The lock is taken before the record is read and is kept until `installe` returns, so two
    // installers never fill the same folder.
    verrou_ = std::make_unique<pf::Verrou>(plan_.dossier);
    if (!verrou_->pris()) {
        ui_->demande(boite_dossier_occupe(plan_.dossier));
        return false;
    }
    plan_.registre = lire_registre(plan_.dossier);
    // A record left by a different program counts as no record at all, so the folder is treated as
    // someone else's.
    if (plan_.registre && plan_.registre->programme != desc.nom_programme)
        plan_.registre.reset();
    std::size_t nb = 0;
    const std::string noms = quelques_noms(plan_.dossier, nb);
    // A non-empty folder with no record of this program is refused when there is no interface, and
    // otherwise needs the user's yes.
    if (!plan_.registre && nb > 0) {
        const std::string debut = "Le répertoire " + plan_.dossier + " contient déjà " + std::to_string(nb)
            + " élément(s) (" + noms + ") et aucune trace d'une installation " + de(desc.nom_programme);
        if (sans_interface) {
            ui_->demande({IconeBoite::critique, BoutonsBoite::ok, "Assistant Installation",
                          debut + " : l'installation n'y est pas possible sans interface. Rien n'a été créé."});
            return false;
        }
        const Boite b{IconeBoite::question, BoutonsBoite::oui_non, "Assistant Installation",
                      debut + ".\r\nVoulez-vous quand même y installer " + desc.nom_programme
                          + " ? Les fichiers déjà présents ne seront pas remplacés.",
                      true};
        if (ui_->demande(b) != Reponse::oui)
            return false;
    }
    // With no record, the names already present are kept in `plan_.avant`. `commence_registre`
    // passes them into the new record.
    if (!plan_.registre) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(plan_.dossier, ec))
            plan_.avant.push_back(e.path().filename().string());
        std::sort(plan_.avant.begin(), plan_.avant.end());
    }
    // Each name the installation writes there: a file that is not of its record stays.
    std::vector<std::string> noms_installes{desc.programme, desc.nom_aide};
    noms_installes.insert(noms_installes.end(), desc.fichiers.begin(), desc.fichiers.end());
    // For example, if "lisezmoi.txt" already exists and belongs to no record of this program, it
    // is listed as foreign. `nom_libre` will then keep it and report it in `echecs`.
    for (const auto& nom : noms_installes)
        if (nom_fichier_simple(nom) && pf::nature(joindre(plan_.dossier, nom)) != pf::Nature::rien
            && !(plan_.registre && fichier_du_registre(*plan_.registre, nom)))
            plan_.etrangers.push_back(nom);
    return true;
}

// Shortcuts for all users only to a program they can open.
void Installation::limite_tous_utilisateurs()
{
    // Returns early when shortcuts for all users were not asked for, when no shortcut is wanted,
    // or when other users can open the folder. Otherwise the shortcuts drop to the current user
    // and the change, noted in `non_faits`, makes the end incomplete.
    if (!tous_utilisateurs || !(icones || demarrage) || pf::ouvert_aux_autres(plan_.dossier))
        return;
    const std::string t = "les raccourcis pour tous les utilisateurs : les autres utilisateurs ne peuvent pas "
                          "ouvrir le répertoire "
        + plan_.dossier + ", ils sont créés pour l'utilisateur seul";
    ui_->demande({IconeBoite::exclamation, BoutonsBoite::ok, "Création des icônes", "Non faits : " + t + "."});
    non_faits.push_back(t);
    tous_utilisateurs = false;
}

FinInstallation Installation::execute(std::string& reper)
{
    if (const auto f = cree_dossier_demande(reper))
        return *f;

    ecrit_ = true;
    ui_->sablier(true);
    ui_->debut_copie();
    // `desc.nb_fichiers` is the total that `progression` reports against. It is raised here for
    // the steps counted besides the per-file ones.
    desc.nb_fichiers += 8;
    avancer_progression();
    dossier_source = sans_separateur_final(dossier_source);

    // The installation folder and its record first: everything written afterwards, the shared
    // files included, is recorded before it is written.
    const auto arret = [&] { return panne_ ? FinInstallation::panne : FinInstallation::interrompue; };
    if (const auto f = cree_dossier_installe())
        return *f;
    // A folder that is locked by someone else or a record that cannot be written ends the run
    // before any file is copied.
    if (!commence_registre())
        return FinInstallation::arretee;
    if (copier_fichiers_systeme() == Suite::arreter)
        return arret();
    if (copier_programme_et_fichiers() == Suite::arreter)
        return arret();
    if (icones)
        creer_icones();
    if (demarrage)
        creer_raccourci_demarrage();
    if (evenements() == Suite::arreter)
        return arret();

    avancer_progression();
    // Shows the last file text again with ".." added, using the copy kept by `fichier_en_cours`.
    fichier_en_cours(texte_lfic_ + "..");
    if (evenements() == Suite::arreter)
        return arret();
    return termine();
}

// A folder the user typed is made first; when it cannot be, the typed folder returns to the
// default one and nothing else is done.
std::optional<FinInstallation> Installation::cree_dossier_demande(std::string& reper)
{
    // The default folder is created later by `cree_dossier_installe`, so only a typed folder is
    // made here.
    if (reper == desc.repertoire)
        return std::nullopt;
    const std::string chemin = joindre(lecteur, reper);
    if (!pf::dossier_existe(chemin)) {
        std::string raison;
        if (pf::creer_dossier(chemin, &raison) == pf::ResultatFichier::panne)
            return FinInstallation::panne;
        // Success is judged by whether the folder exists, not by the result code. On failure
        // `reper` goes back to the default, so the window shows the default folder again.
        if (!pf::dossier_existe(chemin)) {
            ui_->demande({IconeBoite::critique, BoutonsBoite::ok, "Assistant Installation",
                          "Impossible de créer " + reper + " : " + raison});
            reper = desc.repertoire;
            return FinInstallation::abandonnee;
        }
    }
    // From here on, every later step uses the typed folder as the description's folder.
    desc.repertoire = reper;
    return std::nullopt;
}

// The installation folder, with one missing parent level made before it (deeper ones are not).
// Without it nothing can be installed: no shortcut to what is not there.
std::optional<FinInstallation> Installation::cree_dossier_installe()
{
    dossier_installe = joindre(lecteur, desc.repertoire);
    // Only the first level is made. For "Jeux/Orbi/Bin", the root's "Jeux" is created, but if
    // "Orbi" is missing, creating "Bin" fails. A leading '/' (barre == 0) is not treated as a
    // level.
    if (const auto barre = desc.repertoire.find('/'); barre != std::string::npos && barre > 0)
        if (pf::creer_dossier(joindre(lecteur, desc.repertoire.substr(0, barre))) == pf::ResultatFichier::panne)
            return FinInstallation::panne;
    avancer_progression();
    std::string raison;
    if (pf::creer_dossier(dossier_installe, &raison) == pf::ResultatFichier::panne)
        return FinInstallation::panne;
    // A folder that already existed passes here whatever `creer_dossier` reported.
    if (pf::dossier_existe(dossier_installe))
        return std::nullopt;
    // A missing parent replaces the reason from the platform with a clearer one.
    if (!pf::dossier_existe(dossier_parent(dossier_installe)))
        raison = "le répertoire " + dossier_parent(dossier_installe) + " n'existe pas";
    ui_->demande({IconeBoite::critique, BoutonsBoite::ok, "Assistant Installation",
                  "Impossible de créer le répertoire " + dossier_installe + " : " + raison
                      + ". L'installation s'arrête sans créer de raccourci."});
    return FinInstallation::arretee;
}

// The program, its help file and its other files, into the installation folder.
Installation::Suite Installation::copier_programme_et_fichiers()
{
    // The program is copied with no step before the copy, while the help file gets a step and an
    // events check first.
    if (copier_si_plus_recent(desc.programme, desc.nom_programme, "  ---> ", false, programme_present_)
        == Suite::arreter)
        return Suite::arreter;
    avancer_progression();
    // With no help file the step is still counted, so the progress total still adds up.
    if (desc.nom_aide.empty())
        avancer_progression();
    else if (copier_si_plus_recent(desc.nom_aide, "Fichier aide", " ---> ", true, aide_presente_) == Suite::arreter)
        return Suite::arreter;
    avancer_progression();
    return copier_fichiers_programme();
}

// The end of a run that went through: what was not copied is named, the web shortcut made.
FinInstallation Installation::termine()
{
    ui_->sablier(false);
    std::string liste;
    for (const auto& e : echecs)
        liste += "\n" + e;
    if (echecs.empty()) {
        fichier_en_cours("Installation terminée");
    } else {
        fichier_en_cours(texte_incomplete(echecs.size()));
        ui_->bulle_fichier(liste.substr(1));
    }
    ui_->installation_terminee();
    // The flag is compared without regard to case, so "Oui" and "OUI" both create the web
    // shortcuts.
    std::string web = desc.raccourci_web;
    std::transform(web.begin(), web.end(), web.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (web == "oui")
        creer_raccourcis_web();
    if (!echecs.empty())
        ui_->demande({IconeBoite::exclamation, BoutonsBoite::ok, "Assistant Installation",
                      texte_incomplete(echecs.size()) + " :" + liste});
    // The run counts as complete only with no copy failures, no missed shortcut and nothing
    // downgraded. Any one of these makes it incomplete.
    return echecs.empty() && raccourcis_manques == 0 && non_faits.empty() ? FinInstallation::terminee
                                                                          : FinInstallation::incomplete;
}

bool Installation::commence_registre()
{
    // A folder that existed already holds the lock from `prend_dossier_existant`. A folder made in
    // this run is locked here.
    if (!verrou_) {
        verrou_ = std::make_unique<pf::Verrou>(dossier_installe);
        if (!verrou_->pris()) {
            ui_->demande(boite_dossier_occupe(dossier_installe));
            return false;
        }
    }
    // An earlier record of this program is reused. Otherwise a new record is built from the names
    // that were present before the run.
    registre_ = plan_.registre.value_or(Registre{desc.nom_programme, {}, {}, {}, plan_.avant, true});
    nettoyer_temporaires(dossiers_registre(), registre_);
    noter_dossiers_crees(registre_, plan_.places, plan_.absents);
    std::string raison;
    // The record exists on disk before any copy, so even an interrupted run leaves a trace of what
    // it began.
    if (ecrire_registre(dossier_installe, registre_, &raison)) {
        registre_commence_ = true;
        return true;
    }
    ui_->demande({IconeBoite::critique, BoutonsBoite::ok, "Assistant Installation",
                  "Impossible d'écrire la trace de l'installation " + joindre(dossier_installe, nom_registre) + " : "
                      + raison + ". L'installation s'arrête sans rien copier dans " + dossier_installe + "."});
    echecs.push_back(std::string(nom_registre) + " : " + raison);
    return false;
}

void Installation::note_dossiers_crees()
{
    // Writes only once the record has been started and only when `noter_dossiers_crees` reports
    // that something changed.
    if (registre_commence_ && noter_dossiers_crees(registre_, plan_.places, plan_.absents))
        ecrire_registre(dossier_installe, registre_);
}

DossiersRegistre Installation::dossiers_registre() const
{
    // Gives one folder for each `Lieu` (installation, shared, shared twin), which `.de(lieu)`
    // picks in `copie` and `copier_vers_systeme`.
    return {dossier_installe, dossier_systeme, dossier_systeme_jumeau(dossier_systeme, paire_32)};
}

bool Installation::etranger(const std::string& nom) const
{
    return std::find(plan_.etrangers.begin(), plan_.etrangers.end(), nom) != plan_.etrangers.end();
}

// The executable or the help file: copied unless the installed one is at least as recent.
// `present`: the file lies in the installation folder afterwards.
Installation::Suite Installation::copier_si_plus_recent(const std::string& nom, const std::string& legende,
                                                        const std::string& fleche, bool etape_avant_copie,
                                                        bool& present)
{
    // Copies when either date is unreadable. For example, a source dated after the installed file
    // is copied, while an installed file as new or newer is kept and counts as present. A refused
    // name leaves `present` false.
    present = false;
    if (nom.empty() || !nom_accepte(nom) || !nom_libre(nom))
        return Suite::continuer;
    const std::string s = joindre(dossier_source, nom);
    const std::string t = joindre(dossier_installe, nom);
    if (pf::nature(t) == pf::Nature::fichier) {
        const auto ds = pf::date_modification(s);
        const auto dt = pf::date_modification(t);
        if (ds && dt && *dt >= *ds) {
            present = true;
            return Suite::continuer;
        }
    }
    fichier_en_cours(legende);
    if (etape_avant_copie) {
        avancer_progression();
        if (evenements() == Suite::arreter)
            return Suite::arreter;
    }
    ui_->bulle_fichier(s + fleche + t);
    present = copie(nom, s, Lieu::installation);
    // Only a drive failure stops the run here; an ordinary copy failure goes on, already noted in
    // `echecs`.
    return panne_ ? Suite::arreter : Suite::continuer;
}

Installation::Suite Installation::copier_fichiers_systeme()
{
    ui_->sablier(true);
    if (dossier_systeme.empty())
        return Suite::continuer;
    // The count starts here only, so the count that `copier_fichiers_programme` shows later covers
    // the shared files too.
    nb_copies = 0;
    // The shared files' folder is made only when a shared file is to go there.
    if (std::any_of(desc.fichiers_systeme.begin(), desc.fichiers_systeme.end(),
                    [](const auto& f) { return !f.empty(); })) {
        // Every missing level is made, and writing the record straight away records the new
        // folders before any file goes into them.
        pf::creer_dossiers(dossier_systeme);
        note_dossiers_crees();
    }
    return copier_liste(desc.fichiers_systeme, &Installation::copier_fichier_systeme);
}

// Copies each name of a list, then shows the count of copies so far.
Installation::Suite Installation::copier_liste(std::span<const std::string> noms,
                                               Suite (Installation::*copier)(const std::string&))
{
    // Calls the given member function for each name. The count is shown only when the whole list
    // went through.
    for (const auto& nom : noms)
        if ((this->*copier)(nom) == Suite::arreter)
            return Suite::arreter;
    ui_->compte_copies(std::to_string(nb_copies) + " fichier(s) copié(s)");
    if (evenements() == Suite::arreter)
        return Suite::arreter;
    ui_->sablier(false);
    return Suite::continuer;
}

Installation::Suite Installation::copier_fichier_systeme(const std::string& nom)
{
    if (nom.empty())
        return Suite::continuer;
    avancer_progression();
    fichier_en_cours(nom);
    if (evenements() == Suite::arreter)
        return Suite::arreter;
    if (!nom_accepte(nom))
        return Suite::continuer;
    // The shared folder is tried first. If that copy fails, the twin is not tried.
    for (Lieu lieu : {Lieu::systeme, Lieu::systeme_jumeau}) {
        if (!copier_vers_systeme(nom, lieu))
            return panne_ ? Suite::arreter : Suite::continuer;
    }
    return Suite::continuer;
}

// A shared file goes where nothing stands under its name (a hidden name too): whatever
// stands there, another program's or the user's, is never replaced. False when the copy failed.
bool Installation::copier_vers_systeme(const std::string& nom, Lieu lieu)
{
    const std::string dossier = dossiers_registre().de(lieu);
    // An empty folder (no twin) or any existing entry under that name counts as done without a
    // copy, and such a file is not counted.
    if (dossier.empty() || pf::nature(joindre(dossier, nom)) != pf::Nature::rien)
        return true;
    if (!copie(nom, joindre(dossier_source, nom), lieu))
        return false;
    ++nb_copies;
    return true;
}

Installation::Suite Installation::copier_fichiers_programme()
{
    ui_->sablier(true);
    return copier_liste(desc.fichiers, &Installation::copier_fichier_programme);
}

Installation::Suite Installation::copier_fichier_programme(const std::string& nom)
{
    if (nom.empty())
        return Suite::continuer;
    avancer_progression();
    if (evenements() == Suite::arreter)
        return Suite::arreter;
    // A file that already sits in the shared folder is not copied into the installation folder.
    if (!nom_accepte(nom) || present_dans_systeme(nom) || !nom_libre(nom))
        return Suite::continuer;
    fichier_en_cours(nom);
    if (copie(nom, joindre(dossier_source, nom), Lieu::installation))
        ++nb_copies;
    return panne_ ? Suite::arreter : Suite::continuer;
}

bool Installation::present_dans_systeme(const std::string& nom) const
{
    return !dossier_systeme.empty() && pf::fichier_ordinaire(joindre(dossier_systeme, nom));
}

std::string dossier_systeme_jumeau(const std::string& dossier_systeme, bool paire_32)
{
    // "/usr/lib" gives "/usr/lib32". A folder already ending in "32", an empty folder or no pair
    // gives "", which `copier_vers_systeme` treats as nothing to do.
    const bool finit_par_32 = dossier_systeme.size() >= 2 && dossier_systeme.ends_with("32");
    return paire_32 && !dossier_systeme.empty() && !finit_par_32 ? dossier_systeme + "32" : std::string();
}

// A name of the description that is not a plain file name is named to the user and skipped.
bool Installation::nom_accepte(const std::string& nom)
{
    // A line break would break the record's lines; the record's own name is not the medium's to write.
    if (nom == nom_registre || nom.starts_with(std::string(".") + nom_registre + ".")) {
        // The hidden ".<record>.…" names are refused as well as the record's own name. Each
        // refusal is both shown and kept in `echecs`, which makes the end incomplete.
        ui_->demande({IconeBoite::exclamation, BoutonsBoite::ok, "Assistant Installation",
                      "Le fichier « " + nom + " » porte le nom de la trace de l'installation : il n'est pas copié."});
        echecs.push_back(nom + " : c'est le nom de la trace de l'installation");
        return false;
    }
    if (nom_fichier_simple(nom) && nom.find_first_of("\r\n") == std::string::npos)
        return true;
    ui_->demande({IconeBoite::exclamation, BoutonsBoite::ok, "Assistant Installation",
                  "Le fichier « " + nom + " » n'est pas un simple nom de fichier : il n'est pas copié."});
    echecs.push_back(nom + " : ce n'est pas un simple nom de fichier");
    return false;
}

// A file of someone else's under a name to install stays, and is named.
bool Installation::nom_libre(const std::string& nom)
{
    // Names that are not foreign pass straight through; this check works only on the names listed
    // in `plan_.etrangers`.
    if (!etranger(nom))
        return true;
    echecs.push_back(nom + " : un fichier qui n'est pas de cette installation porte déjà ce nom, il est gardé");
    return false;
}

// Copies one file of the medium (a link there is refused); a failure is noted with its
// reason and the copy goes on. The temporary is recorded before any byte is written, and the
// file, with its content's SHA-256, once it is in place.
bool Installation::copie(const std::string& nom, const std::string& source, Lieu lieu)
{
    const std::string dossier = dossiers_registre().de(lieu);
    const std::string destination = joindre(dossier, nom);
    std::string raison, raison_registre;
    // `copier_fichier_suivi` calls this with the temporary's name before writing. If the record
    // cannot be written then, `raison_registre` is filled and its reason replaces the copy's own.
    const auto avant = [&](const std::string& temporaire) {
        registre_.en_cours.push_back({lieu, pf::nom_fichier(temporaire)});
        return ecrire_registre(dossier_installe, registre_, &raison_registre);
    };
    auto r = pf::copier_fichier_suivi(source, destination, avant, &raison);
    // The temporary is cleared from the record whatever the outcome, and the write below stores
    // the record without it.
    registre_.en_cours.clear();
    if (!raison_registre.empty())
        raison = "la trace de l'installation ne peut pas être écrite (" + raison_registre + ")";
    if (r == pf::ResultatFichier::ok) {
        const auto etat = pf::etat_fichier(destination);
        // An earlier entry with the same name and place is removed so that a copy made again
        // leaves one entry. A failed hash is stored as an empty text.
        std::erase_if(registre_.fichiers, [&](const auto& f) { return f.nom == nom && f.lieu == lieu; });
        if (etat)
            registre_.fichiers.push_back({nom, *etat, empreinte_fichier(destination).value_or(""), lieu});
    }
    // A copy that succeeded but could not be recorded counts as failed, because the record would
    // no longer match the disk.
    if (!ecrire_registre(dossier_installe, registre_, &raison_registre) && r == pf::ResultatFichier::ok) {
        raison = "la trace de l'installation ne peut pas être écrite (" + raison_registre + ")";
        r = pf::ResultatFichier::echec;
    }
    // `panne_` only ever goes from false to true within a run, so a single drive failure stops
    // every later step.
    panne_ = panne_ || r == pf::ResultatFichier::panne;
    if (r != pf::ResultatFichier::ok)
        echecs.push_back(nom + " : " + raison);
    return r == pf::ResultatFichier::ok;
}

void Installation::note_raccourci(bool fait)
{
    if (!fait)
        ++raccourcis_manques;
}

void Installation::avancer_progression()
{
    // `progression` receives the running step count against `desc.nb_fichiers`, the total raised
    // in `execute`.
    ++nb_etapes;
    ui_->progression(nb_etapes, desc.nb_fichiers);
}

Installation::Suite Installation::evenements()
{
    // Once the window reports an interruption, `interrompue_` stays set, and every later check
    // returns arreter.
    if (!ui_->evenements())
        interrompue_ = true;
    return interrompue_ ? Suite::arreter : Suite::continuer;
}

void Installation::fichier_en_cours(const std::string& texte)
{
    // The text is kept so that `execute` can show it again with ".." added at the end.
    texte_lfic_ = texte;
    ui_->fichier_en_cours(texte);
}

} // namespace orbilune::installateur
