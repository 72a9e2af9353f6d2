#pragma once
// The windows' forms name Windows fonts; map them once to Debian's metric-compatible ones.
namespace orbilune::plateforme {
void installe_polices();
}
