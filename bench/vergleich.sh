#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Differential check for a refactoring: runs two builds of grosskreis-cli
# on the same large sample, in every format and mode, and compares what
# they write to standard output and standard error and how they exit, byte
# for byte. A change that should change nothing a user sees must pass it.
#
#   bash bench/vergleich.sh ALT NEU [ZEILEN]
#
# ALT and NEU are the two grosskreis-cli binaries, e.g. one built from the
# commit before (git worktree add /tmp/alt HEAD~1; build it there) and one
# from the working tree. ZEILEN (default 20000) is the size of the sample of
# twelve values; the sample of free pairs is a quarter of it. The samples are
# the same on every run: whole and fractional degrees anywhere, both decimal
# separators, the poles, the 180° meridian, antipodes, equal points,
# latitudes beyond 90°, huge and malformed values, empty lines; free pairs of
# place names, airport codes and position texts in several notations.
# Exit status 0 when every run agrees, 1 otherwise (each difference named
# with its first differing line).
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "Aufruf: bash bench/vergleich.sh ALT NEU [ZEILEN]" >&2
    exit 2
fi
alt=$(realpath "$1")
neu=$(realpath "$2")
zeilen=${3:-20000}
projekt="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# Twelve values per line, as the batch mode reads them.
awk -v n="$zeilen" 'BEGIN {
    srand(21)
    for (i = 0; i < n; i++) {
        art = i % 10
        if (art <= 2) {
            # whole degrees, minutes and seconds anywhere
            printf "%d %d %d %d %d %d %d %d %d %d %d %d\n",
                int(rand() * 181) - 90, int(rand() * 60), int(rand() * 60),
                int(rand() * 181) - 90, int(rand() * 60), int(rand() * 60),
                int(rand() * 361) - 180, int(rand() * 60), int(rand() * 60),
                int(rand() * 361) - 180, int(rand() * 60), int(rand() * 60)
        } else if (art <= 4) {
            # decimal degrees, no minutes or seconds
            printf "%.6f 0 0 %.6f 0 0 %.6f 0 0 %.6f 0 0\n",
                rand() * 180 - 90, rand() * 180 - 90, rand() * 360 - 180, rand() * 360 - 180
        } else if (art == 5) {
            # comma as separator, negative minutes and seconds
            b1 = sprintf("%.3f", rand() * 90); sub(/\./, ",", b1)
            l1 = sprintf("%.3f", rand() * 180); sub(/\./, ",", l1)
            printf "-%s -%d 0 %d %d %d %s 0 -%d %d 0 0\n", b1, int(rand() * 60),
                int(rand() * 90), int(rand() * 60), int(rand() * 60), l1, int(rand() * 60),
                int(rand() * 360) - 180
        } else if (art == 6) {
            # the poles, the 180° meridian, the equator
            split("90 -90 0 89 -89", breiten, " ")
            split("180 -180 0 179 -179 90", laengen, " ")
            printf "%s 0 0 %s 0 0 %s 0 0 %s 0 0\n", breiten[1 + int(rand() * 5)], breiten[1 + int(rand() * 5)],
                laengen[1 + int(rand() * 6)], laengen[1 + int(rand() * 6)]
        } else if (art == 7) {
            # antipodes, nearly antipodes and equal points
            b = rand() * 180 - 90; l = rand() * 360 - 180
            wahl = int(rand() * 3)
            if (wahl == 0)
                printf "%.9f 0 0 %.9f 0 0 %.9f 0 0 %.9f 0 0\n", b, -b, l, l + 180
            else if (wahl == 1)
                printf "%.9f 0 0 %.9f 0 0 %.9f 0 0 %.9f 0 0\n", b, -b + 1e-4, l, l - 179.9999
            else
                printf "%.9f 0 0 %.9f 0 0 %.9f 0 0 %.9f 0 0\n", b, b, l, l
        } else if (art == 8) {
            # beyond 90°, large and tiny values
            split("95 -135 270 1e300 -1e300 1e-300 720 1E5 3600", grosse, " ")
            printf "%s 0 0 %s 0 0 %s 0 0 %s 0 0\n", grosse[1 + int(rand() * 9)], int(rand() * 181) - 90,
                grosse[1 + int(rand() * 9)], int(rand() * 361) - 180
        } else {
            # what is no line of twelve numbers
            split("x|1 2 3|||1 2 3 4 5 6 7 8 9 10 11 12 13|49 18 21 52 31 0 8 27 11 13 24 abc|1e5000 0 0 0 0 0 0 0 0 0 0 0|0x10 0 0 0 0 0 0 0 0 0 0 0|  1  2  3  4  5  6  7  8  9  10  11  12  ", kaputt, "|")
            printf "%s\n", kaputt[1 + int(rand() * 9)]
        }
    }
}' >"$arbeit/zwoelf.txt"

# Free pairs: names, codes and position texts, separated by TAB or ";".
grep -v '^#' "$projekt/data/orte/flughaefen.tsv" | awk -F'\t' '$1 == "F" && $3 != "" { print $3 }' >"$arbeit/codes.txt"
awk -v n="$((zeilen / 4))" -v codedatei="$arbeit/codes.txt" 'BEGIN {
    srand(22)
    while ((getline c < codedatei) > 0)
        codes[anzahl++] = c
    split("Speyer|Berlin|Köln|Koeln|München|Muenchen|Zürich|Wien|Paris|Paris, Texas|Sydney|Sydney, Kanada|" \
          "Frankfurt|Frankfurt, Brandenburg|New York|Tokyo|Lima|Ufa|UFA|Kairo|Gent|Sevilla|Reykjavík|" \
          "San Francisco|Kapstadt|Auckland|Honolulu|Ushuaia|Longyearbyen|Nirgendwo|Q|", namen, "|")
    split("49.3 8.45|-33.8688 151.2093|49°18'\''21\"N 8°27'\''11\"E|N 52° 31.000'\'' E 013° 24.000'\''|" \
          "33°52'\''S 151°12'\''E|W 74 0 21 N 40 42 46|90 0|-90 0|0 180|0 -180|49,5,8|95 8", positionen, "|")
    for (i = 0; i < n; i++) {
        for (seite = 0; seite < 2; seite++) {
            wahl = int(rand() * 3)
            if (wahl == 0) text[seite] = namen[1 + int(rand() * 31)]
            else if (wahl == 1) text[seite] = codes[int(rand() * anzahl)]
            else text[seite] = positionen[1 + int(rand() * 12)]
        }
        printf "%s%s%s\n", text[0], (i % 3 == 0 ? ";" : "\t"), text[1]
    }
}' >"$arbeit/paare.txt"

unterschiede=0
laeufe=0
# lauf NAME EINGABE ARG...: both binaries with the same arguments and input.
lauf() {
    local name=$1 ein=$2
    shift 2
    local seite status
    for seite in alt neu; do
        local bin=$alt
        [ "$seite" = neu ] && bin=$neu
        status=0
        "${befehl_vor[@]}" "$bin" "$@" <"$ein" >"$arbeit/$seite.out" 2>"$arbeit/$seite.err" || status=$?
        echo "$status" >"$arbeit/$seite.status"
    done
    laeufe=$((laeufe + 1))
    local teil
    for teil in out err status; do
        if ! cmp -s "$arbeit/alt.$teil" "$arbeit/neu.$teil"; then
            unterschiede=$((unterschiede + 1))
            echo "ANDERS: $name ($teil)"
            { diff "$arbeit/alt.$teil" "$arbeit/neu.$teil" || true; } | head -4 | cut -c1-300
        fi
    done
}

for gebiet in C de_DE.UTF-8; do
    befehl_vor=(env -i "PATH=$PATH" "LC_ALL=$gebiet")
    lauf "text $gebiet" "$arbeit/zwoelf.txt" -
    lauf "text --wgs84 --loxodrome $gebiet" "$arbeit/zwoelf.txt" --wgs84 --loxodrome -
    lauf "paare text $gebiet" "$arbeit/paare.txt" --wgs84 --loxodrome --paare
    lauf "einzeln $gebiet" /dev/null 49 18 21 52 31 0 8 27 11 13 24 0
    lauf "von/nach $gebiet" /dev/null --von Speyer --nach Berlin --wgs84 --loxodrome
    lauf "orte $gebiet" /dev/null --orte Sydney
done
befehl_vor=(env -i "PATH=$PATH" LC_ALL=de_DE.UTF-8)
for format in csv json geojson; do
    lauf "$format" "$arbeit/zwoelf.txt" --format "$format" -
    lauf "$format --wgs84 --loxodrome" "$arbeit/zwoelf.txt" --format "$format" --wgs84 --loxodrome -
    lauf "$format paare" "$arbeit/paare.txt" --format "$format" --wgs84 --loxodrome --paare
    lauf "$format orte" /dev/null --format "$format" --orte Frankfurt --alle
    lauf "$format von/nach" /dev/null --format "$format" --von FRA --nach JFK --wgs84 --loxodrome
done
for format in json geojson gpx; do
    for teilung in 10° 1° 500km 300sm; do
        lauf "$format --wegpunkte $teilung" "$arbeit/zwoelf.txt" --format "$format" --wgs84 --loxodrome \
            --wegpunkte "$teilung" -
    done
    lauf "$format paare --wegpunkte 5°" "$arbeit/paare.txt" --format "$format" --wegpunkte 5° --paare
done
lauf "gpx" "$arbeit/zwoelf.txt" --format gpx -
# Usage errors and the help.
for falsch in "--format xml -" "--wegpunkte 7° -" "--wegpunkte 10° -" "--orte" "--help" "--version" \
    "1 2 3" "--von Speyer" "--von Nirgendwo --nach Berlin" "--orte Sydney --format gpx"; do
    # shellcheck disable=SC2086
    lauf "Aufruf $falsch" /dev/null $falsch
done

echo "$laeufe Läufe mit $zeilen Zeilen zu zwölf Werten und $((zeilen / 4)) freien Paaren," \
     "$unterschiede Unterschiede."
[ "$unterschiede" -eq 0 ]
