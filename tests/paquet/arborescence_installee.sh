#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user gets: the two programs on
# bin/ (and not the setup wizard), the data and help, the menu entry, the icons and a manual
# page that documents every command of the command line.
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
p="$tmp/usr"

[ -x "$p/bin/orbilune" ] || echec "bin/orbilune absent"
[ -x "$p/bin/orbilune-cli" ] || echec "bin/orbilune-cli absent"
[ ! -e "$p/bin/install" ] || echec "l'assistant install ne doit pas aller dans bin/"
[ "$(ls "$p/bin" | wc -l)" -eq 2 ] || echec "bin/ contient autre chose : $(ls "$p/bin")"

for f in Villes.txt carte_monde.png aide/index.html aide/style.css; do
  [ -s "$p/share/orbilune/$f" ] || echec "share/orbilune/$f absent"
done
grep -q GeoNames "$p/share/doc/orbilune/copyright" || echec "les crédits des données manquent"
for t in 16 32 48 64 128 256; do
  i="$p/share/icons/hicolor/${t}x${t}/apps/orbilune.png"
  [ -s "$i" ] || echec "icône ${t}x${t} absente"
  file "$i" | grep -q "PNG image data, $t x $t" || echec "icône ${t}x${t} : $(file "$i")"
done

bureau="$p/share/applications/orbilune.desktop"
[ -s "$bureau" ] || echec "orbilune.desktop absent"
grep -qx "Exec=orbilune" "$bureau" || echec "Exec"
grep -qx "Icon=orbilune" "$bureau" || echec "Icon"
grep -qx "Categories=Office;Calendar;" "$bureau" || echec "Categories"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$bureau" || echec "desktop-file-validate"
fi

# The installed command line runs from its prefix and finds nothing missing.
[ "$("$p/bin/orbilune-cli" paques 2025 | tail -1)" = "Pâques: Dimanche 20 avril" ] || echec "orbilune-cli paques 2025"

# Every command listed by "aide" has its entry and an example in the manual page.
[ -s "$p/share/man/man1/orbilune-cli.1.gz" ] || echec "page de manuel absente"
page="$tmp/orbilune-cli.1"
gzip -dc "$p/share/man/man1/orbilune-cli.1.gz" > "$page"
commandes=$("$p/bin/orbilune-cli" aide | sed -n 's/^  \([a-z][a-z-]*\).*/\1/p')
[ -n "$commandes" ] || echec "aide ne liste aucune commande"
for c in $commandes; do
  grep -Eq "^\.BI? \"?$c( |\"|$)" "$page" || echec "la page de manuel ne décrit pas « $c »"
  [ "$c" = aide ] || grep -Eq "^\.B orbilune-cli $c " "$page" || echec "la page de manuel n'a pas d'exemple de « $c »"
done
if command -v man >/dev/null; then
  avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$avertissements" ] || echec "page de manuel : $avertissements"
fi
echo "Arborescence installée conforme."
