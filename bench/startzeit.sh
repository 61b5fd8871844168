#!/usr/bin/env bash
# Start time of drelkam32 beside Geany, run by hand: from the launch until the project
# explorer and the main window are shown and the screen is still.
#
#   bench/startzeit.sh [-n RUNS] [-W WORKLOADS] [more options of peers.sh]
#
# Measures a copy of the built program folder (so that the build's own folder stays as it
# is) with the shared side-by-side script, which is called where it lies (PEERS_SH, by
# default ../shared/bench/peers.sh beside the project). Geany must be installed for the comparison
# (apt-get install geany); without it only drelkam32 is measured. Build first
# (./build.sh test or cmake --build build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

PEERS_SH=${PEERS_SH:-$PWD/../shared/bench/peers.sh}
PROGRAMM=${PROGRAMM:-build/programm}
if [ ! -x "$PROGRAMM/drelkam32" ]; then
  echo "startzeit.sh: $PROGRAMM/drelkam32 is missing; build first" >&2
  exit 2
fi
if [ ! -x "$PEERS_SH" ]; then
  echo "startzeit.sh: $PEERS_SH not found (set PEERS_SH)" >&2
  exit 2
fi

KOPIE=$(mktemp -d /tmp/drelkam-bench.XXXXXX)
trap 'rm -rf "$KOPIE"' EXIT
cp -a "$PROGRAMM"/. "$KOPIE"/

EDITOREN=("drelkam32=$KOPIE/drelkam32 {FILES}")
if command -v geany >/dev/null; then
  EDITOREN+=("geany=geany {FILES}")
else
  echo "startzeit.sh: geany is not installed; measuring drelkam32 alone" >&2
fi

exec "$PEERS_SH" -n 5 -W start "$@" "${EDITOREN[@]}"
