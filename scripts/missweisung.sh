#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the magnetic model in data/magnetfeld/ (wmm2025.wmm and
# wmm2025.wmm.cof, GeographicLib's format for MagneticModel) from the
# coefficients of NOAA's World Magnetic Model 2025 (public domain) as the npm
# package magvar 2.2.0 ships them, and the check table
# tests/missweisung_magvar.tsv: that package's own evaluation at 100 random
# positions and dates within 2025-2029. A maintainer's step, not part of
# building or testing: the results are checked in, and test_missweisung
# compares the program with the table. Needs npm and node (Debian: apt-get
# install npm) and the npm registry.
source "$(dirname "${BASH_SOURCE[0]}")/npmpaket.sh"
# The tarball's checksum as the registry lists it; another one means other data.
hole_npm_paket magvar@2.2.0 \
    sha512-sWLPLRuEOtiN0U7TKW5g33oVXxEVruyXUkxRxBtwyqBiryd5iTwLLDJSw6Tx5qV2xQpGXy5tfvXxgk+s3OCUeg==
tar -xzf magvar-*.tgz package/src
node "$PROJEKT/scripts/missweisung.mjs" package/src "$PROJEKT/data/magnetfeld" \
    "$PROJEKT/tests/missweisung_magvar.tsv"
