#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The position reader of two builds side by side (bench/positionstexte.cpp):
# the same large sample of texts read by both, compared byte for byte (every
# position bit for bit, every message word for word), and the reader's own
# speed in each, texts per second of CPU time by notation.
#
#   bash bench/positionstexte.sh ALTER_BAU NEUER_BAU [ANZAHL]
#
# ALTER_BAU and NEUER_BAU are build folders (e.g. one of the commit before,
# git archive into a folder and built there, and build/dev); the driver is
# compiled against each one's libraries of the reader, with this tree's
# headers (the reader's interface is the same). ANZAHL (default 1000000) is
# the size of the sample. Where a change means to read some texts
# differently, the differences are listed: the first 20 lines, and how many.
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "Aufruf: bash bench/positionstexte.sh ALTER_BAU NEUER_BAU [ANZAHL]" >&2
    exit 2
fi
projekt="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
anzahl=${3:-1000000}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# treiber BAU ZIEL: the driver against the reader of BAU.
treiber() {
    local bau=$1
    g++ -std=c++20 -O2 -I "$projekt/core" -I "$projekt/gemeinsam/positionen/schnittstelle" \
        "$projekt/bench/positionstexte.cpp" "$bau/gemeinsam/positionen/libgrosskreis_positionen.a" \
        "$bau/gemeinsam/text/libgrosskreis_text.a" "$bau/core/libgrosskreis_core.a" -lGeographicLib -o "$2"
}
treiber "$(realpath "$1")" "$arbeit/alt"
treiber "$(realpath "$2")" "$arbeit/neu"

"$arbeit/alt" stichprobe "$anzahl" >"$arbeit/alt.txt"
"$arbeit/neu" stichprobe "$anzahl" >"$arbeit/neu.txt"
gelesen=$(grep -c $'\tP' "$arbeit/neu.txt" || true)
echo "$anzahl Texte, davon $gelesen als Position(en) gelesen (neu):"
if cmp -s "$arbeit/alt.txt" "$arbeit/neu.txt"; then
    echo "  alle Antworten gleich, Byte für Byte"
    gleich=ja
else
    paste "$arbeit/alt.txt" "$arbeit/neu.txt" | awk -F'\t' '$2 != $5 || $3 != $6' >"$arbeit/anders.txt"
    anders=$(wc -l <"$arbeit/anders.txt")
    echo "  $anders Texte anders gelesen; die ersten 20 (Text, alt, alt genau eine, Text, neu, neu genau eine):"
    head -20 "$arbeit/anders.txt" | cut -c1-400
    gleich=nein
fi
echo
echo "Lesegeschwindigkeit, lesePosition() allein:"
echo " alt:"
"$arbeit/alt" zeit 200000
echo " neu:"
"$arbeit/neu" zeit 200000
[ "$gleich" = ja ]
