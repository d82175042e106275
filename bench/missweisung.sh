#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The magnetic variation (Google Benchmark, bench/bench_missweisung.cpp): one
# evaluation of the model, a day's Missweisung, the magnetic courses of a
# waypoint table, reading the coefficients; then grosskreis-cli's batch mode
# on 200 000 lines with and without --missweisung. Builds only what it needs
# (Release).
# Usage: bash bench/missweisung.sh [Google Benchmark options]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}" libbenchmark-dev
# GROSSKREIS_BENCH_BAU names a build folder that is already configured (the
# dev build, say) to measure there instead.
BUILD="${GROSSKREIS_BENCH_BAU:-$BUILD_WURZEL/bench}"
if [ -z "${GROSSKREIS_BENCH_BAU:-}" ]; then
    cmake -S "$PROJEKT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
fi
cmake --build "$BUILD" --parallel "$(nproc)" --target bench_missweisung grosskreis-cli >/dev/null
LC_ALL=C.UTF-8 "$BUILD/bench/bench_missweisung" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"

eingabe=$(mktemp)
trap 'rm -f "$eingabe"' EXIT
awk 'BEGIN { srand(25); for (i = 0; i < 200000; ++i)
    printf "%d %d 0 %d %d 0 %d %d 0 %d %d 0\n", int(rand()*170)-85, int(rand()*60), int(rand()*170)-85,
           int(rand()*60), int(rand()*360)-180, int(rand()*60), int(rand()*360)-180, int(rand()*60) }' >"$eingabe"
for format in text json; do
    for zusatz in "" "--missweisung --datum 2027-03-14"; do
        anfang=$(date +%s.%N)
        # shellcheck disable=SC2086
        LC_ALL=C "$BUILD/cli/grosskreis-cli" --format "$format" $zusatz -j1 - <"$eingabe" >/dev/null
        ende=$(date +%s.%N)
        echo "$format ${zusatz:-(ohne)}: $(awk "BEGIN { printf \"%.2f\", $ende - $anfang }") s für 200000 Zeilen"
    done
done
