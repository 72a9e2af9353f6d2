#pragma once
// Window layouts are designed in twips (1/1440 inch): 15 twips a pixel at 96 dpi.
#include <QRect>
#include <QtMath>

namespace orbilune::plateforme {

inline int tw(double twips)
{
    return qRound(twips / 15.0);
}

inline QRect rect_tw(double gauche, double haut, double largeur, double hauteur)
{
    return QRect(tw(gauche), tw(haut), tw(largeur), tw(hauteur));
}

} // namespace orbilune::plateforme
