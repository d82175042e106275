#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch throughput of grosskreis-cli writing GPX with waypoints at every
# 10th meridian, beside the plain text format and json with the same
# waypoints, on the same random position pairs as bench/durchsatz.sh. Times
# are CPU times (user + sys) of the process, the answers go to /dev/null;
# five rounds, the best of each counts. The GPX of the first thousand lines
# is checked against the schema and read back with gpsbabel.
# Usage: bash bench/gpx.sh [ZEILEN]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
source "$(dirname "${BASH_SOURCE[0]}")/zufallspaare.sh"
installiere "${PAKETE_BAU[@]}" libxml2-utils gpsbabel
BUILD="$BUILD_WURZEL/bench"
baue -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
zeilen=${1:-100000}
cli="$BUILD/cli/grosskreis-cli"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
zufallspaare "$zeilen" >"$arbeit/zwoelf.txt"

declare -A zeit
miss() {
    local name=$1
    shift
    local TIMEFORMAT='%U %S' gemessen
    gemessen=$({ time "$@" <"$arbeit/zwoelf.txt" >/dev/null 2>&1 || true; } 2>&1)
    gemessen=$(awk '{ printf "%.3f", $1 + $2 }' <<<"$gemessen")
    if [ -z "${zeit[$name]:-}" ] || awk -v d="$gemessen" -v b="${zeit[$name]}" 'BEGIN { exit !(d < b) }'; then
        zeit[$name]=$gemessen
    fi
}
namen=(text "gpx --wegpunkte 10°" "json --wegpunkte 10°")
for ((runde = 1; runde <= 5; runde++)); do
    miss text env LC_ALL=C "$cli" -
    miss "gpx --wegpunkte 10°" env LC_ALL=C "$cli" --format gpx --wegpunkte 10° -
    miss "json --wegpunkte 10°" env LC_ALL=C "$cli" --format json --wegpunkte 10° -
done

groesse() { env LC_ALL=C "$cli" "$@" - <"$arbeit/zwoelf.txt" | wc -c; }
echo "$zeilen Zeilen, beste von fünf Runden (CPU-Zeit):"
printf '  %-22s %8s %12s %10s\n' Format Sekunden Zeilen/s MB
for name in "${namen[@]}"; do
    case $name in
    text) argumente=() ;;
    gpx*) argumente=(--format gpx --wegpunkte 10°) ;;
    json*) argumente=(--format json --wegpunkte 10°) ;;
    esac
    awk -v n="$name" -v t="${zeit[$name]}" -v z="$zeilen" -v b="$(groesse "${argumente[@]}")" \
        'BEGIN { printf "  %-22s %8.2f %12.0f %10.1f\n", n, t, z / t, b / 1e6 }'
done

# The file is sound: schema and gpsbabel, on the first thousand lines.
head -1000 "$arbeit/zwoelf.txt" | env LC_ALL=C "$cli" --format gpx --wegpunkte 10° - >"$arbeit/probe.gpx" 2>/dev/null || true
xmllint --noout --schema "$PROJEKT/tests/gpx-1.1.xsd" "$arbeit/probe.gpx"
punkte=$(gpsbabel -i gpx -f "$arbeit/probe.gpx" -x transform,wpt=rte -o unicsv -F - | tail -n +2 | wc -l)
echo "gpsbabel liest aus den ersten 1000 Zeilen $punkte Routenpunkte."
