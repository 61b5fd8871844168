#!/usr/bin/env bash
# drelkam32 beside the peers (SciTE, Geany, FeatherPad), run by hand, with the shared
# side-by-side scripts where they lie (BENCH_DIR, by default ../shared/bench beside the project):
#
#   bench/vergleich.sh [start|typing|all] [more options of the shared script]
#
#   start    peers.sh: start without a file, small.html, big.html, oneline.html and the 50
#            files; ours reopens them as its last session (the session option on, the
#            session log naming the 50 files), the peers get them on the command line
#   typing   typing.sh: typing at the end and in the middle of big.html
#   all      both (default)
#
# Measures copies of the built program folder (so that the build's own folder stays as it
# is). Debian packages for the peers: apt-get install scite geany featherpad; for the
# scripts: xvfb xdotool gcc libx11-dev libxdamage1 libxtst6 python3 (imagemagick for shots).
# Build first (./build.sh test or cmake --build build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BENCH_DIR=${BENCH_DIR:-$(cd .. && pwd)/shared/bench}
PROGRAMM=${PROGRAMM:-build/programm}
WAS=${1:-all}
[[ $# -gt 0 ]] && shift
[ -x "$PROGRAMM/drelkam32" ] || { echo "vergleich.sh: $PROGRAMM/drelkam32 is missing; build first" >&2; exit 2; }
[ -x "$BENCH_DIR/peers.sh" ] || { echo "vergleich.sh: $BENCH_DIR/peers.sh not found (set BENCH_DIR)" >&2; exit 2; }

KOPIE=$(mktemp -d /tmp/drelkam-vergleich.XXXXXX)
trap 'rm -rf "$KOPIE"' EXIT
cp -a "$PROGRAMM" "$KOPIE/programm"
# The session copy: the option "reopen the last session" on (line 21 of drelkam.ini).
cp -a "$PROGRAMM" "$KOPIE/sitzung"
sed -i '21s/.*/ 1 \r/' "$KOPIE/sitzung/drelkam.ini"
# Writes the session log for the files given, then starts the program without a file.
cat >"$KOPIE/sitzung.sh" <<EOF
#!/usr/bin/env bash
{ printf -- '---------- SITZUNG VOM 01.01.2026 12:00:00 --------------------\r\n'
  for f in "\$@"; do printf '%s\r\n' "\$f"; done
  printf ' \r\n'; } >"$KOPIE/sitzung/recentlist.ini"
exec "$KOPIE/sitzung/drelkam32"
EOF
chmod +x "$KOPIE/sitzung.sh"

PEERS=()
command -v scite >/dev/null && PEERS+=("scite=scite {FILES}")
command -v geany >/dev/null && PEERS+=("geany=geany {FILES}")
command -v featherpad >/dev/null && PEERS+=("featherpad=featherpad {FILES}")

if [[ $WAS == start || $WAS == all ]]; then
    "$BENCH_DIR/peers.sh" -n "${RUNS:-5}" -R --title ours="Korvane HTML Editor 1" \
        --cmd "ours:many=$KOPIE/sitzung.sh {FILES}" "$@" \
        "ours=$KOPIE/programm/drelkam32 {FILES}" "${PEERS[@]}"
fi
if [[ $WAS == typing || $WAS == all ]]; then
    TIPPEN=("ours=$KOPIE/programm/drelkam32 {FILE}:Korvane HTML Editor 1")
    command -v scite >/dev/null && TIPPEN+=("scite=scite {FILE}:{NAME} - SciTE")
    command -v geany >/dev/null && TIPPEN+=("geany=geany {FILE}:{NAME} - ")
    # The keys go to the main window's focus: a click into the document's text first.
    "$BENCH_DIR/typing.sh" -n "${RUNS:-5}" --prep 'ours=xdotool mousemove --window "$WID" 600 350 click 1' \
        "$@" "${TIPPEN[@]}"
fi
