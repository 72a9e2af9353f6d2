// How the main window opens the other windows of the calendar, one branch per window.
#include "mainwin/form_festara.h"

namespace orbilune {

void FormFestara::ouvre(const QString& fenetre)
{
    Q_UNUSED(fenetre);
}

} // namespace orbilune
