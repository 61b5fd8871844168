# Sourced by cmake/bauen.sh: the editing control's source, Debian's source package of
# QScintilla with our changes (platform/codeeditor/qscintilla/*.patch), unpacked once per
# checkout and shared by every build folder.
#
# The source entry is taken from the machine's own package sources: each binary entry
# (one-line or deb822) becomes the same entry for source packages, in an apt state of
# its own under a temporary folder, so that nothing is added to the machine's sources
# and a mirror or proxy set up there serves the source as it serves the binaries.

# The source version the changes are made against. Another one is not taken: the changes
# would have to be checked against it first.
QSCINTILLA_VERSION=2.13.3+dfsg-3

# The changes, applied in this order.
qscintilla_aenderungen() {
  printf '%s\n' platform/codeeditor/qscintilla/*.patch
}

# What the unpacked source is: the version and each change by its content.
qscintilla_stand() {
  local a
  echo "qscintilla2 $QSCINTILLA_VERSION"
  while read -r a; do
    echo "$(sha256sum <"$a" | cut -d' ' -f1)  $(basename "$a")"
  done < <(qscintilla_aenderungen)
}

# The machine's binary entries as source entries, written into the folder given (as apt
# reads them: sources.list and sources.list.d/*.list in one-line form, sources.list.d/*.sources
# in deb822 form, where a stanza without the type "deb" is left out).
qscintilla_quelleneintraege() {
  local ziel=$1 LISTE TEILE f n=0
  eval "$(apt-config shell LISTE Dir::Etc::sourcelist/f TEILE Dir::Etc::sourceparts/d)"
  mkdir -p "$ziel/sources.list.d"
  : >"$ziel/sources.list"
  for f in "$LISTE" "$TEILE"*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >>"$ziel/sources.list"
  done
  for f in "$TEILE"*.sources; do
    [ -f "$f" ] || continue
    awk '
      function ausgeben() { if (quelle) printf "%s\n", absatz; absatz = ""; quelle = 0 }
      /^[[:space:]]*$/ { ausgeben(); next }
      tolower($1) == "types:" {
        for (i = 2; i <= NF; i++) if ($i == "deb") quelle = 1
        absatz = absatz "Types: deb-src\n"; next
      }
      { absatz = absatz $0 "\n" }
      END { ausgeben() }' "$f" >"$ziel/sources.list.d/$(basename "$f")"
  done
  n=$(cat "$ziel/sources.list" "$ziel/sources.list.d/"*.sources 2>/dev/null | grep -ciE '^(deb-src|types: deb-src)' || true)
  [ "$n" -gt 0 ]
}

# Fetches the source package of the expected version into the folder given.
qscintilla_holen() {
  local pakete=$1 apt tmp angeboten
  tmp=$(mktemp -d)
  mkdir -p "$tmp/lists/partial"
  if ! qscintilla_quelleneintraege "$tmp/etc"; then
    echo "qscintilla.sh: the machine's package sources name no binary entry to take the source entry from" >&2
    rm -rf "$tmp"; return 1
  fi
  apt=(-o Dir::Etc::sourcelist="$tmp/etc/sources.list" -o Dir::Etc::sourceparts="$tmp/etc/sources.list.d"
       -o Dir::State::Lists="$tmp/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
       -o APT::Sandbox::User=root)
  echo "Fetching the source index of the machine's package sources"
  # An entry that offers no source packages fails here; what counts is whether one offers ours.
  apt-get "${apt[@]}" update -qq || echo "qscintilla.sh: not every source index could be fetched" >&2
  angeboten=$(apt-cache "${apt[@]}" showsrc qscintilla2 2>/dev/null | sed -n 's/^Version: //p' | sort -u | tr '\n' ' ' | sed 's/ $//')
  if [[ " $angeboten " != *" $QSCINTILLA_VERSION "* ]]; then
    echo "qscintilla.sh: QScintilla's source $QSCINTILLA_VERSION is expected, but the package sources offer: ${angeboten:-nothing}" >&2
    echo "qscintilla.sh: to build another version, check the changes in platform/codeeditor/qscintilla/ against it and name it in cmake/qscintilla.sh" >&2
    rm -rf "$tmp"; return 1
  fi
  mkdir -p "$tmp/pakete"
  if ! (cd "$tmp/pakete" && apt-get "${apt[@]}" source -qq --download-only "qscintilla2=$QSCINTILLA_VERSION"); then
    echo "qscintilla.sh: the source package qscintilla2 $QSCINTILLA_VERSION could not be fetched" >&2
    rm -rf "$tmp"; return 1
  fi
  rm -rf "$pakete"
  mkdir -p "$(dirname "$pakete")"
  mv "$tmp/pakete" "$pakete"
  rm -rf "$tmp"
}

# Makes sure that <folder>/quelle holds the expected source with every change applied;
# prints that folder's absolute path. The downloaded package stays in <folder>/pakete, so
# that a change of the patches needs no download.
qscintilla_quelle() {
  local ordner=$1 stand tmp a ausgabe dsc
  mkdir -p "$ordner"
  ordner=$(cd "$ordner" && pwd)
  stand=$(qscintilla_stand)
  exec 9>"$ordner/.sperre"
  flock 9
  if [ -f "$ordner/quelle/.stand" ] && [ "$(cat "$ordner/quelle/.stand")" = "$stand" ]; then
    exec 9>&-
    echo "$ordner/quelle"
    return 0
  fi
  dsc="$ordner/pakete/qscintilla2_${QSCINTILLA_VERSION#*:}.dsc"
  if [ ! -f "$dsc" ]; then
    qscintilla_holen "$ordner/pakete" >&2 || { exec 9>&-; return 1; }
  fi
  tmp=$(mktemp -d "$ordner/.neu.XXXXXX")
  # apt checked the package against the signed index; dpkg-source checks its files against
  # the .dsc (its note that the maintainer's key is unknown is no news then).
  if ! ausgabe=$(dpkg-source -q -x "$dsc" "$tmp/quelle" 2>&1); then
    printf '%s\n' "$ausgabe" >&2
    echo "qscintilla.sh: $dsc could not be unpacked" >&2
    rm -rf "$tmp"; exec 9>&-; return 1
  fi
  while read -r a; do
    # Strictly: a hunk that does not match exactly stops the build.
    if ! ausgabe=$(patch -d "$tmp/quelle" -p1 --fuzz=0 --batch --forward --no-backup-if-mismatch -r - -i "$PWD/$a" 2>&1); then
      printf '%s\n' "$ausgabe" >&2
      echo "qscintilla.sh: the change $a does not apply to qscintilla2 $QSCINTILLA_VERSION" >&2
      rm -rf "$tmp"; exec 9>&-; return 1
    fi
    if grep -q 'offset' <<<"$ausgabe"; then
      printf '%s\n%s\n' "qscintilla.sh: $a applies at other lines than it names:" "$ausgabe" >&2
    fi
  done < <(qscintilla_aenderungen)
  printf '%s\n' "$stand" >"$tmp/quelle/.stand"
  rm -rf "$ordner/quelle"
  mv "$tmp/quelle" "$ordner/quelle"
  rm -rf "$tmp"
  echo "Unpacked qscintilla2 $QSCINTILLA_VERSION with $(qscintilla_aenderungen | wc -l) changes into $ordner/quelle" >&2
  exec 9>&-
  echo "$ordner/quelle"
}
