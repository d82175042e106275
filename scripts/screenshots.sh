#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the real program under Xvfb:
#   docs/rechner.png (a calculation), docs/info.png (the info dialog),
#   docs/karte.png (the map window after the same calculation) and
#   docs/suche.png (the search window with "Köln" typed).
# Needs xvfb, xauth, xdotool and imagemagick; builds the program first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
installiere "${PAKETE_BAU[@]}" xvfb xauth xdotool imagemagick
deutsches_gebietsschema
BUILD="$BUILD_WURZEL/app"
baue -DGROSSKREIS_TESTS=OFF -DGROSSKREIS_BENCH=OFF

if [ -z "${GROSSKREIS_IN_XVFB:-}" ]; then
    GROSSKREIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1200x24 -dpi 96" bash "${BASH_SOURCE[0]}"
fi

export LANG=de_DE.UTF-8
LC_ALL=de_DE.UTF-8 "$BUILD/ui/grosskreis" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# A window by its title, and its place on the screen (X, Y, WIDTH, HEIGHT);
# without a window manager xdotool reports the window itself.
fenster() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
lage() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
foto() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$PROJEKT/docs/$1"; }

rechner=$(fenster 'Koordinatenrechner')
sleep 1
lage "$rechner"
RX=$X RY=$Y
# Destination: Berlin, 52 31 0 N, 13 24 0 E.
klick() { xdotool mousemove $((RX + $1)) $((RY + $2)) click 1; }
tippe() { klick "$1" "$2"; xdotool key ctrl+a type -- "$3"; }
tippe 55 42 52
tippe 97 42 31
tippe 139 42 0
tippe 250 42 13
tippe 290 42 24
tippe 334 42 0
klick 60 124
xdotool mousemove 1900 1180
sleep 0.5
lage "$rechner"
foto rechner.png

# The info dialog, centred, with the pointer off to its lower left.
klick 214 124
info=$(fenster '^Info$')
sleep 0.5
lage "$info"
xdotool mousemove $((X - 94)) $((Y + 417))
sleep 0.5
foto info.png
xdotool key Escape
sleep 0.5

# Ctrl+K in the calculator, after a click on its background makes it the
# active window again: the map window beside it.
klick 20 80
xdotool key ctrl+k
karte=$(timeout 20 xdotool search --sync --onlyvisible --name 'Karte und Details' | head -1)
[ -n "$karte" ] || { echo "Fehler: Das Kartenfenster erschien nicht." >&2; exit 1; }
xdotool mousemove 1900 1180
sleep 1
lage "$karte"
foto karte.png

# Ctrl+F in the calculator: the search window below it, "Köln" typed once
# the places are ready.
klick 20 80
xdotool key ctrl+f
suche=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ort suchen$' | head -1)
[ -n "$suche" ] || { echo "Fehler: Das Suchfenster erschien nicht." >&2; exit 1; }
sleep 2
xdotool type --delay 100 'Köln'
xdotool mousemove 1900 1180
sleep 0.5
lage "$suche"
foto suche.png
echo "docs/rechner.png, docs/info.png, docs/karte.png und docs/suche.png geschrieben."
