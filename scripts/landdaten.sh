#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the map's land data, data/karte/land-110m.bin, from Natural
# Earth's 1:110m land polygons as the npm package world-atlas 2.0.2
# redistributes them (TopoJSON, land-110m.json). A maintainer's step, not part
# of building or testing: the result is checked in. Needs npm and node
# (Debian: apt-get install npm) and the npm registry.
set -euo pipefail
PROJEKT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PAKET=world-atlas@2.0.2
# The tarball's checksum as the registry lists it; another one means other data.
INTEGRITAET=sha512-IXfV0qwlKXpckz1FhwXVwKRjiIhOnWttOskm5CtxMsjgE/MXAYRHWJqgXOpM8IkcPBoXnyTU5lFHcYa5ChG0LQ==

for programm in npm node tar; do
    command -v "$programm" >/dev/null 2>&1 || { echo "Fehler: $programm fehlt (Debian: apt-get install npm)" >&2; exit 1; }
done
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"
npm pack "$PAKET" --json --silent >pack.json
gefunden=$(node -e 'const p = require("./pack.json")[0]; console.log(p.integrity)')
if [ "$gefunden" != "$INTEGRITAET" ]; then
    echo "Fehler: $PAKET hat die Prüfsumme $gefunden statt $INTEGRITAET" >&2
    exit 1
fi
tar -xzf world-atlas-*.tgz package/land-110m.json
node "$PROJEKT/scripts/landdaten.mjs" package/land-110m.json "$PROJEKT/data/karte/land-110m.bin"
