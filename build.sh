#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds, then runs the editor or the tests.
#   ./build.sh run [file]         build and start drelkam32
#   ./build.sh test [ctest args]  build and run every test under a virtual X display
# BUILD_DIR names the build folder (build), JOBS the compile jobs (all cores), TEST_JOBS
# the tests run at once (4). SANITIZER=1 builds with AddressSanitizer and
# UndefinedBehaviorSanitizer instead, in build-asan unless BUILD_DIR says otherwise.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
source cmake/bauen.sh

if [ "${SANITIZER:-0}" = 1 ]; then
  BUILD=${BUILD_DIR:-build-asan}
  bau_vorbereiten sanitizer "$BUILD"
  # Leaks are not reported, as Qt keeps objects alive until the process ends; the type
  # check of delete is off, as the browser engine's own library trips it in the previews.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:new_delete_type_mismatch=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
else
  BUILD=${BUILD_DIR:-build}
  bau_vorbereiten normal "$BUILD"
fi
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}"

case "${1:-run}" in
  run)
    shift || true
    exec "$BUILD/programm/drelkam32" "$@"
    ;;
  test)
    shift || true
    exec xvfb-run -a -s "-screen 0 1920x1080x24" \
      ctest --test-dir "$BUILD" --output-on-failure -j "${TEST_JOBS:-4}" "$@"
    ;;
  *)
    echo "usage: $0 run [file] | test [ctest arguments]" >&2
    exit 2
    ;;
esac
