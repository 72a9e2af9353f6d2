#!/usr/bin/env bash
# The layers stay apart: each folder includes only the folders it may use, and the calculation
# library and the command line include no Qt header (they build without Qt).
set -euo pipefail
racine="$1"
declare -A permis=(
  [kernel]="kernel"
  [astro]="kernel astro"
  [calendars]="kernel astro calendars"
  [fetes]="kernel astro calendars fetes"
  [platform]="kernel platform"
  [cli]="kernel astro calendars fetes platform cli"
  [install]="kernel astro calendars fetes platform install"
  [windows]="kernel astro calendars fetes platform windows"
)
fautes=0
for dossier in "${!permis[@]}"; do
  while IFS= read -r ligne; do
    fichier="${ligne%%:*}"
    cible="${ligne#*#include \"}"
    cible="${cible%%/*}"
    [ -d "$racine/$cible" ] || continue # a file of the same folder, named without its folder
    if [[ " ${permis[$dossier]} " != *" $cible "* ]]; then
      echo "$fichier inclut un fichier de $cible/, que $dossier/ ne peut pas utiliser : $ligne"
      fautes=$((fautes + 1))
    fi
  done < <(cd "$racine" && grep -rnE '^#include "[^"]+/' "$dossier" --include='*.h' --include='*.cpp' || true)
done
for dossier in kernel astro calendars fetes cli; do
  if qt=$(cd "$racine" && grep -rnE '^#include <Q' "$dossier" --include='*.h' --include='*.cpp'); then
    echo "$dossier/ ne doit pas dépendre de Qt :"
    echo "$qt"
    fautes=$((fautes + 1))
  fi
done
[ "$fautes" -eq 0 ] && echo "Couches respectées."
exit $((fautes > 0))
