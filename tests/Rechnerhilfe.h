// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator window's tests share: the window as the user finds
// it, a key pressed in it, its twelve selectors in the two orders the tests
// speak of, and a catch for what would go into the error box.
#pragma once

#include "Fehlerbox.h"
#include "Unit1.h"

#include <QComboBox>
#include <QStringList>
#include <QtTest>

#include <array>
#include <memory>

namespace testhilfe {

using grosskreis::rechner::TForm1;

// A calculator window as the user finds it after start-up: shown and
// active. Wait for it with QTest::qWaitForWindowExposed().
inline std::unique_ptr<TForm1> zeigeRechner()
{
    auto fenster = std::make_unique<TForm1>();
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    return fenster;
}

// A key pressed with the focus on `ziel`, in its active window; through the
// shortcut map, as a user's key press goes.
inline void druecke(QWidget* ziel, int taste, Qt::KeyboardModifiers mit = Qt::NoModifier)
{
    QApplication::setActiveWindow(ziel->window());
    QVERIFY(QTest::qWaitForWindowActive(ziel->window()));
    ziel->setFocus();
    QTest::keyClick(ziel, static_cast<Qt::Key>(taste), mit);
}

using Auswahlen = std::array<QComboBox*, 12>;

// In the order the calculation reads them: start latitude d m s,
// destination latitude d m s, start longitude d m s, destination longitude
// d m s.
inline Auswahlen auswahlen(const TForm1& f)
{
    return {f.vNB_CB, f.vNBm_CB, f.vNBs_CB, f.nNB_CB, f.nNBm_CB, f.nNBs_CB,
            f.vOL_CB, f.vOLm_CB, f.vOLs_CB, f.nOL_CB, f.nOLm_CB, f.nOLs_CB};
}

// Row by row as the window shows them: the von row (latitude d m s,
// longitude d m s), then the nach row.
inline Auswahlen zeilen(const TForm1& f)
{
    return {f.vNB_CB, f.vNBm_CB, f.vNBs_CB, f.vOL_CB, f.vOLm_CB, f.vOLs_CB,
            f.nNB_CB, f.nNBm_CB, f.nNBs_CB, f.nOL_CB, f.nOLm_CB, f.nOLs_CB};
}

// The edit texts of `auswahl` as one list.
inline QStringList texte(const Auswahlen& auswahl)
{
    QStringList t;
    for (const QComboBox* a : auswahl)
        t << a->currentText();
    return t;
}

// Puts twelve space-separated texts into the edit fields of `auswahl`.
inline void setzeTexte(const Auswahlen& auswahl, const QString& leerGetrennt)
{
    const QStringList t = leerGetrennt.split(QLatin1Char(' '));
    for (std::size_t i = 0; i < auswahl.size(); ++i)
        auswahl[i]->setEditText(t.value(int(i)));
}

// While it lives, the messages that would go into the error box are appended
// to `ziel` as the box would show them.
class Meldungsfang {
public:
    explicit Meldungsfang(QStringList& ziel)
        : vorher_(grosskreis::plattform::setzeFehleranzeige(
              [&ziel](const QString& m) { ziel << grosskreis::plattform::mitPunkt(m); }))
    {
    }
    ~Meldungsfang() { grosskreis::plattform::setzeFehleranzeige(vorher_); }
    Meldungsfang(const Meldungsfang&) = delete;
    Meldungsfang& operator=(const Meldungsfang&) = delete;

private:
    grosskreis::plattform::Fehleranzeige vorher_;
};

} // namespace testhilfe
