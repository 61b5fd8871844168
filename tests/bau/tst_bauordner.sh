#!/usr/bin/env bash
# cmake/bauen.sh: a build folder configured for one kind of build (normal, sanitizer,
# fuzz) is never built on as another: preparing it for another kind stops with a message
# that names it, before anything runs, and leaves the folder as it was.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source cmake/bauen.sh
source tests/bau/pruefen.sh

# the folder's kind, the line of its cache that makes it so, the kind asked for
while read -r vorhanden zeile gewuenscht; do
  ordner=$tmp/$vorhanden-$gewuenscht
  mkdir -p "$ordner"
  : >"$ordner/build.ninja"
  printf 'KORVANE_QSCINTILLA_QUELLE:PATH=%s\n%s\n' "$tmp/nirgends" "$zeile" >"$ordner/CMakeCache.txt"
  cp "$ordner/CMakeCache.txt" "$tmp/vorher"
  pruefen "the cache line $zeile makes a $vorhanden build" [ "$(bau_art "$ordner")" = "$vorhanden" ]
  meldung=$( (bau_vorbereiten "$gewuenscht" "$ordner") 2>&1 >/dev/null)
  status=$?
  pruefen "a $vorhanden folder prepared for a $gewuenscht build stops" [ "$status" -ne 0 ]
  pruefen "... and says so" grep -qF "$ordner holds a $vorhanden build, not a $gewuenscht one" <<<"$meldung"
  pruefen "... leaving the folder as it was" cmp -s "$tmp/vorher" "$ordner/CMakeCache.txt"
done <<'FAELLE'
normal KORVANE_SANITIZER:BOOL=OFF sanitizer
sanitizer KORVANE_SANITIZER:BOOL=ON normal
fuzz KORVANE_FUZZ:BOOL=ON sanitizer
normal KORVANE_FUZZ:BOOL=OFF fuzz
FAELLE
exit $fehler
