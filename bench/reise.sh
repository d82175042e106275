#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Journeys: a journey of 200 stations computed, with its times and written
# (Google Benchmark, bench/bench_reise.cpp; target at most 20 ms), and the
# batch of journeys, grosskreis-cli --reisen in text on one thread (-j 1),
# in legs per second (target at least 100 000): once with positions, once
# with airport codes in the flight syntax, each with and without times.
# CPU time (user + sys) of the best of five runs, answers to /dev/null.
# Usage: bash bench/reise.sh [REISEN]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}" libbenchmark-dev
BUILD="$BUILD_WURZEL/bench"
cmake -S "$PROJEKT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target bench_reise grosskreis-cli >/dev/null
LC_ALL=C.UTF-8 "$BUILD/bench/bench_reise" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

reisen=${1:-50000}
cli="$BUILD/cli/grosskreis-cli"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# Five stations (four legs) a line: positions spread over the sphere, and
# codes of 24 large airports.
awk -v n="$reisen" 'BEGIN { srand(24); for (i = 0; i < n; ++i) { z = "";
    for (k = 0; k < 5; ++k) { s = 2 * rand() - 1; b = atan2(s, sqrt(1 - s * s)) * 57.29577951; l = 360 * rand() - 180;
        z = z (k ? ";" : "") sprintf("%.5f %.5f", b, l) } print z } }' >"$arbeit/positionen.txt"
awk -v n="$reisen" 'BEGIN { srand(24); split("FRA JFK LAX HNL NRT SIN DXB LHR CDG SYD GRU JNB ORD ATL PEK DEL MEX YYZ SFO MUC ICN BKK IST MAD", c);
    for (i = 0; i < n; ++i) { z = ""; vor = 0;
        for (k = 0; k < 5; ++k) { do j = int(24 * rand()) + 1; while (j == vor); vor = j; z = z (k ? "-" : "") c[j] }
        print z } }' >"$arbeit/codes.txt"
beine=$((reisen * 4))
# miss NAME EINGABE OPTIONEN...: the best CPU time of five runs, in legs/s.
miss() {
    local name=$1 ein=$2 beste="" t
    shift 2
    for _ in 1 2 3 4 5; do
        t=$({ TIMEFORMAT='%U %S'; time "$cli" --reisen -j 1 "$@" <"$ein" >/dev/null 2>&1 || true; } 2>&1 |
            awk '{ print $1 + $2 }')
        if [ -z "$beste" ] || awk -v a="$t" -v b="$beste" 'BEGIN { exit !(a < b) }'; then beste=$t; fi
    done
    awk -v name="$name" -v t="$beste" -v n="$beine" \
        'BEGIN { r = n / t; printf "%-40s %8.3f s CPU  %9.0f Etappen/s  %s\n", name, t, r, (r >= 100000 ? "≥ 100 000 ✔" : "< 100 000 ✘") }'
}
zeiten=(--geschwindigkeit 450kn --abfahrt 2026-12-20T10:00)
echo "--reisen, $reisen Reisen zu je 4 Etappen, Text, ein Thread:"
miss "Positionen" "$arbeit/positionen.txt"
miss "Positionen mit Zeiten" "$arbeit/positionen.txt" "${zeiten[@]}"
miss "Flughafencodes" "$arbeit/codes.txt"
miss "Flughafencodes mit Zeiten" "$arbeit/codes.txt" "${zeiten[@]}"
