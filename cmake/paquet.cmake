# The Debian package (CPack): the programs, their data, the menu entry, the icons, the
# AppStream metadata, the manual pages, the changelog and the licences, as `cmake --install`
# lays them out under /usr. scripts/paquet builds it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbilune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orbilune")
# The field is mandatory: the first author named in the about box.
set(CPACK_PACKAGE_CONTACT "Claire Lunel <claire.lunel@orbilune.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendrier français de bureau")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orbilune)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is the summary above; CPack indents these lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Orbilune montre un mois de n'importe quelle année de 0 à 4000 avec les jours
fériés et fêtes de France, les fêtes catholiques et, sur demande, orthodoxes,
juives et musulmanes, le saint du jour, les phases de la Lune et le lever et
le coucher du Soleil. Il convertit une date entre vingt-deux calendriers.

orbilune-cli fait les mêmes calculs en ligne de commande.")
# The libraries come from dpkg-shlibdeps. By name: the French texts of Qt's file and print
# dialogs and the fonts the windows ask for; on a Wayland session, Qt's plug-in for it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation, fonts-comic-neue")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")

include(CPack)
