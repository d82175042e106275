#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows as a user sees them under a real window manager: the program
# on a 1280 x 1024 Xvfb screen with openbox, at one scale factor. The frames
# are read back from the X server (the client's place from xwininfo, the
# frame around it from _NET_FRAME_EXTENTS) after each step a user takes:
#   - the calculator at its stored place, the map window after Ctrl+K for
#     Speyer - Berlin, the search window after Ctrl+F, the Info dialog: every
#     frame lies on the screen;
#   - the map window leaves the calculator uncovered where the screen has
#     room for both (at scale 1), the search window at every scale;
#   - the map window at its smallest size (Sydney - London) stays on the
#     screen;
#   - the window manager gives the calculator its title bar back while it
#     stands at the bottom of the screen: it moves up onto the screen.
# Usage: fensterlage.sh PROGRAM [SCALE]   (SCALE 1, 1.5, 2, ...; default 1)
# With GROSSKREIS_FOTOS=DIR, a picture of each window goes into DIR, named
# after the scale and QT_STYLE_OVERRIDE. Exits with 77 (skipped) where Xvfb,
# openbox, xdotool, xprop or xwininfo is missing.
set -euo pipefail

PROGRAMM=$1
FAKTOR=${2:-1}
for werkzeug in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug fehlt: übersprungen"; exit 77; }
done
if [ -n "${GROSSKREIS_FOTOS:-}" ]; then
    command -v import >/dev/null || { echo "import (imagemagick) fehlt" >&2; exit 1; }
    mkdir -p "$GROSSKREIS_FOTOS"
fi

arbeit=$(mktemp -d)
pids=()
aufraeumen() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# A display of its own: Xvfb picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
pids+=($!)
for _ in $(seq 300); do [ -s "$arbeit/anzeige" ] && break; sleep 0.1; done
[ -s "$arbeit/anzeige" ] || { echo "Xvfb startete nicht" >&2; cat "$arbeit/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -1 "$arbeit/anzeige")"
unset XAUTHORITY WAYLAND_DISPLAY

# openbox as it comes, with one key more: Super+F12 takes the active
# window's decorations away and gives them back.
sed 's|<keyboard>|<keyboard><keybind key="W-F12"><action name="ToggleDecorations"/></keybind>|' \
    /etc/xdg/openbox/rc.xml >"$arbeit/rc.xml"
openbox --sm-disable --config-file "$arbeit/rc.xml" >"$arbeit/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    { echo "openbox startete nicht" >&2; cat "$arbeit/openbox.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$FAKTOR LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE= \
    "$PROGRAMM" >"$arbeit/programm.log" 2>&1 &
pids+=($!)

fehler=0
pruefung() { # NAME, then the check as a command
    local name=$1
    shift
    if "$@"; then
        echo "ok: $name"
    else
        echo "FEHLER: $name" >&2
        fehler=1
    fi
}

# The window whose title matches, once it is visible; nothing after twenty
# seconds.
fenster() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }

# The window's frame on the screen, "LEFT TOP RIGHT BOTTOM" (the last pixels
# inside it), once the window manager has framed it; nothing before. Read
# from xwininfo and _NET_FRAME_EXTENTS: xdotool getwindowgeometry counts a
# framed window's offset in its frame twice.
rahmen() {
    local info aussen
    info=$(xwininfo -id "$1" 2>/dev/null) || return 0
    aussen=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 0
    [[ $info =~ Absolute\ upper-left\ X:\ +(-?[0-9]+).*Absolute\ upper-left\ Y:\ +(-?[0-9]+).*Width:\ +([0-9]+).*Height:\ +([0-9]+) ]] ||
        return 0
    local x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]} b=${BASH_REMATCH[3]} h=${BASH_REMATCH[4]}
    [[ $aussen =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]] || return 0
    echo "$((x - BASH_REMATCH[1])) $((y - BASH_REMATCH[3])) $((x + b - 1 + BASH_REMATCH[2]))" \
        "$((y + h - 1 + BASH_REMATCH[4]))"
}

# Waits until the window's frame has stood still for a moment (the program
# may move it once more when it has learnt the frame), at most ten seconds;
# then says where it is.
ruhig() {
    local vorher="" jetzt gleich=0
    for _ in $(seq 100); do
        jetzt=$(rahmen "$1")
        if [ -n "$jetzt" ] && [ "$jetzt" = "$vorher" ]; then
            gleich=$((gleich + 1))
            [ "$gleich" -ge 3 ] && break
        else
            gleich=0
        fi
        vorher=$jetzt
        sleep 0.1
    done
    echo "$jetzt"
}

read -r SCHIRM_B SCHIRM_H < <(xwininfo -root | awk '/^  Width:/ {b=$2} /^  Height:/ {h=$2} END {print b, h}')
auf_dem_schirm() { # FRAME
    local l o r u
    read -r l o r u <<<"$1"
    [ "$l" -ge 0 ] && [ "$o" -ge 0 ] && [ "$r" -lt "$SCHIRM_B" ] && [ "$u" -lt "$SCHIRM_H" ]
}
getrennt() { # FRAME FRAME
    local l1 o1 r1 u1 l2 o2 r2 u2
    read -r l1 o1 r1 u1 <<<"$1"
    read -r l2 o2 r2 u2 <<<"$2"
    [ "$r1" -lt "$l2" ] || [ "$r2" -lt "$l1" ] || [ "$u1" -lt "$o2" ] || [ "$u2" -lt "$o1" ]
}
foto() { # WINDOW NAME, or "root" NAME for the whole screen
    [ -n "${GROSSKREIS_FOTOS:-}" ] || return 0
    local l o r u ziel="$GROSSKREIS_FOTOS/$2-${QT_STYLE_OVERRIDE:-Standard}-$FAKTOR.png"
    if [ "$1" = root ]; then
        import -window root "$ziel"
        return
    fi
    read -r l o r u <<<"$(rahmen "$1")"
    import -window root -crop "$((r - l + 1))x$((u - o + 1))+$l+$o" +repage "$ziel"
}

rechner=$(fenster 'Koordinatenrechner')
[ -n "$rechner" ] || { echo "Der Rechner erschien nicht" >&2; cat "$arbeit/programm.log" >&2; exit 1; }
r=$(ruhig "$rechner")
echo "Rechner: $r"
pruefung "Rechner auf dem Bildschirm" auf_dem_schirm "$r"

# The calculator made the active window; POS says where its form starts.
F10=$(awk -v f="$FAKTOR" 'BEGIN {printf "%d", f * 10 + 0.5}')
aktiviere() {
    local info
    xdotool windowactivate --sync "$rechner" 2>/dev/null
    info=$(xwininfo -id "$rechner")
    [[ $info =~ Absolute\ upper-left\ X:\ +(-?[0-9]+).*Absolute\ upper-left\ Y:\ +(-?[0-9]+) ]]
    POS=("${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}")
}
# Where a place of the calculator's form (logical pixels) is on the screen.
ort() { echo $((POS[0] + $1 * F10 / 10)) $((POS[1] + $2 * F10 / 10)); }
klick() {
    aktiviere
    xdotool mousemove $(ort "$1" "$2") click 1
}
# A row's six selectors (von at 18, nach at 42): latitude d m s, longitude
# d m s.
zeile() {
    local y=$1 x
    shift
    aktiviere
    for x in 64 106 148 256 300 344; do
        xdotool mousemove $(ort "$x" "$y") click 1 key ctrl+a type -- "$1"
        shift
    done
}
berechne() { klick 69 124; }

# Speyer - Berlin, then Ctrl+K: the map window beside the calculator.
zeile 42 52 31 0 13 24 0
berechne
foto "$rechner" rechner
xdotool key ctrl+k
karte=$(fenster 'Karte und Details')
[ -n "$karte" ] || { echo "Das Kartenfenster erschien nicht" >&2; exit 1; }
k=$(ruhig "$karte")
echo "Karte: $k"
pruefung "Karte auf dem Bildschirm" auf_dem_schirm "$k"
[ "$FAKTOR" = 1 ] && pruefung "Karte neben dem Rechner" getrennt "$k" "$r"
foto "$karte" karte

# Ctrl+F in the calculator: the search window, its rows in sight.
xdotool windowactivate --sync "$rechner" 2>/dev/null key ctrl+f
suche=$(fenster '^Ort suchen$')
[ -n "$suche" ] || { echo "Das Suchfenster erschien nicht" >&2; exit 1; }
s=$(ruhig "$suche")
echo "Suche: $s"
pruefung "Suche auf dem Bildschirm" auf_dem_schirm "$s"
pruefung "Suche neben dem Rechner" getrennt "$s" "$r"
if [ -n "${GROSSKREIS_FOTOS:-}" ]; then
    sleep 2 # the places are indexed
    xdotool type --delay 50 'Köln'
    sleep 0.5
    foto "$suche" suche
    foto root bildschirm-suche
fi
xdotool key Escape

# The Info dialog, centred.
klick 214 124
info=$(fenster '^Info$')
[ -n "$info" ] || { echo "Der Info-Dialog erschien nicht" >&2; exit 1; }
i=$(ruhig "$info")
echo "Info: $i"
pruefung "Info auf dem Bildschirm" auf_dem_schirm "$i"
foto "$info" info
xdotool key Escape

# Sydney - London, the map window as small as it goes.
zeile 18 -33 -52 0 151 12 0
zeile 42 51 30 0 0 -7 0
berechne
xdotool windowactivate --sync "$karte" 2>/dev/null windowsize "$karte" 1 1
k=$(ruhig "$karte")
echo "Karte, kleinste Größe: $k"
pruefung "kleinste Karte auf dem Bildschirm" auf_dem_schirm "$k"
foto "$karte" karte-klein
xdotool key ctrl+w
if [ -n "${GROSSKREIS_FOTOS:-}" ]; then
    # Four characters in every selector, as pasted positions give them.
    zeile 18 -89 -59 -7,6 -179 33,4 -0,5
    foto "$rechner" rechner-vier-zeichen
fi

# Without its decorations the calculator goes to the bottom of the screen;
# with them back, its frame is taller than the room below it.
xdotool windowactivate --sync "$rechner" 2>/dev/null key super+F12
r=$(ruhig "$rechner")
read -r l o _ u <<<"$r"
xdotool windowmove "$rechner" "$l" "$((SCHIRM_H - 1 - u + o))"
ruhig "$rechner" >/dev/null
xdotool windowactivate --sync "$rechner" 2>/dev/null key super+F12
r=$(ruhig "$rechner")
echo "Rechner mit neuem Rahmen am unteren Rand: $r"
pruefung "Rechner nach neuem Rahmen auf dem Bildschirm" auf_dem_schirm "$r"

exit "$fehler"
