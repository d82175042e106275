#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tables of the direct problem in the tests, against GeographicLib's own
# tools (package geographiclib-tools):
#   kKugelGrosskreis, kKugelLoxodrome  (tests/test_richtung.cpp)
#       GeodSolve -e 6378000 0, RhumbSolve -e 6378000 0: the calculator's
#       sphere of 6378 km;
#   kWgs84Geodaete, kWgs84Loxodrome    (tests/test_ellipsoid.cpp)
#       GeodSolve, RhumbSolve: WGS84.
# Each row is {"name", {lat1, lon1}, course, km, {lat2, lon2}, final course}
# and, for a rhumb line stopped at a pole, the km travelled. The script takes
# the start, course and distance of each row and computes the rest afresh:
#   - the great circle or geodesic: GeodSolve's direct problem;
#   - the rhumb line: RhumbSolve's, but where it reaches a pole (on any
#     course with a northward or southward part, after the meridian's arc to
#     the pole, GeodSolve -i, over the cosine of the course) it stops there
#     with the start's longitude; RhumbSolve is then asked at 1 mm short of
#     that distance and must be within 1e-8° (1.1 mm) of the pole. From a
#     pole the rhumb line is the meridian the course picks: GeodSolve's
#     direct problem, due south (north), up to the other pole.
# Without options it compares: the destination within 1 mm (along the
# sphere of 6378 km), the final course within 1e-7°, the distance travelled
# within 1e-6 km; it prints every row and exits 1 on any difference. With
# --neu it prints the rows with the computed values, to paste into the tests.
# Usage: bash scripts/richtungstafel.sh [--neu]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
installiere geographiclib-tools
neu=false
[ "${1:-}" = --neu ] && neu=true

# The rows of one table: name lat1 lon1 course km lat2 lon2 final [travelled].
zeilen() {
    sed -n "/ $2\[\] = {/,/^};/p" "$PROJEKT/tests/$1" | sed 's://.*$::' | tr '\n' ' ' | tr -s ' ' |
        grep -oE '\{"[^"]+", \{[^}]*\}, [^,]+, [^,]+, \{[^}]*\}, [^}]*\}' | tr -d '{}",'
}

# What the tools say for one row: lat2 lon2 final travelled stopped.
erwartet() {
    local modell=$1 art=$2 b1=$3 l1=$4 kurs=$5 km=$6
    local ell=()
    [ "$modell" = kugel ] && ell=(-e 6378000 0)
    local m
    m=$(awk -v km="$km" 'BEGIN { printf "%.6f", km * 1000 }')
    if [ "$art" = grosskreis ]; then
        echo "$b1 $l1 $kurs $m" | GeodSolve "${ell[@]}" -p 9 | awk -v km="$km" '{ print $1, $2, $3, km, 0 }'
        return
    fi
    local pol
    pol=$(awk -v b="$b1" 'BEGIN { print (b == 90 || b == -90) ? b : 0 }')
    if [ "$pol" != 0 ]; then
        local ganz
        ganz=$(echo "-90 0 90 0" | GeodSolve -i "${ell[@]}" -p 9 | awk '{ print $3 }')
        # Up to the other pole at most; there the longitude of the meridian
        # on the way (GeodSolve's at the pole itself is one past it).
        local weg
        weg=$(awk -v m="$m" -v g="$ganz" 'BEGIN { printf "%.6f", m < g ? m : g / 2 }')
        echo "$b1 $l1 $kurs $weg" | GeodSolve "${ell[@]}" -p 9 |
            awk -v m="$m" -v g="$ganz" -v pol="$pol" -v km="$km" '{
                stop = m > g; b = (m >= g) ? -pol : $1
                printf "%s %s %s %.9f %d\n", b, $2, (pol > 0) ? 180 : 0, stop ? g / 1000 : km, stop }'
        return
    fi
    local kos
    kos=$(awk -v k="$kurs" 'BEGIN { c = cos(k * atan2(0, -1) / 180); if (c * c < 1e-30) c = 0; printf "%.17g", c }')
    if [ "$kos" != 0 ]; then
        local ziel bogen bis
        ziel=$(awk -v c="$kos" 'BEGIN { print (c > 0) ? 90 : -90 }')
        bogen=$(echo "$b1 $l1 $ziel $l1" | GeodSolve -i "${ell[@]}" -p 9 | awk '{ print $3 }')
        bis=$(awk -v s="$bogen" -v c="$kos" 'BEGIN { printf "%.9f", s / (c < 0 ? -c : c) }')
        if awk -v m="$m" -v bis="$bis" 'BEGIN { exit !(m >= bis) }'; then
            local kurz
            kurz=$(awk -v bis="$bis" 'BEGIN { printf "%.6f", bis - 0.001 }')
            echo "$b1 $l1 $kurs $kurz" | RhumbSolve "${ell[@]}" -p 9 | awk -v z="$ziel" -v row="$b1 $l1 $kurs" '{
                d = z - $1; if (d < 0) d = -d
                if (!(d > 0 && d < 1e-8)) { print "RhumbSolve 1 mm vor dem Pol: " $1 " (" row ")" > "/dev/stderr"; exit 1 } }'
            awk -v z="$ziel" -v l="$l1" -v k="$kurs" -v m="$m" -v bis="$bis" -v km="$km" \
                'BEGIN { stop = m > bis; printf "%s %s %s %.9f %d\n", z, l, k, stop ? bis / 1000 : km, stop }'
            return
        fi
    fi
    echo "$b1 $l1 $kurs $m" | RhumbSolve "${ell[@]}" -p 9 | awk -v k="$kurs" -v km="$km" '{ print $1, $2, k, km, 0 }'
}

fehler=0
tafel() {
    local datei=$1 name=$2 modell=$3 art=$4
    echo "$name ($datei):"
    while read -r zname b1 l1 kurs km b2 l2 endkurs gefahren; do
        local neuwerte
        neuwerte=$(erwartet "$modell" "$art" "$b1" "$l1" "$kurs" "$km")
        # shellcheck disable=SC2086
        set -- $neuwerte
        local nb=$1 nl=$2 nk=$3 ng=$4 stop=$5
        if $neu; then
            awk -v n="$zname" -v b1="$b1" -v l1="$l1" -v k="$kurs" -v km="$km" -v b="$nb" -v l="$nl" \
                -v e="$nk" -v g="$ng" -v stop="$stop" -v art="$art" '
                function zahl(x, s) { s = sprintf("%.9f", x); sub(/0+$/, "", s); sub(/\.$/, "", s)
                                      if (s == "-0") s = "0"; return s }
                function laenge(x) { x = x - 360 * int(x / 360); if (x > 180) x -= 360; if (x <= -180) x += 360
                                     return x }
                function kurs(x) { x = x - 360 * int(x / 360); if (x <= 0) x += 360; return x }
                BEGIN { printf "    {\"%s\", {%s, %s}, %s, %s, {%s, %s}, %s%s},\n", n, b1, l1, k, km, zahl(b),
                               zahl(laenge(l)), zahl(kurs(e)), stop ? ", " zahl(g) : "" }'
            continue
        fi
        awk -v n="$zname" -v b="$b2" -v l="$l2" -v e="$endkurs" -v g="${gefahren:-$km}" -v nb="$nb" -v nl="$nl" \
            -v ne="$nk" -v ng="$ng" '
            function rad(x) { return x * atan2(0, -1) / 180 }
            function abs(x) { return x < 0 ? -x : x }
            BEGIN {
                x1 = cos(rad(b)) * cos(rad(l)); y1 = cos(rad(b)) * sin(rad(l)); z1 = sin(rad(b))
                x2 = cos(rad(nb)) * cos(rad(nl)); y2 = cos(rad(nb)) * sin(rad(nl)); z2 = sin(rad(nb))
                cx = y1 * z2 - z1 * y2; cy = z1 * x2 - x1 * z2; cz = x1 * y2 - y1 * x2
                mm = atan2(sqrt(cx * cx + cy * cy + cz * cz), x1 * x2 + y1 * y2 + z1 * z2) * 6378e6
                # At a pole a course counts from the meridian given with it:
                # compare the meridian it leaves along instead.
                if (b == 90 || b == -90) { e = (b > 0) ? l + 180 - e : l + e; ne = (b > 0) ? nl + 180 - ne : nl + ne }
                dk = (e - ne) % 360; if (dk > 180) dk -= 360; if (dk < -180) dk += 360
                dg = abs(g - ng)
                gut = mm <= 1 && abs(dk) <= 1e-7 && dg <= 1e-6
                printf "  %-32s %s Ziel %.4f mm, Endkurs %.1e°, gefahren %.1e km\n", n, gut ? "gut   " : "FALSCH", mm,
                       abs(dk) + 0, dg
                exit !gut }' || fehler=1
    done < <(zeilen "$datei" "$name")
}

tafel test_richtung.cpp kKugelGrosskreis kugel grosskreis
tafel test_richtung.cpp kKugelLoxodrome kugel loxodrome
tafel test_ellipsoid.cpp kWgs84Geodaete wgs84 grosskreis
tafel test_ellipsoid.cpp kWgs84Loxodrome wgs84 loxodrome
exit $fehler
