# The Debian package (CPack): the programs, their data, the menu entry, the icons and the
# manual page, as `cmake --install` lays them out under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbilune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orbilune")
set(CPACK_PACKAGE_CONTACT "Équipe Orbilune <contact@orbilune.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendrier français de bureau")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orbilune)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orbilune.example/")
# The synopsis is the summary above; CPack indents these lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Orbilune montre un mois de n'importe quelle année de 0 à 4000 avec les jours
fériés et fêtes de France, les fêtes catholiques et, sur demande, orthodoxes,
juives et musulmanes, le saint du jour, les phases de la Lune et le lever et
le coucher du Soleil. Il convertit une date entre vingt-deux calendriers.

orbilune-cli fait les mêmes calculs en ligne de commande.")
# The libraries come from dpkg-shlibdeps; the window system's plug-in (loaded at run time) and
# the fonts the windows ask for are added by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-comic-neue, fontconfig")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")

include(CPack)
