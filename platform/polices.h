#pragma once
// The window designs name Windows fonts; map them once to Debian's metric-compatible ones.
namespace orbilune::plateforme {
void installe_polices();
}
