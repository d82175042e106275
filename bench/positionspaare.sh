#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Positions through grosskreis-cli --paare: ZEILEN lines "START;ZIEL" of
# random positions (the same every run) in each notation the reader knows,
# CPU time (user + sys) of the best of RUNDEN rounds, pairs per second on one
# core; beside it GeographicLib's "GeodSolve -i" on the same pairs in decimal
# degrees (on the calculator's sphere of 6378 km), and, where given, an
# earlier grosskreis-cli on the same files. Checks that grosskreis-cli and
# GeodSolve agree on every distance of the decimal pairs to the hundredth of
# a kilometre, and the target: decimal degrees at least 300 000 pairs/s.
# Usage: bash bench/positionspaare.sh [ZEILEN] [RUNDEN] [FRUEHERES_CLI]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}" geographiclib-tools
BUILD="$BUILD_WURZEL/bench"
# Only the command line is needed here.
cmake -S "$PROJEKT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target grosskreis-cli --parallel "$(nproc)" >/dev/null
zeilen=${1:-300000}
runden=${2:-3}
frueher=${3:-}
cli="$BUILD/cli/grosskreis-cli"
export LC_ALL=C

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# One file per notation, line for line the same positions where the
# notation can hold them (seconds to a tenth; whole seconds where the
# notation has none).
awk -v n="$zeilen" -v ziel="$arbeit" 'BEGIN {
    srand(5)
    split("dezimal komma zeichen gps leerzeichen exponent flieger geo", arten, " ")
    for (i = 0; i < n; i++) {
        for (k = 0; k < 4; k++) {
            breite = k % 2 == 0
            d[k] = int(rand() * (breite ? 90 : 180)); m[k] = int(rand() * 60); s[k] = int(rand() * 60)
            z[k] = int(rand() * 10); neg[k] = rand() < 0.5
            w[k] = (neg[k] ? -1 : 1) * (d[k] + m[k] / 60 + (s[k] + z[k] / 10) / 3600)
            h[k] = breite ? (neg[k] ? "S" : "N") : (neg[k] ? "W" : "E")
        }
        printf "%.6f %.6f;%.6f %.6f\n", w[0], w[1], w[2], w[3] >(ziel "/dezimal.txt")
        zeile = sprintf("%.6f %.6f;%.6f %.6f", w[0], w[1], w[2], w[3]); gsub(/\./, ",", zeile)
        print zeile >(ziel "/komma.txt")
        printf "%d°%02d'\''%02d.%d\"%s %d°%02d'\''%02d.%d\"%s;%d°%02d'\''%02d.%d\"%s %d°%02d'\''%02d.%d\"%s\n",
            d[0], m[0], s[0], z[0], h[0], d[1], m[1], s[1], z[1], h[1],
            d[2], m[2], s[2], z[2], h[2], d[3], m[3], s[3], z[3], h[3] >(ziel "/zeichen.txt")
        printf "%s %02d° %06.3f'\'' %s %03d° %06.3f'\'';%s %02d° %06.3f'\'' %s %03d° %06.3f'\''\n",
            h[0], d[0], m[0] + (s[0] + z[0] / 10) / 60, h[1], d[1], m[1] + (s[1] + z[1] / 10) / 60,
            h[2], d[2], m[2] + (s[2] + z[2] / 10) / 60, h[3], d[3], m[3] + (s[3] + z[3] / 10) / 60 >(ziel "/gps.txt")
        printf "%s %d %d %d %s %d %d %d;%s %d %d %d %s %d %d %d\n", h[0], d[0], m[0], s[0], h[1], d[1], m[1], s[1],
            h[2], d[2], m[2], s[2], h[3], d[3], m[3], s[3] >(ziel "/leerzeichen.txt")
        printf "%e %e;%e %e\n", w[0], w[1], w[2], w[3] >(ziel "/exponent.txt")
        printf "%02d%02d%02d%s%03d%02d%02d%s;%02d%02d%02d%s%03d%02d%02d%s\n", d[0], m[0], s[0], h[0], d[1], m[1], s[1],
            h[1], d[2], m[2], s[2], h[2], d[3], m[3], s[3], h[3] >(ziel "/flieger.txt")
        printf "geo:%.6f,%.6f;geo:%.6f,%.6f\n", w[0], w[1], w[2], w[3] >(ziel "/geo.txt")
    }
}'
tr ';' ' ' <"$arbeit/dezimal.txt" >"$arbeit/geodsolve.txt"

# sekunden EINGABE BEFEHL...: CPU seconds of the best of the rounds.
sekunden() {
    local ein=$1 beste='' zeit r
    shift
    for ((r = 0; r < runden; r++)); do
        zeit=$( { TIMEFORMAT='%U %S'; time "$@" <"$ein" >/dev/null 2>&1 || true; } 2>&1 | awk '{ print $1 + $2 }')
        beste=$(awk -v a="$zeit" -v b="${beste:-$zeit}" 'BEGIN { print (a < b) ? a : b }')
    done
    echo "$beste"
}
liest() { # CLI DATEI: whether CLI reads the notation at all (its first line)
    head -1 "$2" | "$1" --paare 2>/dev/null | grep -qv '^Fehler'
}
geodsolve=(GeodSolve -i -e 6378000 0)

# Agreement on the decimal pairs: grosskreis-cli rounds to the hundredth,
# GeodSolve does not; its pi is 1.3e-10 too large, up to 5.2 mm in a distance.
"$cli" --paare <"$arbeit/dezimal.txt" >"$arbeit/wir.txt" || true
"${geodsolve[@]}" <"$arbeit/geodsolve.txt" >"$arbeit/gs.txt"
paste "$arbeit/wir.txt" "$arbeit/gs.txt" | awk '
    function abstand(a, b) { return a > b ? a - b : b - a }
    { split($0, f, "\t| +"); if (abstand(f[2], f[5] / 1000) > 0.005 + 0.0000052 + 0.000001) anders++ }
    END { printf "Entfernungen der Dezimalpaare neben GeodSolve: %d Paare, %d Abweichungen\n", NR, anders
          exit anders > 0 }'

echo
echo "$zeilen Paare je Schreibweise, grosskreis-cli --paare, CPU-Zeit der besten von $runden Runden:"
printf '  %-12s %-34s %13s' Schreibweise Beispiel "Paare/s"
[ -n "$frueher" ] && printf ' %13s %7s' "früher" Faktor
echo
for art in dezimal komma zeichen gps leerzeichen exponent flieger geo; do
    datei="$arbeit/$art.txt"
    neu=$(sekunden "$datei" "$cli" --paare)
    beispiel=$(head -1 "$datei" | cut -d';' -f1)
    printf '  %-12s %-34s %13.0f' "$art" "$beispiel" "$(awk -v s="$neu" -v n="$zeilen" 'BEGIN { print n / s }')"
    if [ -n "$frueher" ]; then
        if liest "$frueher" "$datei"; then
            alt=$(sekunden "$datei" "$frueher" --paare)
            awk -v a="$alt" -v s="$neu" -v n="$zeilen" 'BEGIN { printf " %13.0f %6.1f×", n / a, a / s }'
        else
            printf ' %13s' "–"
        fi
    fi
    echo
    if [ "$art" = dezimal ]; then
        dezimal=$(awk -v s="$neu" -v n="$zeilen" 'BEGIN { print n / s }')
    fi
done
gs=$(sekunden "$arbeit/geodsolve.txt" "${geodsolve[@]}")
printf '  %-12s %-34s %13.0f\n' "GeodSolve -i" "$(head -1 "$arbeit/geodsolve.txt")" \
    "$(awk -v s="$gs" -v n="$zeilen" 'BEGIN { print n / s }')"
echo
awk -v d="$dezimal" 'BEGIN { gehalten = d >= 300000
    printf "Ziel: Dezimalgrad mindestens 300000 Paare/s: %s\n", gehalten ? "gehalten" : "VERFEHLT"; exit !gehalten }'
