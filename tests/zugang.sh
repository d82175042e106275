#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds in the program: starts it under Xvfb with a
# session bus of its own and Qt's AT-SPI bridge switched on, and walks the
# accessible tree of every window through AT-SPI (zugang_atspi.py):
#   zugang.sh PROGRAM
# Exits 77 (skipped) with the reason when a piece is missing: Xvfb,
# dbus-run-session, the AT-SPI bus (at-spi2-core) or Python's pyatspi.
set -euo pipefail
hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${GROSSKREIS_IN_XVFB:-}" ]; then
    for werkzeug in xvfb-run dbus-run-session; do
        if ! command -v "$werkzeug" >/dev/null 2>&1; then
            echo "übersprungen: $werkzeug fehlt (Pakete xvfb und dbus)"
            exit 77
        fi
    done
    if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
        echo "übersprungen: der AT-SPI-Bus fehlt (Paket at-spi2-core)"
        exit 77
    fi
    # Debian's own Python, which has the distribution's pyatspi.
    if ! /usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1; then
        echo "übersprungen: pyatspi fehlt (Paket python3-pyatspi)"
        exit 77
    fi
    GROSSKREIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
        dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
# The real window system, whatever the tests around use; the bridge on
# without a desktop that asks for it; the program's German texts.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=de_DE.UTF-8 LANGUAGE=
unset QT_SCALE_FACTOR QT_STYLE_OVERRIDE
exec /usr/bin/python3 "$hier/zugang_atspi.py" "$@"
