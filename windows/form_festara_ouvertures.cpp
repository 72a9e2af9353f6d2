// How the main window opens the other windows of the calendar, one branch per window.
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

void FormFestara::ouvre(const QString& fenetre)
{
    if (fenetre == QLatin1String("Russe")) { // Orthodox feasts: hides this window
        auto* russe = findChild<Russe*>(QString(), Qt::FindDirectChildrenOnly);
        if (!russe)
            russe = new Russe(this); // loaded once, then only hidden and shown
        russe->ouvre();
        return;
    }
    if (fenetre == QLatin1String("Calendriers")) { // correspondences: hides this window
        auto* f = findChild<Calendriers*>();
        if (!f || !f->isVisible()) // a closed one is on its way out
            f = new Calendriers(this);
        f->show();
        f->raise();
        hide();
        return;
    }
    if (fenetre == QLatin1String("CalJuif")) { // Hebrew year, beside this window; one at a time
        auto* f = findChild<CalJuif*>();
        if (!f || !f->isVisible()) // a closed one is on its way out
            f = new CalJuif(this);
        f->show();
        f->raise();
        f->activateWindow();
        return;
    }
    if (fenetre == QLatin1String("CalArab")) { // Islamic year, beside this window; one at a time
        auto* f = findChild<CalArab*>();
        if (!f || !f->isVisible()) // a closed one is on its way out
            f = new CalArab(this);
        f->show();
        f->raise();
        f->activateWindow();
        return;
    }
    if (fenetre == QLatin1String("CalPata")) { // Pataphysical year, beside this window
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
    if (fenetre == QLatin1String("ImprimePata")) { // prints the Pataphysical year
        imprime_calendrier_pataphysique(annee_);
        return;
    }
    if (fenetre == QLatin1String("ImprimeFetes")) { // prints the year's feasts
        imprime_fetes();
        return;
    }
    if (fenetre == QLatin1String("LeverCoucher")) { // sunrise and sunset mode of the grid
        bascule_lever_coucher();
        return;
    }
    if (fenetre == QLatin1String("Param")) { // observer's place, modal
        if (mode_lever_coucher())
            affiche_mois();
        Param p(this, lville_, image_bouton(QStringLiteral("Command9")), image_bouton(QStringLiteral("Command4")),
                &reglages());
        p.exec();
        return;
    }
    if (fenetre == QLatin1String("Saints")) { // saints view of the grid
        bascule_saints();
        return;
    }
    if (fenetre == QLatin1String("Repartition")) { // Easter distribution, shows itself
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
    if (fenetre == QLatin1String("FormEquinoxe")) { // equinox drift, modal
        FormEquinoxe f(windowIcon(), image_bouton(QStringLiteral("Command8")), this);
        f.exec();
        return;
    }
    if (fenetre == QLatin1String("apropos")) { // about box: hides this window
        auto* a = new Apropos(this);
        a->show();
        hide();
        return;
    }
}

} // namespace orbilune
