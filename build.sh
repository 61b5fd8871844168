#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds, then runs the editor or the tests.
#   ./build.sh run [file]   build and start drelkam32
#   ./build.sh test         build and run every test under a virtual X display
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

PAKETE=(qt6-base-dev qt6-declarative-dev qt6-webengine-dev
        qt6-translations-l10n libx11-dev
        xvfb xauth xdotool cmake ninja-build g++ pkg-config xdg-utils tidy php-cli ccache
        dpkg-dev patch)

source cmake/pakete.sh
source cmake/qscintilla.sh
pakete_installieren "${PAKETE[@]}"

BUILD=${BUILD_DIR:-build}
QSCI=$(realpath -m "$BUILD/qscintilla-quelle")
qscintilla_quelle "$QSCI"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_QSCINTILLA_QUELLE="$QSCI"
elif ! grep -qxF "KORVANE_QSCINTILLA_QUELLE:PATH=$QSCI" "$BUILD/CMakeCache.txt"; then
  cmake -S . -B "$BUILD" -DKORVANE_QSCINTILLA_QUELLE="$QSCI"
fi
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}"

export QTWEBENGINE_DISABLE_SANDBOX=1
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
    echo "usage: $0 run [file] | test" >&2
    exit 2
    ;;
esac
