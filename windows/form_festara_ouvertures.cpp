// How the main window opens the other windows of the calendar, one case per window.
#include "windows/form_festara.h"

#include "windows/param.h"
#include "windows/cal_arab.h"
#include "windows/cal_juif.h"
#include "windows/cal_pata.h"
#include "windows/calendriers.h"
#include "windows/apropos.h"
#include "windows/form_equinoxe.h"
#include "windows/repartition.h"
#include "windows/russe.h"

#include <QApplication>

namespace orbilune {

void FormFestara::ouvre(Ouverture fenetre)
{
    switch (fenetre) {
    case Ouverture::russe: { // Orthodox feasts: hides this window
        auto* russe = findChild<Russe*>(QString(), Qt::FindDirectChildrenOnly);
        if (!russe)
            russe = new Russe(this); // loaded once, then only hidden and shown
        russe->ouvre();
        return;
    }
    case Ouverture::calendriers: { // correspondences: hides this window
        auto* f = findChild<Calendriers*>();
        if (!f || !f->isVisible()) // a closed one is on its way out
            f = new Calendriers(this);
        f->show();
        f->raise();
        hide();
        return;
    }
    case Ouverture::cal_juif: { // Hebrew year, beside this window; one at a time
        auto* f = findChild<CalJuif*>();
        if (!f || !f->isVisible()) // a closed one is on its way out
            f = new CalJuif(this);
        f->show();
        f->raise();
        f->activateWindow();
        return;
    }
    case Ouverture::cal_arab: { // Islamic year, beside this window; one at a time
        auto* f = findChild<CalArab*>();
        if (!f || !f->isVisible()) // a closed one is on its way out
            f = new CalArab(this);
        f->show();
        f->raise();
        f->activateWindow();
        return;
    }
    case Ouverture::cal_pata: { // Pataphysical year, beside this window
        for (CalPata* c : findChildren<CalPata*>())
            if (c->isVisible()) {
                c->raise();
                c->activateWindow();
                return;
            }
        auto* c = new CalPata(this);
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
        Param p(this, lville_, image_bouton(QStringLiteral("Command9")), image_bouton(QStringLiteral("Command4")),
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
            if (auto* r = qobject_cast<Repartition*>(w); r && r->isVisible()) {
                r->raise();
                r->activateWindow();
                return;
            }
        auto* r = new Repartition(annee_, windowIcon());
        r->libere_a_la_fermeture();
        r->showMaximized();
        return;
    }
    case Ouverture::form_equinoxe: { // equinox drift, modal
        FormEquinoxe f(windowIcon(), image_bouton(QStringLiteral("Command8")), this);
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
