#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculator (installing what is missing) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
installiere "${PAKETE_BAU[@]}"
deutsches_gebietsschema
BUILD="$BUILD_WURZEL/app"
baue -DGROSSKREIS_TESTS=OFF -DGROSSKREIS_BENCH=OFF
exec "$BUILD/ui/grosskreis" "$@"
