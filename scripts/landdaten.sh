#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the map's data in data/karte/ from Natural Earth as the npm
# package world-atlas 2.0.2 redistributes it (TopoJSON): the land polygons at
# 1:110m and 1:50m (land-110m.json, land-50m.json -> land-110m.bin,
# land-50m.bin) and the borders between countries at 1:50m
# (countries-50m.json -> grenzen-50m.bin). A maintainer's step, not part of
# building or testing: the results are checked in. Needs npm and node
# (Debian: apt-get install npm) and the npm registry.
source "$(dirname "${BASH_SOURCE[0]}")/npmpaket.sh"
# The tarball's checksum as the registry lists it; another one means other data.
hole_npm_paket world-atlas@2.0.2 \
    sha512-IXfV0qwlKXpckz1FhwXVwKRjiIhOnWttOskm5CtxMsjgE/MXAYRHWJqgXOpM8IkcPBoXnyTU5lFHcYa5ChG0LQ==
tar -xzf world-atlas-*.tgz package/land-110m.json package/land-50m.json package/countries-50m.json
ziel="$PROJEKT/data/karte"
node "$PROJEKT/scripts/landdaten.mjs" package/land-110m.json "$ziel/land-110m.bin"
node "$PROJEKT/scripts/landdaten.mjs" package/land-50m.json "$ziel/land-50m.bin"
node "$PROJEKT/scripts/landdaten.mjs" package/countries-50m.json "$ziel/grenzen-50m.bin" grenzen
