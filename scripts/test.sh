#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
installiere "${PAKETE_BAU[@]}" "${PAKETE_TEST[@]}"
BUILD="$BUILD_WURZEL/test"
baue -DGROSSKREIS_TESTS=ON -DGROSSKREIS_WERROR=ON
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
