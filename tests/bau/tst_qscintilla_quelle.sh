#!/usr/bin/env bash
# cmake/qscintilla.sh: the source entries come from the machine's binary entries in both
# formats, a patch that needs fuzz stops the unpacking with its name, and the stamp names
# the version and every patch. Run from the checkout (CTest does); needs the package that
# the build downloaded into build-qscintilla/pakete.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source cmake/qscintilla.sh
CHECKOUT=$PWD
source tests/bau/pruefen.sh

# --- source entries from a machine with both formats
mkdir -p "$tmp/etc/parts"
cat >"$tmp/etc/sources.list" <<'LISTE'
# a comment
deb [signed-by=/usr/share/keyrings/a.gpg] http://spiegel.invalid/debian bookworm main contrib
deb-src http://nur-quellen.invalid/debian bookworm main
  deb http://spiegel.invalid/debian-security bookworm-security main
LISTE
cat >"$tmp/etc/parts/spiegel.sources" <<'LISTE'
Types: deb deb-src
URIs: http://spiegel.invalid/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/a.gpg

# sources only: not a binary entry
Types: deb-src
URIs: http://nur-quellen.invalid/debian
Suites: bookworm
Components: main

Types: deb
URIs: http://spiegel.invalid/debian
Suites: trixie
Components: main
Enabled: no
LISTE
printf 'Dir::Etc::sourcelist "%s"; Dir::Etc::sourceparts "%s";\n' "$tmp/etc/sources.list" "$tmp/etc/parts" >"$tmp/apt.conf"
APT_CONFIG=$tmp/apt.conf qscintilla_quelleneintraege "$tmp/aus"
pruefen "one-line entries: each binary line as a source line, options kept" \
  diff -u - "$tmp/aus/sources.list" <<'SOLL'
deb-src [signed-by=/usr/share/keyrings/a.gpg] http://spiegel.invalid/debian bookworm main contrib
deb-src http://spiegel.invalid/debian-security bookworm-security main
SOLL
pruefen "deb822 entries: binary stanzas as source stanzas, the rest of each kept" \
  diff -u - "$tmp/aus/sources.list.d/spiegel.sources" <<'SOLL'
Types: deb-src
URIs: http://spiegel.invalid/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/a.gpg

Types: deb-src
URIs: http://spiegel.invalid/debian
Suites: trixie
Components: main
Enabled: no

SOLL
: >"$tmp/etc/sources.list"
rm "$tmp/etc/parts/spiegel.sources"
pruefen "a machine without binary entries gives none" \
  bash -c "source cmake/qscintilla.sh; ! APT_CONFIG=$tmp/apt.conf qscintilla_quelleneintraege $tmp/leer"
pruefen "no address of a package source in the project's build scripts" \
  bash -c "! grep -nE '(https?|ftp)://' cmake/*.sh cmake/*.cmake build.sh"

# --- strict patches, from the downloaded package
if ! compgen -G "build-qscintilla/pakete/*.dsc" >/dev/null; then
  echo "SKIP   : no downloaded package in build-qscintilla/pakete (build first)"
  [ $fehler -ne 0 ] && exit 1
  exit 77
fi
mkdir -p "$tmp/co/platform/codeeditor/qscintilla" "$tmp/co/bq"
cp -a build-qscintilla/pakete "$tmp/co/bq/"
cp platform/codeeditor/qscintilla/*.patch "$tmp/co/platform/codeeditor/qscintilla/"
cd "$tmp/co"
ausgabe=$(qscintilla_quelle bq 2>/dev/null)
stand=$(cat bq/quelle/.stand 2>/dev/null)
gestempelt() {
  [ "$ausgabe" = "$tmp/co/bq/quelle" ] &&
  [ "$stand" = "$(qscintilla_stand)" ] &&
  [ "$(head -1 <<<"$stand")" = "qscintilla2 $QSCINTILLA_VERSION" ] &&
  [ "$(grep -c '\.patch$' <<<"$stand")" -eq "$(ls platform/codeeditor/qscintilla/*.patch | wc -l)" ]
}
pruefen "the patches apply to the named version; the stamp names version and patches" gestempelt

# A hunk whose first context line differs applies only with fuzz.
sed -i '0,/^ \tconst Sci::Position lineStart/s//  \tconst Sci::Position lineStart/' \
  platform/codeeditor/qscintilla/indikatoren_sichtbar.patch
meldung=$(qscintilla_quelle bq 2>&1 >/dev/null)
rc=$?
abgelehnt() {
  [ $rc -ne 0 ] &&
  grep -q 'indikatoren_sichtbar.patch does not apply' <<<"$meldung" &&
  [ "$(cat bq/quelle/.stand)" = "$stand" ]
}
pruefen "a patch that needs fuzz stops with its name; the unpacked source stays as it was" abgelehnt
exit $fehler
