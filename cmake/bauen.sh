# Sourced by build.sh, tests/fuzz/run.sh and the bench scripts: the one way a build folder
# is prepared, for every kind of build. Run from the checkout's top folder.
#
#   bau_vorbereiten ART FOLDER
#     ART normal     RelWithDebInfo with gcc (build.sh, the benchmarks)
#         sanitizer  the same with AddressSanitizer and UndefinedBehaviorSanitizer
#         fuzz       clang with both sanitizers and the libFuzzer targets
#
# Installs the Debian packages the kind needs, makes sure the control's patched source is
# unpacked (once per checkout, in build-qscintilla/, shared by all build folders) and
# configures the folder when it is new or names another source. A folder configured for
# another kind stops it with a message: built on as it is, it would give that other kind
# (the tests of a normal build under SANITIZER=1, without a word).
source cmake/pakete.sh
source cmake/qscintilla.sh

BAU_PAKETE=(qt6-base-dev qt6-declarative-dev qt6-webengine-dev
            qt6-translations-l10n libx11-dev
            xvfb xauth xdotool cmake ninja-build g++ pkg-config xdg-utils tidy php-cli ccache
            dpkg-dev patch binutils libpcre2-dev)

# The kind of build a configured folder holds, read from its cache.
bau_art() {
  local cache=$1/CMakeCache.txt
  if grep -qiE '^KORVANE_FUZZ:BOOL=(ON|1|TRUE|YES|Y)$' "$cache"; then
    echo fuzz
  elif grep -qiE '^KORVANE_SANITIZER:BOOL=(ON|1|TRUE|YES|Y)$' "$cache"; then
    echo sanitizer
  else
    echo normal
  fi
}

bau_vorbereiten() {
  local art=$1 ordner=$2 quelle optionen=() vorhanden
  local pakete=("${BAU_PAKETE[@]}")
  case "$art" in
    normal) ;;
    sanitizer) optionen=(-DKORVANE_SANITIZER=ON) ;;
    fuzz)
      pakete+=(clang libclang-rt-14-dev)
      optionen=(-DKORVANE_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
      ;;
    *) echo "bauen.sh: unknown kind of build: $art" >&2; return 2 ;;
  esac
  if [ -f "$ordner/CMakeCache.txt" ]; then
    vorhanden=$(bau_art "$ordner")
    if [ "$vorhanden" != "$art" ]; then
      echo "bauen.sh: $ordner holds a $vorhanden build, not a $art one: name a folder of its own" \
        "(BUILD_DIR), or remove this one to build it anew" >&2
      return 1
    fi
  fi
  pakete_installieren "${pakete[@]}"
  quelle=$(qscintilla_quelle build-qscintilla) || return 1
  if [ ! -f "$ordner/build.ninja" ]; then
    cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKORVANE_QSCINTILLA_QUELLE="$quelle" "${optionen[@]}"
  elif ! grep -qxF "KORVANE_QSCINTILLA_QUELLE:PATH=$quelle" "$ordner/CMakeCache.txt"; then
    cmake -S . -B "$ordner" -DKORVANE_QSCINTILLA_QUELLE="$quelle"
  fi
}
