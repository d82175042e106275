#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of what gets installed: test_paket.sh CHECK SOURCE_DIR BUILD_DIR VERSION
#   desktop      the menu entry passes desktop-file-validate
#   metainfo     the AppStream file passes appstreamcli validate
#   handbuch     both manual pages render without warnings
#   installation an install into a temporary DESTDIR holds exactly the expected files
#   copyright    data/copyright is machine-readable (copyright-format 1.0), every
#                licence it names has its text, and every Files pattern matches a file
#   version      the release data written by hand (manual pages, AppStream
#                releases, changelog) name VERSION, the project's version
# Exits 77 (skipped) when the tool a check needs is missing.
set -euo pipefail
pruefung=$1 quelle=$2 bau=$3 version=${4:-}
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
copyright)
    [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import debian.copyright' 2>/dev/null ||
        { echo "übersprungen: python3-debian fehlt"; exit 77; }
    cd "$quelle"
    /usr/bin/python3 - data/copyright <<'PY'
import glob, re, sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    c = Copyright(f, strict=True)
texte = {p.license.synopsis for p in c.all_license_paragraphs()}
fehler = []
for p in c.all_files_paragraphs():
    for name in re.split(r" and | or ", p.license.synopsis):
        if not p.license.text and name not in texte:
            fehler.append(f"{p.files}: Lizenz {name} ohne Text")
    for muster in p.files:
        if muster != "*" and not glob.glob(muster, recursive=True):
            fehler.append(f"{muster}: passt auf keine Datei")
print("\n".join(fehler) or "in Ordnung")
sys.exit(1 if fehler else 0)
PY
    ;;
version)
    fehler=0
    abweichung() {
        echo "$1: $2 statt $version"; fehler=1
    }
    for seite in "$quelle"/data/man/*.1; do
        gefunden=$(sed -n 's/^\.TH .* "Großkreisrechner \([^"]*\)" .*/\1/p' "$seite")
        [ "$gefunden" = "$version" ] || abweichung "$seite (.TH)" "»$gefunden«"
    done
    gefunden=$(grep -o -m1 '<release version="[^"]*"' "$quelle/data/$id.metainfo.xml" | cut -d'"' -f2 || true)
    [ "$gefunden" = "$version" ] || abweichung "$id.metainfo.xml (neueste <release>)" "»$gefunden«"
    gefunden=$(sed -n '1s/^grosskreis (\([^)]*\)).*/\1/p' "$quelle/data/changelog")
    [ "$gefunden" = "$version" ] || abweichung "changelog (erster Eintrag)" "»$gefunden«"
    [ "$fehler" = 0 ] && echo "überall $version"
    exit "$fehler"
    ;;
*)
    echo "unbekannte Prüfung: $pruefung" >&2
    exit 2
    ;;
esac
