#pragma once
// Fonts of the windows' forms: the forms name Windows fonts, mapped once to Debian's
// metric-compatible ones, and each font built once and shared by every control that shows it.
#include <QFont>

namespace orbilune::plateforme {

void installe_polices();

// A font of the form: family, size in points, weight, underline, italic.
QFont police(const char* nom, double taille, bool gras = false, bool souligne = false, bool italique = false);

} // namespace orbilune::plateforme
