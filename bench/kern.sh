#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core benchmark (Google Benchmark): one calculation texts in, texts out;
# the formula alone; the two conversions alone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/einrichten.sh"
installiere "${PAKETE_BAU[@]}" libbenchmark-dev
BUILD="$BUILD_WURZEL/bench"
baue -DCMAKE_BUILD_TYPE=Release -DGROSSKREIS_TESTS=OFF >/dev/null
"$BUILD/bench/bench_kern" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
