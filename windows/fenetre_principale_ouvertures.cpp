// How the main window opens the other windows of the calendar, one case per window.
#include "windows/fenetre_principale.h"

#include "windows/annee_juive.h"
#include "windows/annee_musulmane.h"
#include "windows/annee_pataphysique.h"
#include "windows/apropos.h"
#include "windows/choix_departement.h"
#include "windows/controles.h"
#include "windows/correspondances.h"
#include "windows/derive_equinoxes.h"
#include "windows/fetes_orthodoxes.h"
#include "windows/reglage_lieu.h"
#include "windows/repartition_paques.h"

#include "platform/reglages.h"

#include <QApplication>

namespace orbilune {

using namespace fenetres;

void FenetrePrincipale::ouvre(Ouverture fenetre)
{
    switch (fenetre) {
    case Ouverture::fetes_orthodoxes:
        ouvre_fetes_orthodoxes();
        return;
    case Ouverture::correspondances:
        ouvre_correspondances();
        return;
    case Ouverture::annee_juive: // beside this window
        une_a_la_fois<FenetreAnneeJuive>(findChildren<FenetreAnneeJuive*>(),
                                         [this] { montre_devant(new FenetreAnneeJuive(this)); });
        return;
    case Ouverture::annee_musulmane: // beside this window
        une_a_la_fois<FenetreAnneeMusulmane>(findChildren<FenetreAnneeMusulmane*>(),
                                             [this] { montre_devant(new FenetreAnneeMusulmane(this)); });
        return;
    case Ouverture::annee_pataphysique: // beside this window
        une_a_la_fois<FenetreAnneePataphysique>(findChildren<FenetreAnneePataphysique*>(),
                                                [this] { (new FenetreAnneePataphysique(this))->showMaximized(); });
        return;
    case Ouverture::imprime_pataphysique:
        imprime_calendrier_pataphysique(annee_);
        return;
    case Ouverture::imprime_fetes:
        imprime_fetes();
        return;
    case Ouverture::lever_coucher:
        bascule_lever_coucher();
        return;
    case Ouverture::reglage_lieu:
        ouvre_reglage_lieu();
        return;
    case Ouverture::departement:
        ouvre_choix_departement();
        return;
    case Ouverture::saints:
        bascule_saints();
        return;
    case Ouverture::repartition_paques:
        ouvre_repartition_paques();
        return;
    case Ouverture::derive_equinoxes:
        ouvre_derive_equinoxes();
        return;
    case Ouverture::apropos:
        ouvre_apropos();
        return;
    }
}

// Orthodox feasts: loaded once, then only hidden and shown; it hides this window.
void FenetrePrincipale::ouvre_fetes_orthodoxes()
{
    auto* f = findChild<FenetreFetesOrthodoxes*>(QString(), Qt::FindDirectChildrenOnly);
    if (!f)
        f = new FenetreFetesOrthodoxes(this);
    f->ouvre();
}

// Correspondences between calendars, in place of this window.
void FenetrePrincipale::ouvre_correspondances()
{
    une_a_la_fois<FenetreCorrespondances>(findChildren<FenetreCorrespondances*>(), [this] {
        auto* f = new FenetreCorrespondances(this);
        f->show();
        f->raise();
    });
    hide();
}

// The observer's place, modal; the grid leaves the sunrise view, which depends on it.
void FenetrePrincipale::ouvre_reglage_lieu()
{
    if (mode_lever_coucher())
        affiche_mois();
    ReglageLieu p(this, image_bouton(QStringLiteral("Command9")), image_bouton(QStringLiteral("Command4")),
                  &reglages());
    connect(&p, &ReglageLieu::lieu_choisi, this, [this](const Lieu& lieu) { montre_ville(lieu.nom); });
    p.exec();
}

// The département of the days off, modal; kept at once, and the year's days off marked again.
void FenetrePrincipale::ouvre_choix_departement()
{
    ChoixDepartement c(departement_, this);
    if (c.exec() != QDialog::Accepted || c.code() == departement_)
        return;
    departement_ = c.code();
    reglages().ecrire("Feries", "Departement", departement_);
    enregistre_reglages();
    calcule_fetes();
    affiche_mois();
}

// Easter distribution, a window of its own that frees itself when closed.
void FenetrePrincipale::ouvre_repartition_paques()
{
    une_a_la_fois<FenetreRepartitionPaques>(QApplication::topLevelWidgets(), [this] {
        auto* r = new FenetreRepartitionPaques(annee_, windowIcon());
        r->libere_a_la_fermeture();
        r->showMaximized();
    });
}

// Equinox drift, modal.
void FenetrePrincipale::ouvre_derive_equinoxes()
{
    FenetreDeriveEquinoxes f(windowIcon(), image_bouton(QStringLiteral("Command8")), this);
    f.exec();
}

// The about box, in place of this window.
void FenetrePrincipale::ouvre_apropos()
{
    auto* a = new Apropos(this);
    a->show();
    hide();
}

} // namespace orbilune
