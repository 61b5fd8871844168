#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)
# in build-fuzz and runs one of them for the given seconds on its seed corpus:
#   tests/fuzz/run.sh TARGET SECONDS        e.g. tests/fuzz/run.sh textdatei 600
#   tests/fuzz/run.sh list                  the targets
# New inputs go to build-fuzz/korpus/TARGET; a finding is written to build-fuzz/funde/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

PAKETE=(clang libclang-rt-14-dev)
source cmake/pakete.sh
pakete_installieren "${PAKETE[@]}"

ZIELE=(textdatei makro projektdatei projektbaum pluginantwort snx codecfg einstellungen werkzeugausgabe stilbloecke)
if [ "${1:-}" = list ] || [ $# -lt 2 ]; then
  printf '%s\n' "${ZIELE[@]}"
  [ "${1:-}" = list ] && exit 0
  echo "usage: $0 TARGET SECONDS | list" >&2
  exit 2
fi
ziel=$1
sekunden=$2

BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
# Two runs started together build one after the other.
flock "$BUILD/.bau.lock" cmake --build "$BUILD" -j "${JOBS:-3}" --target "fuzz_$ziel"

korpus="$BUILD/korpus/$ziel"
mkdir -p "$korpus" "$BUILD/funde"
export QT_QPA_PLATFORM=offscreen
# Writers sync each file to disk; in memory that costs nothing and the fuzzer runs faster.
export TMPDIR=${FUZZ_TMPDIR:-/dev/shm}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$BUILD/fuzz/fuzz_$ziel" -max_total_time="$sekunden" -print_final_stats=1 -rss_limit_mb=4096 \
  -max_len=65536 -artifact_prefix="$BUILD/funde/$ziel-" "$korpus" "tests/fuzz/korpus/$ziel"
