#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where a course leads, the position against the route and what is near
# (Google Benchmark, bench/bench_richtung.cpp): the direct problem on the
# sphere and on WGS84, Route::standort, the small circle, and the nearest
# places out of all ~30 000, against the 2 ms a query may take. Builds only
# what the benchmark needs (Release).
# Usage: bash bench/richtung.sh [Google Benchmark options]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}" libbenchmark-dev
BUILD="$BUILD_WURZEL/bench"
cmake -S "$PROJEKT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target bench_richtung >/dev/null
LC_ALL=C.UTF-8 "$BUILD/bench/bench_richtung" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
