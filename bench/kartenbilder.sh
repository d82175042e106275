#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether a change of the map's drawing changed the map window's picture:
# the kartenbilder program of two builds (say, main's and this one's) draws
# the same sample of routes (across 180°, over a pole, antipodes, a short
# one, with and without names, at two sizes), and the PNG files are
# compared byte for byte.
# Usage: bash bench/kartenbilder.sh VORHER/bench/kartenbilder JETZT/bench/kartenbilder
set -euo pipefail
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir "$arbeit/vorher" "$arbeit/jetzt"
QT_QPA_PLATFORM=offscreen "$1" "$arbeit/vorher" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$2" "$arbeit/jetzt" 2>/dev/null
anders=0
for bild in "$arbeit"/vorher/*.png; do
    name=$(basename "$bild")
    if cmp -s "$bild" "$arbeit/jetzt/$name"; then
        echo "gleich  $name"
    else
        echo "ANDERS  $name"
        anders=1
    fi
done
exit "$anders"
