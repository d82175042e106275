#!/usr/bin/env bash
# Batch throughput of grosskreis-cli in its formats, side by side with two
# general geodesy tools on the same position pairs: PROJ's "geod -I" and
# GeographicLib's "GeodSolve -i", both on a sphere of 6378 km like the
# calculator. Checks that the three agree on every distance to the
# hundredth of a kilometre, prints lines per second and the ratios, and
# whether the targets hold:
#   text batch at least 3x as fast as geod -I and 8x as fast as GeodSolve -i,
#   csv and json each within 1.3x of the text batch's time.
# Times are CPU times (user + sys) of the process, best of three rounds that
# take turns, so that the load of other programs on a shared machine weighs
# on all of them alike.
# Usage: bash bench/durchsatz.sh [ZEILEN]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}" proj-bin geographiclib-tools
BUILD="$BUILD_WURZEL/bench"
baue -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
zeilen=${1:-1000000}
cli="$BUILD/cli/grosskreis-cli"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# Whole degrees, minutes and seconds anywhere on the globe, the same every run.
awk -v n="$zeilen" 'BEGIN {
    srand(1)
    for (i = 0; i < n; i++) {
        printf "%d %d %d %d %d %d %d %d %d %d %d %d\n",
            int(rand() * 179) - 89, int(rand() * 60), int(rand() * 60),
            int(rand() * 179) - 89, int(rand() * 60), int(rand() * 60),
            int(rand() * 359) - 179, int(rand() * 60), int(rand() * 60),
            int(rand() * 359) - 179, int(rand() * 60), int(rand() * 60)
    }
}' >"$arbeit/zwoelf.txt"
# The same pairs for the peers: "lat1 lon1 lat2 lon2" in decimal degrees,
# minutes and seconds added to the degrees as the calculator adds them.
awk '{ printf "%.12f %.12f %.12f %.12f\n", ($2 / 60 + $1) + $3 / 3600, ($8 / 60 + $7) + $9 / 3600,
       ($5 / 60 + $4) + $6 / 3600, ($11 / 60 + $10) + $12 / 3600 }' "$arbeit/zwoelf.txt" >"$arbeit/grad.txt"

declare -A zeit
# miss NAME EINGABE AUSGABE BEFEHL...: CPU seconds of one run, the best kept.
miss() {
    local name=$1 ein=$2 aus=$3
    shift 3
    local TIMEFORMAT='%U %S' gemessen
    gemessen=$({ time "$@" <"$ein" >"$aus" 2>/dev/null || true; } 2>&1)
    gemessen=$(awk '{ printf "%.3f", $1 + $2 }' <<<"$gemessen")
    if [ -z "${zeit[$name]:-}" ] || awk -v d="$gemessen" -v b="${zeit[$name]}" 'BEGIN { exit !(d < b) }'; then
        zeit[$name]=$gemessen
    fi
}

namen=(text csv json geod GeodSolve)
for runde in 1 2 3; do
    miss text "$arbeit/zwoelf.txt" "$arbeit/text.txt" env LC_ALL=C "$cli" -
    miss csv "$arbeit/zwoelf.txt" "$arbeit/csv.txt" env LC_ALL=C "$cli" --format csv -
    miss json "$arbeit/zwoelf.txt" "$arbeit/json.txt" env LC_ALL=C "$cli" --format json -
    miss geod "$arbeit/grad.txt" "$arbeit/geod.txt" geod +a=6378000 +b=6378000 -I +units=km -f %.6f -F %.6f
    miss GeodSolve "$arbeit/grad.txt" "$arbeit/geodsolve.txt" GeodSolve -i -e 6378000 0
done

for datei in text geod geodsolve; do
    n=$(wc -l <"$arbeit/$datei.txt")
    [ "$n" -eq "$zeilen" ] || { echo "Fehler: $datei gab $n Zeilen auf $zeilen" >&2; exit 1; }
done
[ "$(wc -l <"$arbeit/csv.txt")" -eq $((zeilen + 1)) ] || { echo "Fehler: csv unvollständig" >&2; exit 1; }
[ "$(wc -l <"$arbeit/json.txt")" -eq "$zeilen" ] || { echo "Fehler: json unvollständig" >&2; exit 1; }

# Agreement: the calculator's distance is rounded to hundredths, the peers'
# are not. They agree when the calculator's is the peer's rounded, give or
# take the calculator's pi: 3.141592654 is 1.3e-10 too large, which moves a
# distance by up to 1.3e-10 of itself, and so a peer's distance that lies
# that close to a rounding boundary may round the other way (an "edge
# case"). Anything beyond that is a disagreement; so is a gap of more than a
# centimetre between the two peers. Lines the calculator rejects (none for
# random pairs, in practice) are left out.
paste "$arbeit/text.txt" "$arbeit/geod.txt" "$arbeit/geodsolve.txt" | awk -v ein="$arbeit/zwoelf.txt" '
    function abstand(a, b) { return a > b ? a - b : b - a }
    BEGIN { FS = "\t| +" }
    {
        getline paar <ein
        if ($1 ~ /^Fehler/) { ausgelassen++; next }
        wir = $2; geod = $5; gs = $8 / 1000
        verglichen++
        grenze = 0.005 + 2e-10 * geod + 1e-9
        if (abstand(geod, gs) > 0.00001 || abstand(wir, geod) > grenze || abstand(wir, gs) > grenze) {
            abweichend++
            if (abweichend <= 5)
                printf "  Abweichung in Zeile %d (%s): grosskreis-cli %s km, geod %s km, GeodSolve %.6f km\n",
                    NR, paar, wir, geod, gs
        } else if (abstand(wir, geod) > 0.005 + 1e-9) {
            grenzfall++
        }
    }
    END {
        printf "Entfernungen: %d Paare verglichen, %d ausgelassen: %d auf das Hundertstel gleich, %d Grenzfälle des Rundens, %d Abweichungen\n",
            verglichen, ausgelassen, verglichen - grenzfall - abweichend, grenzfall, abweichend
        exit abweichend > 0
    }' || uebereinstimmung=nein

echo
echo "$zeilen Positionspaare, Rechenzeit (user + sys), bestes von 3 Runden:"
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
echo "Verhältnisse:"
ziele_gehalten=ja
verhaeltnis() { # TEXT ZAEHLER NENNER ZIEL VERGLEICH
    local ergebnis
    ergebnis=$(awk -v t="$1" -v z="$2" -v n="$3" -v ziel="$4" -v art="$5" 'BEGIN {
        v = z / n
        gehalten = art == "mindestens" ? v >= ziel : v <= ziel
        printf "  %-44s %5.2f   (Ziel: %s %s) %s\n", t, v, art, ziel, gehalten ? "gehalten" : "VERFEHLT"
    }')
    echo "$ergebnis"
    [[ $ergebnis == *gehalten ]] || ziele_gehalten=nein
}
verhaeltnis "Text schneller als geod -I, Faktor" "${zeit[geod]}" "${zeit[text]}" 3 mindestens
verhaeltnis "Text schneller als GeodSolve -i, Faktor" "${zeit[GeodSolve]}" "${zeit[text]}" 8 mindestens
verhaeltnis "Zeit csv / Zeit Text" "${zeit[csv]}" "${zeit[text]}" 1.3 höchstens
verhaeltnis "Zeit json / Zeit Text" "${zeit[json]}" "${zeit[text]}" 1.3 höchstens
echo
if [ "${uebereinstimmung:-ja}" = nein ]; then
    echo "Die drei Programme weichen voneinander ab (siehe oben)." >&2
    exit 1
fi
echo "Ziele: $([ "$ziele_gehalten" = ja ] && echo "alle gehalten" || echo "nicht alle gehalten")"
