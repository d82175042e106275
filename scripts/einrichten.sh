# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up for run.sh and test.sh: installs the Debian packages the
# project needs, then configures and builds it. Meant to be sourced.
set -euo pipefail

PROJEKT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_WURZEL="${GROSSKREIS_BUILD:-$PROJEKT/build}"

# Packages to build and run the calculator; libgeonames has the towns the
# place finder knows, locales the German locale the tests run under,
# libxcb1-dev the X11 events that tell of a window's new frame, tzdata the
# time zones of a journey's arrivals.
PAKETE_BAU=(cmake ninja-build g++ gzip qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
            fonts-liberation2 fontconfig libgeographiclib-dev nlohmann-json3-dev pkg-config libgeonames-dev
            locales libxcb1-dev tzdata)
# Extra packages for the test suite; adwaita-qt6 lets the layout tests run
# under the GNOME desktop's Qt styles too; libxml2-utils (xmllint) checks GPX
# files against the schema and gpsbabel reads them back; xvfb, openbox,
# xdotool and x11-utils show the windows under a real window manager; a
# session bus, the AT-SPI bus and pyatspi let tests/zugang.sh read the
# windows as a screen reader does; python3's zoneinfo checks a journey's
# local times.
PAKETE_TEST=(googletest libgtest-dev desktop-file-utils appstream man-db python3 python3-debian clang-format clang
             libclang-rt-14-dev adwaita-qt6 libxml2-utils gpsbabel xvfb xauth openbox xdotool x11-utils dbus
             at-spi2-core python3-pyatspi)

fehlende_pakete() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
    done
}

installiere() {
    local fehlend
    fehlend=$(fehlende_pakete "$@")
    [ -z "$fehlend" ] && return 0
    # shellcheck disable=SC2086
    echo "Installiere fehlende Pakete: $(echo $fehlend)"
    local als_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            als_root=(sudo)
        else
            echo "Fehler: Pakete fehlen ($(echo $fehlend)), aber ohne root-Rechte und ohne sudo" \
                 "kann ich sie nicht installieren. Bitte als root: apt-get install $(echo $fehlend)" >&2
            exit 1
        fi
    fi
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Fehler: apt-get fehlt; bitte installieren: $(echo $fehlend)" >&2
        exit 1
    fi
    # shellcheck disable=SC2086
    if ! { "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
           "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $fehlend; }; then
        echo "Fehler: Die Pakete konnten nicht installiert werden: $(echo $fehlend)" >&2
        exit 1
    fi
}

als_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        return 1
    fi
}

# The locale de_DE.UTF-8, which the tests and the benchmarks run under as a
# German desktop does (the place finder's German names no longer need it).
# Generated with locale-gen (Debian's way, kept in /etc/locale.gen) where it
# is missing.
deutsches_gebietsschema() {
    locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' && return 0
    echo "Erzeuge das Gebietsschema de_DE.UTF-8"
    local zeile='de_DE.UTF-8 UTF-8'
    if ! { als_root sed -i "s/^# *$zeile\$/$zeile/" /etc/locale.gen &&
           { grep -qx "$zeile" /etc/locale.gen || echo "$zeile" | als_root tee -a /etc/locale.gen >/dev/null; } &&
           als_root locale-gen >/dev/null; }; then
        echo "Fehler: Das Gebietsschema de_DE.UTF-8 fehlt und ließ sich nicht erzeugen. Bitte als root:" \
             "echo '$zeile' >> /etc/locale.gen && locale-gen" >&2
        exit 1
    fi
}

baue() {
    cmake -S "$PROJEKT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$BUILD" --parallel "$(nproc)"
}
