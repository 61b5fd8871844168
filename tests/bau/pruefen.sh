# Sourced by the build checks: a scratch folder removed at the end, and `pruefen`, which
# prints a line in the test programs' manner and remembers a failure for the exit status.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
pruefen() {  # name, condition (a command)
  local name=$1; shift
  if "$@"; then echo "PASS   : $name"; else echo "FAIL!  : $name"; fehler=1; fi
}
