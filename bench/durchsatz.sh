#!/usr/bin/env bash
# Batch throughput of grosskreis-cli: a million random position pairs through
# "grosskreis-cli -", best of three runs, in lines per second.
# Usage: bash bench/durchsatz.sh [ZEILEN]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}"
BUILD="$BUILD_WURZEL/bench"
baue -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
zeilen=${1:-1000000}

eingabe=$(mktemp)
ausgabe=$(mktemp)
trap 'rm -f "$eingabe" "$ausgabe"' EXIT
# Whole degrees, minutes and seconds anywhere on the globe, the same every run.
awk -v n="$zeilen" 'BEGIN {
    srand(1)
    for (i = 0; i < n; i++) {
        printf "%d %d %d %d %d %d %d %d %d %d %d %d\n",
            int(rand() * 179) - 89, int(rand() * 60), int(rand() * 60),
            int(rand() * 179) - 89, int(rand() * 60), int(rand() * 60),
            int(rand() * 359) - 179, int(rand() * 60), int(rand() * 60),
            int(rand() * 359) - 179, int(rand() * 60), int(rand() * 60)
    }
}' >"$eingabe"

beste=""
for runde in 1 2 3; do
    anfang=$(date +%s.%N)
    LC_ALL=C "$BUILD/cli/grosskreis-cli" - <"$eingabe" >"$ausgabe" || true
    ende=$(date +%s.%N)
    dauer=$(awk -v a="$anfang" -v e="$ende" 'BEGIN { print e - a }')
    if [ -z "$beste" ] || awk -v d="$dauer" -v b="$beste" 'BEGIN { exit !(d < b) }'; then beste=$dauer; fi
done
antworten=$(wc -l <"$ausgabe")
fehler=$(grep -c '^Fehler' "$ausgabe" || true)
[ "$antworten" -eq "$zeilen" ] || { echo "Fehler: $antworten Antworten auf $zeilen Zeilen" >&2; exit 1; }
awk -v n="$zeilen" -v d="$beste" -v f="$fehler" \
    'BEGIN { printf "grosskreis-cli -: %d Zeilen in %.3f s = %.0f Zeilen/s (%d davon Fehlerzeilen)\n", n, d, n / d, f }'
