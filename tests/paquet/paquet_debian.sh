#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder and checks what a
# distribution asks of it: its dependencies, its documentation (licences, changelog, manual
# pages), its AppStream metadata and menu entry, one version everywhere, no path of the build
# machine in the programs; then lintian, appstreamcli and desktop-file-validate when present.
# The hardening flags come from scripts/paquet, not from this build: lintian's hardening tags
# are left to that script.
set -euo pipefail
source_dir="$1"
build="$2"
version="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

cpack -G DEB -B "$tmp/cpack" --config "$build/CPackConfig.cmake" >/dev/null
deb="$tmp/cpack/orbilune_${version}_amd64.deb"
[ -s "$deb" ] || echec "paquet absent : $(ls "$tmp/cpack")"

# Dependencies: the French dialogs of Qt, no plug-in nor tool the programs never load.
champ() { dpkg-deb -f "$deb" "$1"; }
depends="$(champ Depends)"
[[ ", $depends," == *", qt6-translations-l10n,"* ]] || echec "Depends sans qt6-translations-l10n : $depends"
for p in qt6-qpa-plugins fontconfig; do
  [[ ", $depends, $(champ Recommends)," != *", $p"[,\ ]* ]] || echec "$p ne doit pas être demandé"
done
[[ "$(champ Recommends)" == *qt6-wayland* ]] || echec "Recommends sans qt6-wayland"
[ -z "$(champ Homepage)" ] || echec "Homepage : $(champ Homepage)"
[ "$(champ Version)" = "$version" ] || echec "Version : $(champ Version)"

racine="$tmp/racine"
dpkg-deb -x "$deb" "$racine"
doc="$racine/usr/share/doc/orbilune"
for f in usr/bin/orbilune usr/bin/orbilune-cli usr/share/doc/orbilune/copyright usr/share/doc/orbilune/changelog.gz \
         usr/share/man/man1/orbilune.1.gz usr/share/man/man1/orbilune-cli.1.gz \
         usr/share/applications/orbilune.desktop usr/share/metainfo/example.orbilune.Orbilune.metainfo.xml; do
  [ -s "$racine/$f" ] || echec "$f absent du paquet"
done
head -1 "$doc/copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  echec "copyright n'est pas au format lisible par machine"
for l in GPL-3+ CC-BY-4.0 Expat ISC public-domain; do
  grep -qx "License: $l" "$doc/copyright" || echec "copyright : licence $l sans son texte"
done

# One version: the program's, the changelog's, the metadata's last release, the manual pages'.
if v="$("$racine/usr/bin/orbilune-cli" --version 2>/dev/null)"; then
  [[ "$v" == *"$version"* ]] || echec "orbilune-cli --version : $v"
fi
gzip -dc "$doc/changelog.gz" | head -1 | grep -q "^orbilune ($version) " || echec "changelog : $(gzip -dc "$doc/changelog.gz" | head -1)"
grep -q "<release version=\"$version\"" "$racine/usr/share/metainfo/example.orbilune.Orbilune.metainfo.xml" ||
  echec "metainfo : pas de version $version"
for page in orbilune orbilune-cli; do
  gzip -dc "$racine/usr/share/man/man1/$page.1.gz" | head -1 | grep -q "\"Orbilune $version\"" ||
    echec "page de manuel $page : pas de version $version"
done

# No path of the build machine in the installed programs.
for b in "$racine"/usr/bin/*; do
  for chemin in "$source_dir" "$build"; do
    ! strings "$b" | grep -qF "$chemin" || echec "$(basename "$b") contient le chemin $chemin"
  done
done

# The checkers of the distribution, when installed.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$racine/usr/share/metainfo/example.orbilune.Orbilune.metainfo.xml" >"$tmp/as" 2>&1 ||
    echec "appstreamcli : $(cat "$tmp/as")"
else
  echo "appstreamcli absent : métadonnées non validées"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$racine/usr/share/applications/orbilune.desktop" || echec "desktop-file-validate"
fi
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning \
    --suppress-tags hardening-no-relro,hardening-no-bindnow,hardening-no-fortify-functions "$deb" >"$tmp/lintian" 2>&1 ||
    echec "lintian : $(cat "$tmp/lintian")"
else
  echo "lintian absent : paquet non vérifié par lintian"
fi
echo "Paquet Debian conforme."
