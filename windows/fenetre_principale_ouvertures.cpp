// How the main window opens the other windows of the calendar, one case per window.
#include "windows/fenetre_principale.h"

#include "windows/reglage_lieu.h"
#include "windows/annee_musulmane.h"
#include "windows/annee_juive.h"
#include "windows/annee_pataphysique.h"
#include "windows/correspondances.h"
#include "windows/apropos.h"
#include "windows/derive_equinoxes.h"
#include "windows/repartition_paques.h"
#include "windows/fetes_orthodoxes.h"

#include <QApplication>

namespace orbilune {

void FenetrePrincipale::ouvre(Ouverture fenetre)
{
    switch (fenetre) {
    case Ouverture::russe: { // Orthodox feasts: hides this window
        auto* russe = findChild<FenetreFetesOrthodoxes*>(QString(), Qt::FindDirectChildrenOnly);
        if (!russe)
            russe = new FenetreFetesOrthodoxes(this); // loaded once, then only hidden and shown
        russe->ouvre();
        return;
    }
    case Ouverture::calendriers: { // correspondences: hides this window
        auto* f = findChild<FenetreCorrespondances*>();
        if (!f || !f->isVisible()) // a closed one is on its way out
            f = new FenetreCorrespondances(this);
        f->show();
        f->raise();
        hide();
        return;
    }
    case Ouverture::cal_juif: { // Hebrew year, beside this window; one at a time
        auto* f = findChild<FenetreAnneeJuive*>();
        if (!f || !f->isVisible()) // a closed one is on its way out
            f = new FenetreAnneeJuive(this);
        f->show();
        f->raise();
        f->activateWindow();
        return;
    }
    case Ouverture::cal_arab: { // Islamic year, beside this window; one at a time
        auto* f = findChild<FenetreAnneeMusulmane*>();
        if (!f || !f->isVisible()) // a closed one is on its way out
            f = new FenetreAnneeMusulmane(this);
        f->show();
        f->raise();
        f->activateWindow();
        return;
    }
    case Ouverture::cal_pata: { // Pataphysical year, beside this window
        for (FenetreAnneePataphysique* c : findChildren<FenetreAnneePataphysique*>())
            if (c->isVisible()) {
                c->raise();
                c->activateWindow();
                return;
            }
        auto* c = new FenetreAnneePataphysique(this);
        c->showMaximized();
        return;
    }
    case Ouverture::imprime_pata: { // prints the Pataphysical year
        imprime_calendrier_pataphysique(annee_);
        return;
    }
    case Ouverture::imprime_fetes: { // prints the year's feasts
        imprime_fetes();
        return;
    }
    case Ouverture::lever_coucher: { // sunrise and sunset mode of the grid
        bascule_lever_coucher();
        return;
    }
    case Ouverture::param: { // observer's place, modal
        if (mode_lever_coucher())
            affiche_mois();
        ReglageLieu p(this, lville_, image_bouton(QStringLiteral("Command9")), image_bouton(QStringLiteral("Command4")),
                      &reglages());
        p.exec();
        return;
    }
    case Ouverture::saints: { // saints view of the grid
        bascule_saints();
        return;
    }
    case Ouverture::repartition: { // Easter distribution, shows itself
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<FenetreRepartitionPaques*>(w); r && r->isVisible()) {
                r->raise();
                r->activateWindow();
                return;
            }
        auto* r = new FenetreRepartitionPaques(annee_, windowIcon());
        r->libere_a_la_fermeture();
        r->showMaximized();
        return;
    }
    case Ouverture::form_equinoxe: { // equinox drift, modal
        FenetreDeriveEquinoxes f(windowIcon(), image_bouton(QStringLiteral("Command8")), this);
        f.exec();
        return;
    }
    case Ouverture::apropos: { // about box: hides this window
        auto* a = new Apropos(this);
        a->show();
        hide();
        return;
    }
    }
}

} // namespace orbilune
