#!/usr/bin/env bash
# Both colour panels of a window open: under 10 % of one core for the program (the display
# server's share is shown beside it). Run by hand:
#   bench/farbwerkzeuge.sh [build folder]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD=${1:-build}
source cmake/bauen.sh
bau_vorbereiten normal "$BUILD"
cmake --build "$BUILD" -j3 --target programmdaten bench_farbwerkzeuge
BUILD=$(cd "$BUILD" && pwd)
# The display server's process id is passed on, so that its share is measured too.
exec xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  server=$(pgrep -f "^Xvfb ${DISPLAY} " | head -1 || true)
  exec "$0/bench/bench_farbwerkzeuge" "$0/programm" ${server:-0}' "$BUILD"
