#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the real program under Xvfb with the
# window manager openbox, as a user sees the windows (each picture shows the
# window without its frame):
#   docs/rechner.png (a calculation), docs/info.png (the info dialog),
#   docs/karte.png (the map window after the same calculation, Speyer -
#   Berlin at 1:50m with the borders), docs/wegpunkte.png (Sydney - London
#   with a waypoint at every 10th meridian and the rhumb line) and
#   docs/suche.png (the search window with "Köln" typed).
# Needs xvfb, xauth, openbox, xdotool, x11-utils and imagemagick; builds the
# program first.
# To look at the windows in other settings, take the pictures elsewhere:
#   GROSSKREIS_FOTOS=/tmp/fotos QT_SCALE_FACTOR=1.5 bash scripts/screenshots.sh
#   GROSSKREIS_FOTOS=/tmp/fotos QT_STYLE_OVERRIDE=Adwaita-Dark bash scripts/screenshots.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
installiere "${PAKETE_BAU[@]}" xvfb xauth openbox xdotool x11-utils imagemagick
deutsches_gebietsschema
BUILD="$BUILD_WURZEL/app"
baue -DGROSSKREIS_TESTS=OFF -DGROSSKREIS_BENCH=OFF

# The clicks below are in the calculator's logical pixels, the screen's in
# the device's: S10 is ten times the scale factor (15 for 1.5).
S10=$(awk -v f="${QT_SCALE_FACTOR:-1}" 'BEGIN {printf "%d", f * 10 + 0.5}')
px() { echo $(($1 * S10 / 10)); }
if [ -z "${GROSSKREIS_IN_XVFB:-}" ]; then
    GROSSKREIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 $(px 1920)x$(px 1200)x24 -dpi 96" \
        bash "${BASH_SOURCE[0]}"
fi
ZIEL=${GROSSKREIS_FOTOS:-$PROJEKT/docs}
mkdir -p "$ZIEL"

export LANG=de_DE.UTF-8
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
LC_ALL=de_DE.UTF-8 "$BUILD/ui/grosskreis" 2>/dev/null &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true' EXIT

# A window by its title, and its client area on the screen (X, Y, WIDTH,
# HEIGHT), without the frame the window manager draws around it. Read from
# xwininfo: xdotool getwindowgeometry counts a framed window's offset in
# its frame twice, and the clicks would land a title bar's height too low.
fenster() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
lage() {
    local info
    info=$(xwininfo -id "$1")
    [[ $info =~ Absolute\ upper-left\ X:\ +(-?[0-9]+).*Absolute\ upper-left\ Y:\ +(-?[0-9]+).*Width:\ +([0-9]+).*Height:\ +([0-9]+) ]]
    X=${BASH_REMATCH[1]} Y=${BASH_REMATCH[2]} WIDTH=${BASH_REMATCH[3]} HEIGHT=${BASH_REMATCH[4]}
}
foto() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$ZIEL/$1"; }
weg() { xdotool mousemove "$(px 1900)" "$(px 1180)"; }

rechner=$(fenster 'Koordinatenrechner')
sleep 1
# The calculator made the active window, and where its form starts.
aktiviere() {
    xdotool windowactivate --sync "$rechner" 2>/dev/null || true
    lage "$rechner"
    RX=$X RY=$Y
}
aktiviere
klick() { xdotool mousemove $((RX + $(px "$1"))) $((RY + $(px "$2"))) click 1; }
tippe() { klick "$1" "$2"; xdotool key ctrl+a type -- "$3"; }
# The selectors of a row ("von" at 18, "nach" at 42): latitude d m s, then
# longitude d m s.
zeile() {
    local y=$1
    shift
    local x
    aktiviere
    for x in 55 97 139 250 290 334; do
        tippe "$x" "$y" "$1"
        shift
    done
}
# Destination: Berlin, 52 31 0 N, 13 24 0 E.
zeile 42 52 31 0 13 24 0
aktiviere
klick 60 124
weg
sleep 0.5
lage "$rechner"
foto rechner.png

# The info dialog, centred, with the pointer off to its lower left.
aktiviere
klick 214 124
info=$(fenster '^Info$')
sleep 0.5
lage "$info"
xdotool mousemove $((X - $(px 94))) $((Y + $(px 417)))
sleep 0.5
foto info.png
xdotool key Escape
sleep 0.5

# Ctrl+K in the calculator, after a click on its background makes it the
# active window again: the map window beside it.
aktiviere
klick 20 80
xdotool key ctrl+k
karte=$(timeout 20 xdotool search --sync --onlyvisible --name 'Karte und Details' | head -1)
[ -n "$karte" ] || { echo "Fehler: Das Kartenfenster erschien nicht." >&2; exit 1; }
weg
sleep 1
lage "$karte"
foto karte.png

# Sydney (33 52 S, 151 12 E) to London (51 30 N, 0 7 W): the map window
# follows the new calculation, its panel at every 10th meridian.
zeile 18 -33 -52 0 151 12 0
zeile 42 51 30 0 0 -7 0
klick 60 124
weg
sleep 1.5
lage "$karte"
foto wegpunkte.png

# Ctrl+F in the calculator: the search window below it, "Köln" typed once
# the places are ready.
aktiviere
klick 20 80
xdotool key ctrl+f
suche=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ort suchen$' | head -1)
[ -n "$suche" ] || { echo "Fehler: Das Suchfenster erschien nicht." >&2; exit 1; }
sleep 2
xdotool type --delay 100 'Köln'
weg
sleep 0.5
lage "$suche"
foto suche.png
echo "rechner.png, info.png, karte.png, wegpunkte.png und suche.png in $ZIEL geschrieben."
