#pragma once
// The pictures of the main window: toolbar buttons, "Aujourd'hui", the printer and the
// program's icon, drawn once in code so they stay sharp at any size.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace orbilune {

// Draws the picture of a toolbar button by its control name ("Command5", "Command4", ...),
// of "Image1" (today) or "Imprim" (the printer).
QPixmap dessine_image(const QString& nom, int taille);

// The program's icon: a calendar page with a crescent Moon.
QIcon icone_orbilune();
QPixmap image_icone(int taille);

// The same pictures as the main window shows them, made when the program is built at the size
// they are shown (`cote` pixels) and at twice that size for screens at 200 %, kept in the
// resources as pixels ready to paint; drawn on the spot when the build did not make them.
// `ratio` is the screen's device pixels per pixel.
QPixmap image_prete(const QString& nom, int cote, qreal ratio);
// Both sizes in one icon, which picks the one the screen needs.
QIcon icone_prete(const QString& nom, int cote);

// A picture kept as raw pixels of a square image in the format it is painted in, so that
// loading it costs nothing: written by the build, read from the resources (a null image when
// the resource is missing or not of that size).
bool ecrit_image_brute(const QImage& image, QImage::Format format, const QString& fichier);
QImage lit_image_brute(const QString& ressource, int cote, QImage::Format format);

} // namespace orbilune
