#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch throughput of grosskreis-cli in its formats, side by side with two
# general geodesy tools on the same position pairs: PROJ's "geod -I" and
# GeographicLib's "GeodSolve -i", both on a sphere of 6378 km like the
# calculator. Checks that the three agree on every distance to the
# hundredth of a kilometre, prints lines per second and the ratios, and
# whether the targets hold:
#   text batch on one thread (-j 1) at least 3x as fast as geod -I and 8x
#   as fast as GeodSolve -i, csv and json each within 1.3x of the text
#   batch's time (CPU times);
#   text batch on two threads (-j 2) at least 1.8x as fast as on one
#   (elapsed time), with answers byte for byte the same in text, csv, json.
# Times are CPU times (user + sys) of the process, and for the threads the
# elapsed ("wall") time; the answers go to /dev/null. In each of seven
# rounds every program runs once, one right after the other, so that a
# ratio taken within a round sees the same load of other programs on a
# shared machine; the ratios are the medians of the rounds', the lines per
# second come from each program's best round. What writing the answers to a
# file adds is shown apart: json writes twenty times the bytes of text. The
# elapsed times mean something only on a machine whose cores are otherwise
# idle: the CPU time two threads take beside one (their overhead) holds
# under any load.
# Usage: bash bench/durchsatz.sh [ZEILEN]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
source "$(dirname "${BASH_SOURCE[0]}")/zufallspaare.sh"
installiere "${PAKETE_BAU[@]}" proj-bin geographiclib-tools
BUILD="$BUILD_WURZEL/bench"
baue -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
zeilen=${1:-1000000}
cli="$BUILD/cli/grosskreis-cli"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
zufallspaare "$zeilen" >"$arbeit/zwoelf.txt"
# The same pairs for the peers: "lat1 lon1 lat2 lon2" in decimal degrees,
# minutes and seconds added to the degrees as the calculator adds them.
awk '{ printf "%.12f %.12f %.12f %.12f\n", ($2 / 60 + $1) + $3 / 3600, ($8 / 60 + $7) + $9 / 3600,
       ($5 / 60 + $4) + $6 / 3600, ($11 / 60 + $10) + $12 / 3600 }' "$arbeit/zwoelf.txt" >"$arbeit/grad.txt"

declare -A zeit       # best CPU time of each
declare -A runden     # the CPU times of every round, "t1 t2 ..."
declare -A wand       # best elapsed time of each
declare -A wandrunden # the elapsed times of every round
# besser BESTE NAME ZEIT: keeps the smaller time in the array BESTE.
besser() {
    local -n beste=$1
    if [ -z "${beste[$2]:-}" ] || awk -v d="$3" -v b="${beste[$2]}" 'BEGIN { exit !(d < b) }'; then
        beste[$2]=$3
    fi
}
# miss NAME EINGABE BEFEHL...: CPU and elapsed seconds of one run. The
# answers go to /dev/null, so that the time is the program's and not the
# file system's (see the note on writing files at the end).
miss() {
    local name=$1 ein=$2
    shift 2
    local TIMEFORMAT='%R %U %S' gemessen cpu real
    gemessen=$({ time "$@" <"$ein" >/dev/null 2>&1 || true; } 2>&1)
    cpu=$(awk '{ printf "%.3f", $2 + $3 }' <<<"$gemessen")
    real=$(awk '{ printf "%.3f", $1 }' <<<"$gemessen")
    runden[$name]="${runden[$name]:-} $cpu"
    wandrunden[$name]="${wandrunden[$name]:-} $real"
    besser zeit "$name" "$cpu"
    besser wand "$name" "$real"
}

geod_befehl=(geod +a=6378000 +b=6378000 -I +units=km -f %.6f -F %.6f)
geodsolve_befehl=(GeodSolve -i -e 6378000 0)
namen=(text csv json geod GeodSolve)
anzahl_runden=7
for ((runde = 1; runde <= anzahl_runden; runde++)); do
    miss text "$arbeit/zwoelf.txt" env LC_ALL=C "$cli" -j 1 -
    miss text_j2 "$arbeit/zwoelf.txt" env LC_ALL=C "$cli" -j 2 -
    miss csv "$arbeit/zwoelf.txt" env LC_ALL=C "$cli" -j 1 --format csv -
    miss csv_j2 "$arbeit/zwoelf.txt" env LC_ALL=C "$cli" -j 2 --format csv -
    miss json "$arbeit/zwoelf.txt" env LC_ALL=C "$cli" -j 1 --format json -
    miss json_j2 "$arbeit/zwoelf.txt" env LC_ALL=C "$cli" -j 2 --format json -
    miss geod "$arbeit/grad.txt" "${geod_befehl[@]}"
    miss GeodSolve "$arbeit/grad.txt" "${geodsolve_befehl[@]}"
done

# The answers themselves, once more, for the checks; for the calculator's
# formats below, together with what writing them to a file adds.
"${geod_befehl[@]}" <"$arbeit/grad.txt" >"$arbeit/geod.txt"
"${geodsolve_befehl[@]}" <"$arbeit/grad.txt" >"$arbeit/geodsolve.txt"
declare -A schreiben
for format in text csv json; do
    TIMEFORMAT='%S'
    mit=$({ time LC_ALL=C "$cli" -j 1 --format "$format" - <"$arbeit/zwoelf.txt" >"$arbeit/$format.txt" || true; } 2>&1)
    ohne=$({ time LC_ALL=C "$cli" -j 1 --format "$format" - <"$arbeit/zwoelf.txt" >/dev/null || true; } 2>&1)
    schreiben[$format]=$(awk -v m="$mit" -v o="$ohne" -v b="$(wc -c <"$arbeit/$format.txt")" \
        'BEGIN { printf "%.0f MB, %+.2f s Systemzeit", b / 1e6, m - o }')
    # Two threads write the same bytes.
    LC_ALL=C "$cli" -j 2 --format "$format" - <"$arbeit/zwoelf.txt" >"$arbeit/$format.j2.txt" || true
    if ! cmp -s "$arbeit/$format.txt" "$arbeit/$format.j2.txt"; then
        echo "  -j 2 schreibt im Format $format anderes als -j 1" >&2
        gleich_j2=nein
    fi
done

# Agreement: the calculator's distance is rounded to hundredths, the peers'
# are not. They agree when the calculator's is the peer's rounded, give or
# take the calculator's pi: 3.141592654 is 1.3e-10 too large, which moves
# each position by up to 180 degrees times that, 2.6 mm, and a distance by
# up to 5.2 mm; a peer's distance that close to a rounding boundary may
# round the other way (an "edge case"). Anything beyond that, and the peers'
# printing to a millionth of a kilometre, is a disagreement; so is a gap of
# more than a centimetre between the two peers. Lines the calculator
# rejects (none for random pairs, in practice) are left out.
paste "$arbeit/text.txt" "$arbeit/geod.txt" "$arbeit/geodsolve.txt" | awk -v ein="$arbeit/zwoelf.txt" '
    function abstand(a, b) { return a > b ? a - b : b - a }
    BEGIN { FS = "\t| +" }
    {
        getline paar <ein
        if ($1 ~ /^Fehler/) { ausgelassen++; next }
        wir = $2; geod = $5; gs = $8 / 1000
        verglichen++
        grenze = 0.005 + 0.0000052 + 0.000001
        if (abstand(geod, gs) > 0.00001 || abstand(wir, geod) > grenze || abstand(wir, gs) > grenze) {
            abweichend++
            if (abweichend <= 5)
                printf "  Abweichung in Zeile %d (%s): grosskreis-cli %s km, geod %s km, GeodSolve %.6f km\n",
                    NR, paar, wir, geod, gs
        } else if (abstand(wir, geod) > 0.005 + 1e-6) {
            grenzfall++
        }
    }
    END {
        printf "Entfernungen: %d Paare verglichen, %d ausgelassen: %d auf das Hundertstel gleich, %d Grenzfälle des Rundens, %d Abweichungen\n",
            verglichen, ausgelassen, verglichen - grenzfall - abweichend, grenzfall, abweichend
        exit abweichend > 0
    }' || uebereinstimmung=nein

echo
echo "$zeilen Positionspaare, Rechenzeit (user + sys), beste von $anzahl_runden Runden, Ausgabe nach /dev/null:"
for name in "${namen[@]}"; do
    case $name in
    text) bezeichnung="grosskreis-cli -" ;;
    csv) bezeichnung="grosskreis-cli --format csv -" ;;
    json) bezeichnung="grosskreis-cli --format json -" ;;
    geod) bezeichnung="geod -I (PROJ)" ;;
    GeodSolve) bezeichnung="GeodSolve -i (GeographicLib)" ;;
    esac
    awk -v b="$bezeichnung" -v d="${zeit[$name]}" -v n="$zeilen" \
        'BEGIN { printf "  %-32s %7.2f s  %9.0f Zeilen/s\n", b, d, n / d }'
done

echo
echo "Verhältnisse, Median der $anzahl_runden Runden (in jeder Runde laufen alle direkt nacheinander):"
ziele_gehalten=ja
verhaeltnis() { # TEXT ZAEHLER NENNER ZIEL VERGLEICH [RUNDEN]
    local ergebnis
    local -n zeiten=${6:-runden}
    ergebnis=$(awk -v t="$1" -v zs="${zeiten[$2]}" -v ns="${zeiten[$3]}" -v ziel="$4" -v art="$5" 'BEGIN {
        k = split(zs, z, " "); split(ns, n, " ")
        for (i = 1; i <= k; i++) v[i] = z[i] / n[i]
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { x = v[i]; v[i] = v[j]; v[j] = x }
        m = k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
        gehalten = art == "mindestens" ? m >= ziel : m <= ziel
        if (art == "")
            printf "  %-40s %5.2f  (%.2f bis %.2f)\n", t, m, v[1], v[k]
        else
            printf "  %-40s %5.2f  (%.2f bis %.2f; Ziel: %s %s) %s\n", t, m, v[1], v[k], art, ziel,
                gehalten ? "gehalten" : "VERFEHLT"
    }')
    echo "$ergebnis"
    [[ $ergebnis == *VERFEHLT ]] && ziele_gehalten=nein
    return 0
}
verhaeltnis "Text schneller als geod -I, Faktor" geod text 3 mindestens
verhaeltnis "Text schneller als GeodSolve -i, Faktor" GeodSolve text 8 mindestens
verhaeltnis "Zeit csv / Zeit Text" csv text 1.3 höchstens
verhaeltnis "Zeit json / Zeit Text" json text 1.3 höchstens
echo
echo "Zwei Threads (-j 2) neben einem (-j 1), dieselben Zeilen aus einer Datei:"
for name in text csv json; do
    awk -v b="grosskreis-cli -j 2 ($name)" -v d="${wand[${name}_j2]}" -v e="${wand[$name]}" -v n="$zeilen" \
        'BEGIN { printf "  %-32s %7.2f s  %9.0f Zeilen/s (Wandzeit; -j 1: %.2f s)\n", b, d, n / d, e }'
done
verhaeltnis "Text -j 2 / -j 1, Faktor (Wandzeit)" text text_j2 1.8 mindestens wandrunden
verhaeltnis "csv -j 2 / -j 1, Faktor (Wandzeit)" csv csv_j2 0 "" wandrunden
verhaeltnis "json -j 2 / -j 1, Faktor (Wandzeit)" json json_j2 0 "" wandrunden
verhaeltnis "Text -j 2 / geod -I, Faktor (Wandzeit)" geod text_j2 0 "" wandrunden
verhaeltnis "Text -j 2 / GeodSolve -i, Faktor (Wandz.)" GeodSolve text_j2 0 "" wandrunden
verhaeltnis "CPU-Zeit Text -j 2 / CPU-Zeit -j 1" text_j2 text 0 ""
echo "  (Die Wandzeiten zählen nur auf einer sonst ruhigen Maschine; Lastmittel jetzt: $(cut -d' ' -f1 /proc/loadavg).)"
echo
if [ "${uebereinstimmung:-ja}" = nein ]; then
    echo "Die drei Programme weichen voneinander ab (siehe oben)." >&2
    exit 1
fi
if [ "${gleich_j2:-ja}" = nein ]; then
    echo "Zwei Threads schreiben nicht dasselbe wie einer (siehe oben)." >&2
    exit 1
fi
echo "Antworten mit -j 2 Byte für Byte wie mit -j 1 (text, csv, json)."
echo "Ziele: $([ "$ziele_gehalten" = ja ] && echo "alle gehalten" || echo "nicht alle gehalten")"
echo
echo "In eine Datei geschrieben (ein Lauf, schwankt mit dem Dateisystem):"
for format in text csv json; do
    echo "  $format: ${schreiben[$format]}"
done
