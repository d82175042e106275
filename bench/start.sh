#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and idle cost of the calculator, side by side with a minimal Qt
# window with the same controls (bench/minimal_fenster.cpp), in one run under
# Xvfb with a session bus:
#   - time from launch to the first painted window, and peak memory (median
#     of RUNDEN runs each, alternating);
#   - CPU used over 30 s with the Info dialog open.
# With VORHER, the path of another build's grosskreis (say, of the last
# release), that one is measured in the same turns too, for the ratio of the
# two first paints.
# Usage: bash bench/start.sh [RUNDEN] [VORHER]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}" libxcb1-dev xvfb xauth xdotool dbus
BUILD="$BUILD_WURZEL/bench"
baue -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
runden=${1:-15}
vorher=${2:-}

if [ -z "${GROSSKREIS_IN_XVFB:-}" ]; then
    GROSSKREIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
        dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

messe() { "$BUILD/bench/erstes_bild" "$1" 2>/dev/null; }
: >/tmp/grosskreis-start.$$ ; : >/tmp/minimal-start.$$ ; : >/tmp/vorher-start.$$
trap 'rm -f /tmp/grosskreis-start.$$ /tmp/minimal-start.$$ /tmp/vorher-start.$$' EXIT
messe "$BUILD/ui/grosskreis" >/dev/null # warm the caches once for both
messe "$BUILD/bench/minimal_fenster" >/dev/null
[ -z "$vorher" ] || messe "$vorher" >/dev/null
for ((i = 0; i < runden; i++)); do
    messe "$BUILD/ui/grosskreis" >>/tmp/grosskreis-start.$$
    messe "$BUILD/bench/minimal_fenster" >>/tmp/minimal-start.$$
    [ -z "$vorher" ] || messe "$vorher" >>/tmp/vorher-start.$$
done
wert() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | median; }
g_ms=$(wert ms /tmp/grosskreis-start.$$); m_ms=$(wert ms /tmp/minimal-start.$$)
g_kb=$(wert kb /tmp/grosskreis-start.$$); m_kb=$(wert kb /tmp/minimal-start.$$)

echo "Erstes Bild (Median aus $runden Läufen):"
printf '  grosskreis       %7.1f ms  %7d KiB Spitzenspeicher\n' "$g_ms" "$g_kb"
printf '  minimal_fenster  %7.1f ms  %7d KiB Spitzenspeicher\n' "$m_ms" "$m_kb"
awk -v a="$g_ms" -v b="$m_ms" -v c="$g_kb" -v d="$m_kb" \
    'BEGIN { printf "  Verhältnis       %7.2fx Zeit  %7.2fx Speicher\n", a / b, c / d }'
if [ -n "$vorher" ]; then
    v_ms=$(wert ms /tmp/vorher-start.$$); v_kb=$(wert kb /tmp/vorher-start.$$)
    printf '  vorher           %7.1f ms  %7d KiB Spitzenspeicher\n' "$v_ms" "$v_kb"
    awk -v a="$g_ms" -v b="$v_ms" -v c="$g_kb" -v d="$v_kb" \
        'BEGIN { printf "  jetzt/vorher     %7.2fx Zeit  %7.2fx Speicher\n", a / b, c / d }'
fi

# The Info dialog open for 30 s: without a window manager the calculator's
# client area sits at its stored place (293, 281), its Info button 214, 124
# into it.
"$BUILD/ui/grosskreis" 2>/dev/null &
pid=$!
sleep 2
xdotool mousemove $((293 + 214)) $((281 + 124)) click 1
sleep 1
xdotool mousemove 900 700
takt=$(getconf CLK_TCK)
vorher=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
sleep 30
nachher=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
kill "$pid"
awk -v t=$((nachher - vorher)) -v hz="$takt" \
    'BEGIN { printf "Info-Dialog offen, 30 s: %.2f s CPU = %.2f %% eines Kerns\n", t / hz, 100 * t / hz / 30 }'
