#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# grosskreis-cli against another build of it (say, of main before a change),
# in alternating rounds on the same machine: the start-up of one
# calculation (--von FRA --nach JFK and twelve values; 200 runs a round,
# CPU time of all), the text and csv batch on ZEILEN lines of twelve values
# (-j 1, CPU time), and --karte with 10 000 routes (CPU and elapsed time).
# Prints the medians of the rounds and the ratios now/before.
# Usage: bash bench/kommandozeile.sh JETZT VORHER [RUNDEN] [ZEILEN]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/zufallspaare.sh"
jetzt=$1
vorher=$2
runden=${3:-5}
zeilen=${4:-200000}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
zufallspaare "$zeilen" >"$arbeit/zwoelf.txt"
zufallspaare 10000 >"$arbeit/karte.txt"

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
# cpu BEFEHL...: the CPU seconds (user + sys) of the command and its children.
cpu() { /usr/bin/time -f "%U %S" -o "$arbeit/zeit" "$@" >/dev/null 2>&1 || true; awk '{ print $1 + $2 }' "$arbeit/zeit"; }
start() {
    local cli=$1
    for ((i = 0; i < 100; i++)); do
        "$cli" --von FRA --nach JFK
        "$cli" 50 0 0 52 0 0 8 0 0 13 0 0
    done
}
export -f start
declare -A werte
for ((r = 0; r < runden; r++)); do
    for name in jetzt vorher; do
        cli=${!name}
        werte[start_$name]+="$(cpu bash -c "start $cli") "
        werte[text_$name]+="$(cpu "$cli" -j 1 - <"$arbeit/zwoelf.txt") "
        werte[csv_$name]+="$(cpu "$cli" -j 1 --format csv - <"$arbeit/zwoelf.txt") "
    done
done
for messung in start text csv; do
    j=$(tr ' ' '\n' <<<"${werte[${messung}_jetzt]}" | grep . | median)
    v=$(tr ' ' '\n' <<<"${werte[${messung}_vorher]}" | grep . | median)
    awk -v m="$messung" -v j="$j" -v v="$v" 'BEGIN { printf "%-6s jetzt %6.3f s  vorher %6.3f s  jetzt/vorher %.3f\n", m, j, v, j / v }'
done
/usr/bin/time -f "karte  10 000 Routen: %U s + %S s CPU, %e s Wand, %M KiB" \
    "$jetzt" --karte "$arbeit/karte.png" - <"$arbeit/karte.txt" >/dev/null
