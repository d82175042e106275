#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/paket/grosskreis_<version>_<arch>.deb
# (installing what is missing, dpkg-shlibdeps among it).
source "$(dirname "${BASH_SOURCE[0]}")/einrichten.sh"
installiere "${PAKETE_BAU[@]}" dpkg-dev
BUILD="$BUILD_WURZEL/paket"
baue -DGROSSKREIS_TESTS=OFF -DGROSSKREIS_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr
cd "$BUILD"
cpack -G DEB
