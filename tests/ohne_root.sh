#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as an unprivileged user when started as root (as CI
# does), so that checks of unwritable places hold for root and for users
# alike:   ohne_root.sh PROGRAM [ARG...]
# Exits 77 (skipped) when not root, or when that user cannot reach the
# program.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "übersprungen: läuft ohnehin nicht als root"
    exit 77
fi
als_nutzer=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if ! command -v setpriv >/dev/null 2>&1 || ! "${als_nutzer[@]}" test -x "$1"; then
    echo "übersprungen: kein Zugriff als unprivilegierter Benutzer auf $1"
    exit 77
fi
exec "${als_nutzer[@]}" env HOME=/tmp XDG_RUNTIME_DIR= "$@"
