# Sourced by build.sh: unpacks QScintilla from Debian's source package into the given
# folder and applies our change to it (platform/codeeditor/qscintilla/*.patch), once per change.
# Needs root for the source list entry; the download and unpacking need dpkg-dev.
qscintilla_quelle() {
  local ziel=$1 aenderungen stempel tmp
  aenderungen=(platform/codeeditor/qscintilla/*.patch)
  stempel="$ziel/.aenderungen-$(cat "${aenderungen[@]}" | sha256sum | cut -c1-16)"
  [ -f "$stempel" ] && return 0

  # Source packages are only listed when a deb-src entry exists.
  if ! apt-get source --print-uris -qq qscintilla2 >/dev/null 2>&1; then
    echo "Adding Debian's source package list"
    cat > /etc/apt/sources.list.d/korvane-quellen.sources <<'LISTE'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LISTE
    apt-get update -qq
  fi

  tmp=$(mktemp -d)
  (cd "$tmp" && apt-get source -qq --download-only -o APT::Sandbox::User=root qscintilla2)
  dpkg-source -q -x "$tmp"/qscintilla2_*.dsc "$tmp/quelle" >/dev/null
  local a
  for a in "${aenderungen[@]}"; do
    patch -s -d "$tmp/quelle" -p1 < "$a"
  done
  rm -rf "$ziel"
  mkdir -p "$(dirname "$ziel")"
  mv "$tmp/quelle" "$ziel"
  rm -rf "$tmp"
  touch "$stempel"
}
