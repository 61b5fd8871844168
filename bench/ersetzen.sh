#!/usr/bin/env bash
# Replace-all and undo on a minified style sheet beside SciTE, run by hand:
#
#   bench/ersetzen.sh [RUNS]
#
# The sheet: one line of 500,037 bytes, rules like `.c12{margin:31px 4px;color:#a1b2c3}`,
# about 26,000 "px". Each editor opens a copy, the caret goes to the line's start (Ctrl+Home)
# or its end (Ctrl+End), and is driven by keys as a user would: its replace (ours Ctrl+H,
# the "Ersetzen" dialog; SciTE Ctrl+H, its replace strip), "px" by "em", replace all; the
# file saved and checked; Ctrl+Z, saved and checked again. Measured for the replace-all
# and for the undo each: the processor time the editor took from the key until it rests
# (no processor time for a second); both do the work of the key at once, so that it is
# also about how long the window stays frozen. RUNS rounds (default 3), ours and SciTE
# interleaved, medians printed. Ours logs its boxes (DRELKAM_MELDUNGEN) instead of showing
# them; SciTE shows none, and its caret does not blink (caret.period=0): on this line each
# blink costs it about 65 ms, so it would never rest. Measures a copy of the built program
# folder. Needs SciTE (apt-get install scite), Xvfb and xdotool. Build first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

PROGRAMM=${PROGRAMM:-build/programm}
RUNS=${1:-3}
[ -x "$PROGRAMM/drelkam32" ] || { echo "ersetzen.sh: $PROGRAMM/drelkam32 is missing; build first" >&2; exit 2; }
command -v scite >/dev/null || { echo "ersetzen.sh: SciTE is missing (apt-get install scite)" >&2; exit 2; }
for t in Xvfb xdotool python3; do
    command -v $t >/dev/null || { echo "ersetzen.sh: $t is missing" >&2; exit 2; }
done

KOPIE=$(mktemp -d /tmp/drelkam-ersetzen.XXXXXX)
XVFB=
aufraeumen() {
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    rm -rf "$KOPIE"
}
trap aufraeumen EXIT
cp -a "$PROGRAMM" "$KOPIE/programm"
mkdir "$KOPIE/home"

python3 - "$KOPIE/blatt.css" <<'PY'
import sys
b = bytearray()
i = 0
while len(b) < 500037 - 40:
    b += b".c%d{margin:%dpx %dpx;color:#%06x}" % (i, i % 97, i % 7, (0xa1b2c3 + i) & 0xffffff)
    i += 1
b += b"/*" + b"x" * (500037 - len(b) - 4) + b"*/"
open(sys.argv[1], "wb").write(b)
PY
python3 -c "import sys; b=open(sys.argv[1],'rb').read(); open(sys.argv[2],'wb').write(b.replace(b'px', b'em'))" \
    "$KOPIE/blatt.css" "$KOPIE/ersetzt.css"
echo "# sheet: $(stat -c %s "$KOPIE/blatt.css") bytes on one line, $(grep -o px "$KOPIE/blatt.css" | wc -l) px"

for d in $(seq 70 99); do
    [ -e /tmp/.X$d-lock ] && continue
    Xvfb :$d -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB=$!
    for _ in $(seq 50); do DISPLAY=:$d xdotool getdisplaygeometry >/dev/null 2>&1 && break 2; sleep 0.1; done
    kill $XVFB 2>/dev/null; XVFB=
done
[ -n "$XVFB" ] || { echo "ersetzen.sh: no display" >&2; exit 2; }
export DISPLAY=:$d
export HOME=$KOPIE/home

TICK=$(getconf CLK_TCK)
cpu() { awk -v t="$TICK" '{ print int(($14 + $15) * 1000 / t) }' "/proc/$1/stat"; }
# Waits until the process rests: at most 20 ms of processor time in the last second (a
# caret blinking on this line costs a little); prints the processor ms it took from the
# value given until that quiet second began.
ruhe() {
    local pid=$1 cpu0=$2 proben=()
    proben+=("$(cpu "$pid")")
    while :; do  # five minutes at most
        sleep 0.05
        proben+=("$(cpu "$pid")")
        local n=${#proben[@]}
        if [ "$n" -gt 20 ] && [ $((proben[n - 1] - proben[n - 21])) -le 20 ]; then
            echo "$((proben[n - 21] - cpu0))"
            return
        fi
        [ "$n" -lt 6000 ] || { echo "ersetzen.sh: the editor does not rest" >&2; echo -1; return; }
    done
}
fenster() { # waits for a window whose title starts with $1
    local w
    for _ in $(seq 300); do
        w=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -1) && [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
    echo "ersetzen.sh: no window '$1'" >&2; return 1
}
fokus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.2; }
warten_auf() { # waits until file $1 equals file $2
    for _ in $(seq 1200); do cmp -s "$1" "$2" && return; sleep 0.1; done
    echo "ersetzen.sh: $1 is not what was expected" >&2; return 1
}

# One round of one editor: prints "editor caret replace_ms undo_ms".
lauf() {
    local editor=$1 caret=$2 datei=$KOPIE/lauf.css pid w d c0 r u
    cp "$KOPIE/blatt.css" "$datei"
    rm -f "$KOPIE/meldungen.txt"
    if [ "$editor" = ours ]; then
        DRELKAM_MELDUNGEN=$KOPIE/meldungen.txt "$KOPIE/programm/drelkam32" "$datei" >/dev/null 2>&1 &
        pid=$!
        w=$(fenster "Korvane HTML Editor 1")
    else
        scite -caret.period=0 "$datei" >/dev/null 2>&1 &
        pid=$!
        w=$(fenster "lauf.css - SciTE")
    fi
    sleep 2
    fokus "$w"
    xdotool key "$caret"
    ruhe "$pid" 0 >/dev/null
    xdotool key ctrl+h
    if [ "$editor" = ours ]; then
        d=$(fenster "Ersetzen")
        fokus "$d"
        xdotool type --delay 30 px; xdotool key alt+r; xdotool type --delay 30 em
        ruhe "$pid" 0 >/dev/null
        c0=$(cpu "$pid")
        xdotool key alt+l
    else
        sleep 0.5
        xdotool type --delay 30 px; xdotool key Tab; xdotool type --delay 30 em
        ruhe "$pid" 0 >/dev/null
        c0=$(cpu "$pid")
        xdotool key alt+a
    fi
    r=$(ruhe "$pid" "$c0")
    if [ "$editor" = ours ]; then fokus "$w"; xdotool key alt+s; else xdotool key Escape; fokus "$w"; xdotool key ctrl+s; fi
    warten_auf "$datei" "$KOPIE/ersetzt.css"
    ruhe "$pid" 0 >/dev/null
    c0=$(cpu "$pid")
    xdotool key ctrl+z
    u=$(ruhe "$pid" "$c0")
    if [ "$editor" = ours ]; then xdotool key alt+s; else xdotool key ctrl+s; fi
    warten_auf "$datei" "$KOPIE/blatt.css"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
    echo "$editor $caret $r $u"
}

ERGEBNIS=$KOPIE/ergebnis.txt
for runde in $(seq "$RUNS"); do
    for caret in ctrl+Home ctrl+End; do
        for editor in ours scite; do
            lauf "$editor" "$caret" | tee -a "$ERGEBNIS"
        done
    done
done

python3 - "$ERGEBNIS" <<'PY'
import statistics
import sys

werte = {}
for zeile in open(sys.argv[1]):
    e, c, *z = zeile.split()
    werte.setdefault((e, c), []).append([int(x) for x in z])
def med(e, c, i):
    return statistics.median(r[i] for r in werte[(e, c)])
print("\n%-34s %10s %10s %11s" % ("processor ms (median)", "ours", "SciTE", "ours/SciTE"))
for name, c in (("caret at the start", "ctrl+Home"), ("caret at the end", "ctrl+End")):
    for was, i in (("replace all", 0), ("undo", 1)):
        o, s = med("ours", c, i), med("scite", c, i)
        print("%-34s %10d %10d %11.2f" % (was + ", " + name, o, s, o / s if s else 0))
PY
