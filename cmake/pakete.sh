# Sourced by the scripts: installs those of the given Debian packages that are missing
# (as root).
pakete_installieren() {
  local fehlende=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlende+=("$p")
  done
  if [ ${#fehlende[@]} -gt 0 ]; then
    echo "Installing: ${fehlende[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${fehlende[@]}"
  fi
}
