#!/usr/bin/env bash
# Fifty documents of 100 KB in editor windows, no preview shown: the whole process tree
# must stay under 500 MB and start no browser engine process. Run by hand:
#   bench/fuenfzig_dokumente.sh [build folder]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD=${1:-build}
source cmake/bauen.sh
bau_vorbereiten normal "$BUILD"
cmake --build "$BUILD" -j4 --target drelkam32 programmdaten bench_fuenfzig_dokumente
exec xvfb-run -a -s "-screen 0 1600x1000x24" "$BUILD/bench/bench_fuenfzig_dokumente" "$BUILD/programm"
