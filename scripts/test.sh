#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything (installing what is missing) and runs every test: the
# normal build, the same suite under AddressSanitizer and UBSan, and bounded
# runs of the fuzz targets.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
installiere "${PAKETE_BAU[@]}" "${PAKETE_TEST[@]}"
deutsches_gebietsschema
cd "$PROJEKT"
for preset in dev asan fuzz; do
    echo "== $preset =="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)"
    ctest --preset "$preset" --parallel "$(nproc)"
done
