#pragma once
// Upper case of a UTF-8 text, accented French letters included ("é" → "É", "œ" → "Œ"),
// so that names typed or stored in any case compare equal.
#include <string>
#include <string_view>

namespace orbilune {

std::string majuscules(std::string_view texte);

} // namespace orbilune
