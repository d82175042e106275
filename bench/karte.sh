#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The map window's costs, in one run under Xvfb with a session bus:
#   - Ctrl+K to the map's first painted picture, the first time in a run
#     (land data read, window built) and again after Escape, beside the
#     calculator window's own first picture in the same process (median of
#     RUNDEN runs of bench/karte_oeffnen);
#   - one full redraw at 1000 x 700 (Google Benchmark, bench/bench_karte).
# Usage: bash bench/karte.sh [RUNDEN]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}" libbenchmark-dev xvfb xauth dbus
BUILD="$BUILD_WURZEL/bench"
baue -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
runden=${1:-15}

if [ -z "${GROSSKREIS_IN_XVFB:-}" ]; then
    GROSSKREIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" \
        dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
messungen=$(mktemp)
trap 'rm -f "$messungen"' EXIT
"$BUILD/bench/karte_oeffnen" >/dev/null 2>&1 # warm the caches once
for ((i = 0; i < runden; i++)); do
    "$BUILD/bench/karte_oeffnen" 2>/dev/null >>"$messungen"
done
wert() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$messungen" | median; }
r=$(wert rechner_ms); k=$(wert karte_ms); w=$(wert wieder_ms)

echo "Erstes Bild im selben Prozess (Median aus $runden Läufen):"
printf '  Rechnerfenster, vom Erzeugen an   %7.1f ms\n' "$r"
printf '  Karte, Strg+K (erstes Mal)        %7.1f ms  = %.2fx des Rechners\n' "$k" "$(awk -v a="$k" -v b="$r" 'BEGIN { print a / b }')"
printf '  Karte, Strg+K nach Escape         %7.1f ms\n' "$w"
echo
"$BUILD/bench/bench_karte" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
