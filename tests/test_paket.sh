#!/usr/bin/env bash
# Checks of what gets installed: test_paket.sh CHECK SOURCE_DIR BUILD_DIR
#   desktop      the menu entry passes desktop-file-validate
#   metainfo     the AppStream file passes appstreamcli validate
#   handbuch     both manual pages render without warnings
#   installation an install into a temporary DESTDIR holds exactly the expected files
# Exits 77 (skipped) when the tool a check needs is missing.
set -euo pipefail
pruefung=$1 quelle=$2 bau=$3
id=com.example.Grosskreisrechner

braucht() {
    command -v "$1" >/dev/null 2>&1 || { echo "übersprungen: $1 fehlt (Paket $2)"; exit 77; }
}

case "$pruefung" in
desktop)
    braucht desktop-file-validate desktop-file-utils
    ausgabe=$(desktop-file-validate "$quelle/data/$id.desktop")
    echo "$ausgabe"
    ! grep -q -E 'error|warning' <<<"$ausgabe"
    ;;
metainfo)
    braucht appstreamcli appstream
    appstreamcli validate --no-net "$quelle/data/$id.metainfo.xml"
    ;;
handbuch)
    braucht man man-db
    for seite in "$quelle"/data/man/*.1; do
        warnungen=$(MANWIDTH=80 man --warnings -l "$seite" 2>&1 >/dev/null)
        if [ -n "$warnungen" ]; then
            echo "$seite:"; echo "$warnungen"; exit 1
        fi
    done
    ;;
installation)
    ziel=$(mktemp -d)
    trap 'rm -rf "$ziel"' EXIT
    DESTDIR="$ziel" cmake --install "$bau" --prefix /usr >/dev/null
    diff -u "$quelle/tests/installierte_dateien.txt" <(cd "$ziel" && find . -type f -o -type l | sort)
    ;;
*)
    echo "unbekannte Prüfung: $pruefung" >&2
    exit 2
    ;;
esac
