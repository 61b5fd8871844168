#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)
# in build-fuzz and runs one of them for the given seconds on its seed corpus:
#   tests/fuzz/run.sh TARGET SECONDS        e.g. tests/fuzz/run.sh textdatei 600
#   tests/fuzz/run.sh list                  the targets
# New inputs go to build-fuzz/korpus/TARGET; a finding is written to build-fuzz/funde/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# The targets' names: the first word of each line of ziele.txt, which CMake builds from.
mapfile -t ZIELE < <(awk '!/^#/ && NF { print $1 }' tests/fuzz/ziele.txt)
if [ "${1:-}" = list ] || [ $# -lt 2 ]; then
  printf '%s\n' "${ZIELE[@]}"
  [ "${1:-}" = list ] && exit 0
  echo "usage: $0 TARGET SECONDS | list" >&2
  exit 2
fi
ziel=$1
sekunden=$2
if ! printf '%s\n' "${ZIELE[@]}" | grep -qxF -- "$ziel"; then
  echo "$0: no such target: $ziel (see $0 list)" >&2
  exit 2
fi

BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
source cmake/bauen.sh
mkdir -p "$BUILD"
# Two runs started together prepare and build one after the other.
exec 8>"$BUILD/.bau.lock"
flock 8
bau_vorbereiten fuzz "$BUILD"
cmake --build "$BUILD" -j "${JOBS:-3}" --target "fuzz_$ziel"
flock -u 8
exec 8>&-

korpus="$BUILD/korpus/$ziel"
mkdir -p "$korpus" "$BUILD/funde"
export QT_QPA_PLATFORM=offscreen
# Writers sync each file to disk; in memory that costs nothing and the fuzzer runs faster.
export TMPDIR=${FUZZ_TMPDIR:-/dev/shm}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# An input that runs longer than 10 seconds counts as a hang and is a finding (libFuzzer
# would wait 20 minutes): the slowest inputs of every target take about a second.
# Leaks are not looked for (see ASAN_OPTIONS); libFuzzer would run each input that leaves
# memory behind a second time to look.
exec "$BUILD/fuzz/fuzz_$ziel" -max_total_time="$sekunden" -timeout=10 -detect_leaks=0 \
  -print_final_stats=1 -rss_limit_mb=4096 -max_len=65536 -artifact_prefix="$BUILD/funde/$ziel-" \
  "$korpus" "tests/fuzz/korpus/$ziel"
