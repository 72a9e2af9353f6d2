#pragma once
// Where the icon of the program being installed is found.
#include <string>
#include <vector>

namespace orbilune::installateur {

// The files that may hold the icon of `chemin`, in the order to try: an icon or a picture is
// its own icon; a program's icon is the icon file of the same name beside it (".ico", ".png",
// ".svg", with or without the program's own extension). Empty when none can be tried.
std::vector<std::string> fichiers_icone(const std::string& chemin);

} // namespace orbilune::installateur
