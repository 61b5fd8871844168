#!/usr/bin/env bash
# Large files beside SciTE, run by hand, with the shared side-by-side scripts where they lie
# (BENCH_DIR, by default ../shared/bench beside the project):
#
#   bench/grossdateien.sh [laden|tippen|alle] [RUNS]
#
#   laden    peers.sh: the 20 MB page (big.html), an 80 MB page and 20 MB of C, drelkam32
#            and SciTE interleaved: ready ms and peak memory, each with ours/SciTE
#   tippen   typing.sh: typing at the end of the 20 MB page, the code browser closed and
#            open (opened with Alt+W after the click into the text); per key median and
#            p99, open/closed
#   alle     both (default); RUNS repetitions (default 5 for laden, 3 for tippen)
#
# The pages come from the shared generator (big.html is the peers' own; the 80 MB page is
# the same kind of markup), the C file from the generator below. One peers.sh run holds the
# three files: each takes the place of one of its workloads (big, small, oneline) through
# --cmd, and the table below names them by what they are. Measures a copy of the built
# program folder. Needs SciTE (apt-get install scite) and what the shared scripts need (xvfb
# xdotool gcc libx11-dev libxdamage1 libxtst6 python3). Build first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BENCH_DIR=${BENCH_DIR:-$(cd .. && pwd)/shared/bench}
PROGRAMM=${PROGRAMM:-build/programm}
WAS=${1:-alle}
RUNS=${2:-}
TASTEN=${TASTEN:-100}
[ -x "$PROGRAMM/drelkam32" ] || { echo "grossdateien.sh: $PROGRAMM/drelkam32 is missing; build first" >&2; exit 2; }
[ -x "$BENCH_DIR/peers.sh" ] || { echo "grossdateien.sh: $BENCH_DIR/peers.sh not found (set BENCH_DIR)" >&2; exit 2; }
command -v scite >/dev/null || { echo "grossdateien.sh: SciTE is missing (apt-get install scite)" >&2; exit 2; }

KOPIE=$(mktemp -d /tmp/drelkam-grossdateien.XXXXXX)
trap 'rm -rf "$KOPIE"' EXIT
cp -a "$PROGRAMM" "$KOPIE/programm"
DATEIEN=$KOPIE/dateien
mkdir "$DATEIEN"
python3 - "$BENCH_DIR" "$DATEIEN" <<'PY'
import random
import sys

sys.path.insert(0, sys.argv[1])
import genfiles  # noqa: E402

aus = sys.argv[2]
# The peers' big.html (same seed and size) and a page four times its size.
genfiles.write(aus + "/big.html", genfiles.document(random.Random(2), 20 * 1024 * 1024, "big"))
genfiles.write(aus + "/gross.html", genfiles.document(random.Random(4), 80 * 1024 * 1024, "gross"))

# 20 MB of C: functions, structures, comments, strings and preprocessor lines.
rnd = random.Random(5)
zeilen = ["/* gross.c: generated for the benchmark */", "#include <stdio.h>", "#include <string.h>", ""]
groesse = 0
while groesse < 20 * 1024 * 1024:
    k = rnd.randint(1, 999999)
    block = ["/* %s */" % genfiles.words(rnd, 3, 9)]
    if rnd.random() < 0.2:
        block += ["#define GRENZE_%d %d" % (k, rnd.randint(1, 4096)),
                  "typedef struct eintrag_%d {" % k, "    int nummer;", "    const char *name;",
                  "    double wert[%d];" % rnd.randint(2, 16), "} eintrag_%d;" % k, ""]
    block += ["static int funktion_%d(const char *text, int laenge)" % k, "{",
              "    int summe = 0; // %s" % genfiles.words(rnd, 1, 4),
              "    for (int i = 0; i < laenge; ++i) {",
              "        if (text[i] == '%s' || text[i] == '\\n')" % rnd.choice("abcdefxyz"),
              "            summe += %d * i;" % rnd.randint(1, 99), "    }",
              "    printf(\"%%d %s\\n\", summe);" % genfiles.words(rnd, 1, 3),
              "    return summe > %d ? summe : -1;" % rnd.randint(0, 9999), "}", ""]
    groesse += sum(len(z) + 1 for z in block)
    zeilen += block
genfiles.write(aus + "/gross.c", zeilen)
PY
cat "$DATEIEN"/* >/dev/null # into the page cache for every editor alike

if [[ $WAS == laden || $WAS == alle ]]; then
    echo "# load average before: $(cat /proc/loadavg)"
    OUT=$KOPIE/laden
    "$BENCH_DIR/peers.sh" -n "${RUNS:-5}" -W big,small,oneline -o "$OUT" -R \
        --title ours="Korvane HTML Editor 1" --title scite="SciTE" \
        --cmd "ours:small=$KOPIE/programm/drelkam32 $DATEIEN/gross.html" \
        --cmd "scite:small=scite $DATEIEN/gross.html" \
        --cmd "ours:oneline=$KOPIE/programm/drelkam32 $DATEIEN/gross.c" \
        --cmd "scite:oneline=scite $DATEIEN/gross.c" \
        "ours=$KOPIE/programm/drelkam32 {FILES}" "scite=scite {FILES}" >"$KOPIE/laden.log" 2>&1 ||
        { cat "$KOPIE/laden.log" >&2; exit 1; }
    grep '^# editor\|^# editor benchmark' "$KOPIE/laden.log" || true
    echo "# load average after: $(cat /proc/loadavg)"
    python3 - "$OUT/results.tsv" <<'PY'
import csv
import statistics
import sys

NAMEN = {"big": "20 MB page (big.html)", "small": "80 MB page", "oneline": "20 MB of C"}
rows = list(csv.DictReader(open(sys.argv[1], newline=""), delimiter="\t"))


def med(ed, wl, key):
    xs = [float(r[key]) for r in rows if r["editor"] == ed and r["workload"] == wl and r["status"] == "ok"
          and float(r[key]) >= 0]
    return (statistics.median(xs), min(xs), max(xs), len(xs)) if xs else None


print("\n%-24s %22s %22s %8s %16s %16s %8s" % ("file", "ours ready ms (min-max)", "SciTE ready ms", "ours/SciTE",
                                                 "ours peak MB", "SciTE peak MB", "ours/SciTE"))
for wl in ("big", "small", "oneline"):
    o, s = med("ours", wl, "stable_ms"), med("scite", wl, "stable_ms")
    om, sm = med("ours", wl, "peak_kb"), med("scite", wl, "peak_kb")
    if not (o and s and om and sm):
        print("%-24s (no result)" % NAMEN[wl])
        continue
    print("%-24s %10.0f (%.0f-%.0f) %10.0f (%.0f-%.0f) %8.2f %16.0f %16.0f %8.2f" % (
        NAMEN[wl], o[0], o[1], o[2], s[0], s[1], s[2], o[0] / s[0], om[0] / 1024, sm[0] / 1024, om[0] / sm[0]))
print("ready: launch until the screen is still for 1.5 s; peak: largest RSS of the process tree (50 ms"
      " samples); medians of the interleaved runs")
PY
fi

if [[ $WAS == tippen || $WAS == alle ]]; then
    echo "# load average before: $(cat /proc/loadavg)"
    OUT=$KOPIE/tippen
    KLICK='xdotool mousemove --window "$WID" 600 350 click 1'
    "$BENCH_DIR/typing.sh" -n "${RUNS:-3}" -p end -k "$TASTEN" -f "$DATEIEN/big.html" -o "$OUT" \
        --prep "zu=$KLICK" --prep "offen=$KLICK; sleep 0.3; xdotool key alt+w" \
        "zu=$KOPIE/programm/drelkam32 {FILE}:Korvane HTML Editor 1" \
        "offen=$KOPIE/programm/drelkam32 {FILE}:Korvane HTML Editor 1" >"$KOPIE/tippen.log" 2>&1 ||
        { cat "$KOPIE/tippen.log" >&2; exit 1; }
    grep '^run ' "$KOPIE/tippen.log" || true
    echo "# load average after: $(cat /proc/loadavg)"
    python3 - "$OUT/results.tsv" <<'PY'
import csv
import statistics
import sys

rows = [r for r in csv.DictReader(open(sys.argv[1], newline=""), delimiter="\t") if r["status"] == "ok"]


def med(ed, key):
    xs = [float(r[key]) for r in rows if r["editor"] == ed and float(r[key]) >= 0]
    return statistics.median(xs) if xs else float("nan")


print("\n%-22s %10s %10s %14s %6s" % ("code browser", "median ms", "p99 ms", "cpu ms a key", "runs"))
for ed, name in (("zu", "closed"), ("offen", "open")):
    keys = [float(r["key_n"]) for r in rows if r["editor"] == ed]
    cpu = statistics.median(float(r["step_cpu_ms"]) / max(1.0, float(r["key_n"])) for r in rows if r["editor"] == ed) \
        if keys else float("nan")
    print("%-22s %10.1f %10.1f %14.1f %6d" % (name, med(ed, "key_median_ms"), med(ed, "key_p99_ms"), cpu, len(keys)))
print("open/closed: median %.2f, p99 %.2f (typing at the end of big.html, one key at a time, key to the"
      " first screen change)" % (med("offen", "key_median_ms") / med("zu", "key_median_ms"),
                                 med("offen", "key_p99_ms") / med("zu", "key_p99_ms")))
PY
fi
