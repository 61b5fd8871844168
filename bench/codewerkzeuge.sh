#!/usr/bin/env bash
# Code browser, function browser and bracket checker on the 20 MB page of the side-by-side
# benchmark, and the code-browser rebuild of a 1 MB source file. Run by hand:
#   bench/codewerkzeuge.sh [build folder]
# The page is made by the shared generator (BENCH_DIR, by default ../shared/bench beside the
# project), the same big.html the peers open.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD=${1:-build}
BENCH_DIR=${BENCH_DIR:-$(cd .. && pwd)/shared/bench}
[ -f "$BENCH_DIR/genfiles.py" ] || { echo "codewerkzeuge.sh: $BENCH_DIR/genfiles.py not found (set BENCH_DIR)" >&2; exit 2; }
source cmake/bauen.sh
bau_vorbereiten normal "$BUILD"
cmake --build "$BUILD" -j3 --target programmdaten bench_codewerkzeuge
DATEIEN=$(mktemp -d /tmp/drelkam-codewerkzeuge.XXXXXX)
trap 'rm -rf "$DATEIEN"' EXIT
python3 "$BENCH_DIR/genfiles.py" "$DATEIEN"
xvfb-run -a -s "-screen 0 1600x1000x24" "$BUILD/bench/bench_codewerkzeuge" "$DATEIEN/big.html"
