# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the program's windows as a screen reader sees them, through AT-SPI.

Started by zugang.sh inside Xvfb and a session bus of its own:
    python3 zugang_atspi.py PROGRAM

It starts the program, fills the calculator's rows through the fields' own
editable text and presses "Berechne" through its action, opens the map
window (Ctrl+K), the search window (Ctrl+F), the Info dialog and the error
box, and checks in each window
that every control a user can reach has a name of its own: no two alike, none
empty. The parts of a combo box (its list and edit field) belong to it. Then
it checks what the names say where they say most: the twelve selectors, the
facts with their values, the map described by the route.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

# Roles of the items inside a control, which are named by their text.
TEILE = {"list item", "table cell", "table column header", "table row header", "column header", "row header"}
WARTEZEIT = 20  # seconds for a window or a change to appear

fehler = []


def pruefe(bedingung, meldung):
    if not bedingung:
        fehler.append(meldung)


def warte(bedingung, was):
    ende = time.monotonic() + WARTEZEIT
    while time.monotonic() < ende:
        try:
            ergebnis = bedingung()
        except Exception:  # the tree changes while it is read
            ergebnis = None
        if ergebnis:
            return ergebnis
        time.sleep(0.1)
    raise SystemExit(f"Fehler: {was} erschien nicht")


def kinder(objekt):
    for i in range(objekt.childCount):
        kind = objekt.getChildAtIndex(i)
        if kind is not None:
            yield kind


def rolle(objekt):
    return objekt.getRoleName()


def zeigt(objekt):
    return objekt.getState().contains(pyatspi.STATE_SHOWING)


def alle(objekt):
    yield objekt
    for kind in kinder(objekt):
        yield from alle(kind)


def steuerelemente(objekt):
    """The controls a user reaches: showing and focusable, a combo box
    without its parts, items of lists and tables left to their control."""
    for kind in kinder(objekt):
        if not zeigt(kind):
            continue
        zustand = kind.getState()
        if zustand.contains(pyatspi.STATE_FOCUSABLE) and rolle(kind) not in TEILE:
            yield kind
            if rolle(kind) == "combo box":
                continue
        yield from steuerelemente(kind)


def finde(objekt, name=None, art=None):
    for o in alle(objekt):
        if (name is None or o.name == name) and (art is None or rolle(o) == art):
            return o
    return None


def fenster(programm, name):
    return warte(lambda: next((f for f in kinder(programm) if f.name == name and zeigt(f)), None),
                 f"Das Fenster „{name}“")


def druecke(objekt):
    aktionen = objekt.queryAction()
    for i in range(aktionen.nActions):
        if aktionen.getName(i) == "Press":
            aktionen.doAction(i)
            return
    raise SystemExit(f"Fehler: {objekt.name} hat keine Aktion „Press“")


def taste(zeichen, strg=False):
    """A key as the keyboard sends it, Ctrl held down where asked."""
    steuerung = 37  # Control_L in Xvfb's keymap
    if strg:
        Atspi.generate_keyboard_event(steuerung, None, Atspi.KeySynthType.PRESS)
    Atspi.generate_keyboard_event(zeichen, None, Atspi.KeySynthType.SYM)
    if strg:
        Atspi.generate_keyboard_event(steuerung, None, Atspi.KeySynthType.RELEASE)


def klicke(objekt):
    r = objekt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    Atspi.generate_mouse_event(r.x + r.width // 2, r.y + r.height // 2, "b1c")


def pruefe_fenster(f, erwartet_mindestens=1):
    """Every control of the window named, and named apart."""
    gesehen = {}
    liste = list(steuerelemente(f))
    print(f"„{f.name}“ ({rolle(f)}): {len(liste)} Bedienelemente")
    for s in liste:
        name = s.name.strip()
        print(f"    {rolle(s)}: „{name}“" + (f" – {s.description}" if s.description else ""))
        pruefe(name, f"„{f.name}“: ein Bedienelement ({rolle(s)}) ohne Namen")
        if name:
            pruefe(name not in gesehen, f"„{f.name}“: zwei Bedienelemente heißen „{name}“")
            gesehen[name] = s
    pruefe(len(liste) >= erwartet_mindestens, f"„{f.name}“: nur {len(liste)} Bedienelemente gefunden")
    return gesehen


def auswahlfelder(rechner):
    return [o for o in alle(rechner) if rolle(o) == "combo box"]


def setze(auswahl, text):
    eingabe = next(k for k in kinder(auswahl) if rolle(k) == "text")
    eingabe.queryEditableText().setTextContents(text)


def main():
    programm_datei = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)  # starts the bus before the program asks for it
    prozess = subprocess.Popen([programm_datei], stderr=subprocess.DEVNULL)
    try:
        programm = warte(lambda: next((a for a in kinder(desktop) if a.name == "grosskreis"), None),
                         "Das Programm im AT-SPI-Baum")
        pruefe_alles(programm)
    finally:
        prozess.terminate()
        prozess.wait(10)
    if fehler:
        print("\n".join(["", "Fehler:"] + ["  " + f for f in fehler]))
        return 1
    print("\nAlle Bedienelemente haben eigene Namen.")
    return 0


def pruefe_alles(programm):
    # Qt lists no menus in the tree (it tells of them by focus events), so the
    # context menus are left to the unit tests.
    rechner = fenster(programm, "Zentavo Großkreis-Koordinatenrechner 1.1")
    namen = pruefe_fenster(rechner, 17)
    # The twelve selectors by what they hold, each with a description.
    erwartet = [f"{zeile}: {achse}, {teil}" for zeile in ("von", "nach") for achse in ("Breite", "Länge")
                for teil in ("Grad", "Minuten", "Sekunden")]
    auswahl = {a.name: a for a in auswahlfelder(rechner)}
    pruefe(sorted(auswahl) == sorted(erwartet), f"Die Auswahlfelder heißen {sorted(auswahl)}")
    for a in auswahl.values():
        pruefe(a.description, f"„{a.name}“ hat keine Beschreibung")
    for ergebnis in ("Entfernung in km", "Kurs in Grad"):
        pruefe(ergebnis in namen and namen[ergebnis].description, f"Das Ergebnisfeld „{ergebnis}“ fehlt")

    # A failed calculation: the error box.
    setze(auswahl["von: Breite, Grad"], "x")
    druecke(namen["Berechne"])
    box = fenster(programm, "grosskreis")
    pruefe("Meldung" in pruefe_fenster(box), "Der Fehlerkasten nennt seine Meldung nicht")
    druecke(finde(box, "OK", "push button"))
    warte(lambda: not zeigt(box) or box not in list(kinder(programm)), "Das Schließen des Fehlerkastens")

    # Speyer - Berlin, entered and calculated as a screen reader's user does.
    for name, text in zip(erwartet, "49 18 21 8 27 11 52 31 0 13 24 0".split()):
        setze(auswahl[name], text)
    druecke(namen["Berechne"])
    warte(lambda: finde(rechner, "Entfernung in km").queryText().getText(0, -1) == "498,08", "Das Ergebnis")

    # Ctrl+K and Ctrl+F with the pointer's click on a label of the calculator.
    klicke(finde(rechner, "von:", "label"))
    time.sleep(0.3)
    taste(ord("k"), strg=True)
    karte = fenster(programm, "Großkreis – Karte und Details")
    angaben = pruefe_fenster(karte, 8)
    pruefe("Entfernung auf der Kugel: 498,08 km" in angaben, "Die Entfernung nennt nicht, was sie ist")
    pruefe("Anfangskurs auf dem Ellipsoid: 42,35°" in angaben, "Der Kurs auf dem Ellipsoid fehlt")
    kartenbild = angaben.get("Karte")
    pruefe(kartenbild is not None and kartenbild.description.startswith("Großkreis von 49° 18′ 21″ N"),
           "Die Karte beschreibt die Route nicht: " + (kartenbild.description if kartenbild else "–"))
    tafel = angaben.get("Wegpunkte")
    pruefe(tafel is not None and tafel.description.startswith("Spalten: Punkt, Breite, Länge"),
           "Die Tafel der Wegpunkte nennt ihre Spalten nicht")

    klicke(finde(rechner, "von:", "label"))
    time.sleep(0.3)
    taste(ord("f"), strg=True)
    pruefe("Treffer" in pruefe_fenster(fenster(programm, "Ort suchen"), 4), "Die Trefferliste hat keinen Namen")

    # The Info dialog through its button's action.
    druecke(namen["Info"])
    info = fenster(programm, "Info")
    pruefe_fenster(info, 2)
    druecke(finde(info, "Zurück", "push button"))


if __name__ == "__main__":
    sys.exit(main())
