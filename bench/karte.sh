#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The map window's costs, in one run under Xvfb with a session bus:
#   - Ctrl+K to the map's first painted picture, the first time in a run
#     (land data read, window built) and again after Escape, beside the
#     calculator window's own first picture in the same process (median of
#     RUNDEN runs of bench/karte_oeffnen), in wall time and in the CPU time of
#     the window system thread, which the other load on a shared machine
#     leaves as it is;
#   - one full redraw at 1000 x 700 (Google Benchmark, bench/bench_karte).
# With VORHER, the path of another build's karte_oeffnen, that one runs in
# the same turns too, for the ratios before and after.
# Usage: bash bench/karte.sh [RUNDEN] [VORHER]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}" libbenchmark-dev xvfb xauth dbus
BUILD="$BUILD_WURZEL/bench"
baue -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
runden=${1:-15}
vorher=${2:-}

if [ -z "${GROSSKREIS_IN_XVFB:-}" ]; then
    GROSSKREIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" \
        dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
jetzt=$(mktemp)
alt=$(mktemp)
trap 'rm -f "$jetzt" "$alt"' EXIT
"$BUILD/bench/karte_oeffnen" >/dev/null 2>&1 # warm the caches once
[ -z "$vorher" ] || "$vorher" >/dev/null 2>&1
for ((i = 0; i < runden; i++)); do
    "$BUILD/bench/karte_oeffnen" 2>/dev/null >>"$jetzt"
    [ -z "$vorher" ] || "$vorher" 2>/dev/null >>"$alt"
done
wert() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | median; }
# The median of the runs' own ratios of the map to the calculator.
verhaeltnis() {
    sed -n "s/.*rechner$1=\([0-9.]*\).* karte$1=\([0-9.]*\).*/\1 \2/p" "$2" |
        awk '$1 > 0 { print $2 / $1 }' | median
}
bericht() {
    local r k w
    r=$(wert rechner_ms "$1"); k=$(wert karte_ms "$1"); w=$(wert wieder_ms "$1")
    printf '  Rechnerfenster, vom Erzeugen an   %7.1f ms\n' "$r"
    printf '  Karte, Strg+K (erstes Mal)        %7.1f ms  = %.2fx des Rechners (Median der Läufe: %.2fx)\n' \
        "$k" "$(awk -v a="$k" -v b="$r" 'BEGIN { print a / b }')" "$(verhaeltnis _ms "$1")"
    printf '  Karte, Strg+K nach Escape         %7.1f ms\n' "$w"
    if grep -q karte_cpu_ms "$1"; then
        r=$(wert rechner_cpu_ms "$1"); k=$(wert karte_cpu_ms "$1")
        printf '  CPU-Zeit des Fenster-Threads: Rechner %.1f ms, Karte %.1f ms = %.2fx (Median der Läufe: %.2fx)\n' \
            "$r" "$k" "$(awk -v a="$k" -v b="$r" 'BEGIN { print a / b }')" "$(verhaeltnis _cpu_ms "$1")"
    fi
}

echo "Erstes Bild im selben Prozess (Median aus $runden Läufen):"
bericht "$jetzt"
if [ -n "$vorher" ]; then
    echo "Dasselbe mit $vorher, in denselben Runden:"
    bericht "$alt"
fi
echo
"$BUILD/bench/bench_karte" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
