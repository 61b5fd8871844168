#!/usr/bin/env bash
# .ci/auslassungen_pruefen: a suite's skips pass CI only where the list names them, for
# that suite and with that reason; any other skip, a row or a reason of its own included,
# fails it.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source tests/bau/pruefen.sh
cat >"$tmp/liste" <<'LISTE'
# a comment

sanitizer TstA::messen() no room to judge
sanitizer TstB::pfade(*) a sanitizer build names its files
LISTE
log() {  # the log's skip lines, among lines of passing tests
  printf '1/2 Testing: a\nPASS   : TstA::anderes()\n'
  for zeile in "$@"; do printf 'SKIP   : %s\n   Loc: [./tests/a.cpp(12)]\n' "$zeile"; done
  printf 'Totals: 1 passed, 0 failed, %d skipped\n' $#
}

# suite, status expected (0 passes), skips in the log
while IFS='|' read -r art soll skips; do
  IFS=';' read -r -a zeilen <<<"$skips"
  log "${zeilen[@]}" >"$tmp/log"
  .ci/auslassungen_pruefen "$art" "$tmp/log" "$tmp/liste" 2>"$tmp/fehler"
  status=$?
  pruefen "$art: [$skips] gives $soll" [ "$status" = "$soll" ]
  if [ "$soll" != 0 ]; then
    pruefen "... naming the skip" grep -qF "${zeilen[-1]}" "$tmp/fehler"
  fi
done <<'FAELLE'
sanitizer|0|
normal|0|
sanitizer|0|TstA::messen() no room to judge
sanitizer|0|TstB::pfade(drelkam32) a sanitizer build names its files;TstB::pfade(lib x.so) a sanitizer build names its files
normal|1|TstA::messen() no room to judge
sanitizer|1|TstA::messen() no X display
sanitizer|1|TstA::messen(zeile) no room to judge
sanitizer|1|TstB::pfade() no X display
sanitizer|1|TstA::messen() no room to judge;TstC::initTestCase() xdotool is not installed
normal|1|no downloaded package in build-qscintilla/pakete (build first)
FAELLE
exit $fehler
