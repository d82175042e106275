#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch of the direct problem, grosskreis-cli --direkt: lines
# "POSITION;KURS;ENTFERNUNG" in, destinations out, against the 300 000 lines
# per second a batch must reach. Starts all over the sphere (uniform by
# area, fixed seed), courses 0-360, distances 0-20 000 km in km, sm and mi.
# Measures the CPU time (user + sys) of one thread (-j 1) in text, csv and
# json, and json with --loxodrome and with --loxodrome --wgs84, best of five
# rounds, the answers to /dev/null; prints lines per second and whether the
# target holds for text, csv and json (exit 1 where not).
# Before that it checks what the batch writes: every destination of the
# first 2000 lines against GeodSolve -e 6378000 0 (the calculator's sphere)
# and GeodSolve (WGS84), the rhumb lines against RhumbSolve (both), within
# what six decimals of a degree leave (0.11 m), so the timed lines are the
# right ones.
# Usage: bash bench/kursziele.sh [ZEILEN]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}" geographiclib-tools
BUILD="$BUILD_WURZEL/bench"
cmake -S "$PROJEKT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target grosskreis-cli >/dev/null
cli="$BUILD/cli/grosskreis-cli"
zeilen=${1:-1000000}

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
awk -v n="$zeilen" 'BEGIN {
    srand(25); pi = atan2(0, -1)
    split("km sm mi", einheit, " ")
    for (i = 0; i < n; i++) {
        z = 2 * rand() - 1; b = atan2(z, sqrt(1 - z * z)) * 180 / pi
        printf "%.6f %.6f;%.2f;%.3f%s\n", b, 360 * rand() - 180, 360 * rand(), 20000 * rand(), einheit[i % 3 + 1]
    }
}' >"$arbeit/kurse.txt"

# What GeodSolve says for the first 2000 lines: lat1 lon1 azi1 s12 (m).
head -n 2000 "$arbeit/kurse.txt" | awk -F';' '{
    km = $3 + 0; e = substr($3, length($3) - 1)
    if (e == "sm") km *= 1.852; else if (e == "mi") km *= 1.609344
    printf "%s %s %.6f\n", $1, $2, km * 1000 }' >"$arbeit/geod.txt"
# vergleiche NAME "BREITE LÄNGE [AM_POL]" OPTIONEN: the batch's destinations
# (those csv columns) against $arbeit/erwartet.txt, line by line; a rhumb
# line that stopped at a pole (AM_POL true) is left out and counted apart,
# since RhumbSolve runs on past the pole.
vergleiche() {
    local name=$1 felder=$2
    shift 2
    head -n 2000 "$arbeit/kurse.txt" | LC_ALL=C "$cli" --format csv "$@" --direkt - |
        awk -F, -v f="$felder" 'NR > 1 { split(f, i, " "); print $i[1], $i[2], (i[3] ? $i[3] : "false") }' \
            >"$arbeit/cli.txt"
    paste -d' ' "$arbeit/cli.txt" "$arbeit/erwartet.txt" | awk -v name="$name" '
        function rad(x) { return x * atan2(0, -1) / 180 }
        $3 == "true" { pol++; next }
        { $3 = $4; $4 = $5
          x1 = cos(rad($1)) * cos(rad($2)); y1 = cos(rad($1)) * sin(rad($2)); z1 = sin(rad($1))
          x2 = cos(rad($3)) * cos(rad($4)); y2 = cos(rad($3)) * sin(rad($4)); z2 = sin(rad($3))
          cx = y1 * z2 - z1 * y2; cy = z1 * x2 - x1 * z2; cz = x1 * y2 - y1 * x2
          m = atan2(sqrt(cx * cx + cy * cy + cz * cz), x1 * x2 + y1 * y2 + z1 * z2) * 6378000
          if (m > max) max = m; n++ }
        END { printf "  %-32s %d Ziele, größte Abweichung %.3f m%s\n", name, n, max,
                     pol ? sprintf(" (%d am Pol gestoppt)", pol) : ""
              exit !(n + pol == 2000 && max <= 0.11) }'
}
echo "Ziele gegen GeodSolve (die ersten 2000 Zeilen):"
GeodSolve -e 6378000 0 -p 9 <"$arbeit/geod.txt" | awk '{ print $1, $2 }' >"$arbeit/erwartet.txt"
vergleiche "Kugel (GeodSolve -e 6378000 0)" "6 7"
GeodSolve -p 9 <"$arbeit/geod.txt" | awk '{ print $1, $2 }' >"$arbeit/erwartet.txt"
vergleiche "WGS84 (GeodSolve)" "9 10" --wgs84
RhumbSolve -e 6378000 0 -p 9 <"$arbeit/geod.txt" | awk '{ print $1, $2 }' >"$arbeit/erwartet.txt"
vergleiche "Loxodrome (RhumbSolve -e 6378000 0)" "9 10 13" --loxodrome
RhumbSolve -p 9 <"$arbeit/geod.txt" | awk '{ print $1, $2 }' >"$arbeit/erwartet.txt"
vergleiche "WGS84-Loxodrome (RhumbSolve)" "17 18 21" --loxodrome --wgs84

declare -A beste
messe() {
    local name=$1 gemessen
    shift
    local TIMEFORMAT='%U %S'
    gemessen=$({ time LC_ALL=C "$cli" -j 1 "$@" --direkt - <"$arbeit/kurse.txt" >/dev/null 2>&1 || true; } 2>&1)
    local cpu
    cpu=$(echo "$gemessen" | awk '{ printf "%.3f", $1 + $2 }')
    if [ -z "${beste[$name]:-}" ] || awk -v a="$cpu" -v b="${beste[$name]}" 'BEGIN { exit !(a < b) }'; then
        beste[$name]=$cpu
    fi
}
namen=(text csv json "json --loxodrome" "json --loxodrome --wgs84")
for _ in 1 2 3 4 5; do
    messe text --format text
    messe csv --format csv
    messe json --format json
    messe "json --loxodrome" --format json --loxodrome
    messe "json --loxodrome --wgs84" --format json --loxodrome --wgs84
done
echo "$zeilen Zeilen, -j 1, beste von fünf Runden (CPU-Zeit):"
gut=0
for name in "${namen[@]}"; do
    awk -v n="$zeilen" -v t="${beste[$name]}" -v name="$name" -v ziel="$([[ $name == *--* ]] && echo 0 || echo 1)" '
        BEGIN { z = n / t; printf "  %-28s %7.3f s  %9.0f Zeilen/s%s\n", name, t, z,
                ziel ? (z >= 300000 ? "  (Ziel 300 000: gehalten)" : "  (Ziel 300 000: VERFEHLT)") : ""
                exit ziel && z < 300000 }' || gut=1
done
exit $gut
