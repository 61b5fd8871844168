#!/usr/bin/env bash
# The preview among fifty documents of 100 KB: the first preview of a run under one second,
# later ones under 200 ms (click to page painted); twenty switches between code and preview
# start no further engine process and keep the process tree's memory within 10 %. Run by hand:
#   bench/vorschau.sh [build folder]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD=${1:-build}
source cmake/bauen.sh
bau_vorbereiten normal "$BUILD"
cmake --build "$BUILD" -j3 --target drelkam32 programmdaten bench_vorschau
exec xvfb-run -a -s "-screen 0 1600x1000x24" "$BUILD/bench/bench_vorschau" "$BUILD/programm"
