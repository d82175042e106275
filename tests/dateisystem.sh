#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with a tiny tmpfs of its own at $GROSSKREIS_VOLL:
#   dateisystem.sh PROGRAM [ARG...]
# The mount lives in a private mount namespace (as root directly, otherwise
# in a user namespace) and vanishes with the program. Exits 77 (skipped)
# where neither is allowed, as in many containers.
set -uo pipefail
ort=$(mktemp -d)
trap 'rmdir "$ort" 2>/dev/null || true' EXIT
innen='mount -t tmpfs -o size=64k,mode=0700 grosskreis-voll "$0" || exit 77; GROSSKREIS_VOLL="$0" exec "$@"'
if unshare --mount true 2>/dev/null; then
    unshare --mount sh -c "$innen" "$ort" "$@"
elif unshare --user --map-root-user --mount true 2>/dev/null; then
    unshare --user --map-root-user --mount sh -c "$innen" "$ort" "$@"
else
    echo "übersprungen: kein eigenes tmpfs möglich (weder Mount- noch Benutzernamensraum)"
    exit 77
fi
