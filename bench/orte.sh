#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The place finder's speed, under de_DE.UTF-8 (bench/orte_messung.cpp):
#   - building the index once, on its own;
#   - typing 200 real place names character by character: the search for
#     every prefix, in the finder alone and in the search window (offscreen),
#     median, 99th percentile and slowest, in each of RUNDEN runs;
#   - libgeonames' own query, for comparison;
#   - grosskreis-cli --paare on 1 000 000 pairs of real names and codes, in
#     text, csv and json: CPU time (user + sys) of the best of three rounds,
#     and pairs per second on that one core.
# Usage: bash bench/orte.sh [RUNDEN]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}"
deutsches_gebietsschema
BUILD="$BUILD_WURZEL/bench"
baue -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
runden=${1:-5}
export LC_ALL=de_DE.UTF-8 LANGUAGE=
messung="$BUILD/bench/orte_messung"

echo "Tippen von 200 Ortsnamen, jede Vorsilbe einmal gesucht ($runden Läufe):"
for ((i = 0; i < runden; i++)); do
    echo "  Suche:   $("$messung" suche)"
    echo "  Fenster: $(QT_QPA_PLATFORM=offscreen "$messung" fenster 2>/dev/null)"
done
echo
echo "libgeonames' eigene Suche:"
"$messung" geonames | tail -1 | sed 's/^/  /'
echo

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
"$messung" paare 1000000 >"$arbeit/paare.txt"
echo "grosskreis-cli --paare, 1 000 000 Paare aus Namen und Codes (beste von 3 Runden):"
for format in text csv json; do
    beste=
    for ((r = 0; r < 3; r++)); do
        zeit=$( { TIMEFORMAT='%U %S'; time "$BUILD/cli/grosskreis-cli" --format "$format" --paare \
                  <"$arbeit/paare.txt" >/dev/null; } 2>&1 | awk '{ print $1 + $2 }')
        beste=$(awk -v a="$zeit" -v b="${beste:-$zeit}" 'BEGIN { print (a < b) ? a : b }')
    done
    awk -v f="$format" -v s="$beste" 'BEGIN { printf "  %-5s %6.2f s  %8.0f Paare/s\n", f, s, 1000000 / s }'
done
