#!/usr/bin/env bash
# Takes the README's screenshots of the real program under Xvfb:
#   docs/rechner.png (a calculation) and docs/info.png (the info dialog).
# Needs xvfb, xauth, xdotool and imagemagick; builds the program first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
installiere "${PAKETE_BAU[@]}" xvfb xauth xdotool imagemagick
BUILD="$BUILD_WURZEL/app"
baue -DGROSSKREIS_TESTS=OFF -DGROSSKREIS_BENCH=OFF

if [ -z "${GROSSKREIS_IN_XVFB:-}" ]; then
    GROSSKREIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" bash "${BASH_SOURCE[0]}"
fi

export LANG=de_DE.UTF-8
LC_ALL=de_DE.UTF-8 "$BUILD/ui/grosskreis" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 1.5

# Without a window manager the calculator opens exactly where it was stored,
# its client area at (293, 281); positions below are relative to it.
# Destination: Berlin, 52 31 0 N, 13 24 0 E.
X=293 Y=281
klick() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
tippe() { klick "$1" "$2"; xdotool key ctrl+a type "$3"; }
tippe 55 42 52
tippe 97 42 31
tippe 139 42 0
tippe 250 42 13
tippe 290 42 24
tippe 334 42 0
klick 60 124
xdotool mousemove 700 560
sleep 0.5
import -window root -crop 429x144+$X+$Y "$PROJEKT/docs/rechner.png"

# The info dialog, centred on the screen, with the pointer off to its lower
# left.
klick 214 124
sleep 0.5
xdotool mousemove 60 560
sleep 0.5
import -window root -crop 492x313+154+143 "$PROJEKT/docs/info.png"
echo "docs/rechner.png und docs/info.png geschrieben."
