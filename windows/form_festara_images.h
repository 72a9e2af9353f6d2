#pragma once
// The pictures of the main window: toolbar buttons, "Aujourd'hui", the printer and the
// program's icon, drawn once in code so they stay sharp at any size.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace orbilune {

// Picture of a toolbar button by its control name ("Command5", "Command4", ...),
// of "Image1" (today) or "Imprim" (the printer).
QPixmap image_festara(const QString& nom, int taille);

// The program's icon: a calendar page with a crescent Moon.
QIcon icone_orbilune();
QPixmap image_icone(int taille);

} // namespace orbilune
