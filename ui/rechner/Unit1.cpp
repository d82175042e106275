// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Anordnung.h"
#include "Dezimaltrenner.h"
#include "Fehlerbox.h"
#include "Formanpassung.h"
#include "Grosskreis.h"
#include "Infou.h"

#include <memory>
#include <string>

namespace grosskreis::rechner {

namespace {

// What the stored layout cannot say by itself: where the window opens, and
// how wide labels and fields must be under the style and font in use.
void ordneAn(TForm1& fenster)
{
    plattform::setzePosition(&fenster, QPoint(293, 281)); // the frame's top-left corner
    passeBeschriftungenAn(&fenster);
    passeFeldAn(fenster.Ergebnis, QStringLiteral("20037,51")); // half the circumference
    passeFeldAn(fenster.erg_E, QStringLiteral("359,99"));
    schaffeAbstand(&fenster);
    macheAuswahlenKompakt(&fenster);
    radNurMitFokus(&fenster);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    ordneAn(*this);

    plattform::verbinde(EndeB, &QPushButton::clicked, this, &TForm1::EndeBClick);
    plattform::verbinde(BerechneB, &QPushButton::clicked, this, &TForm1::BerechneBClick);
    plattform::verbinde(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    plattform::behandle([this] { FormCreate(); });
    BerechneB->setFocus(); // first in tab order: Enter or Space calculates
}

void TForm1::FormCreate()
{
    // Start and destination both at Speyer am Rhein, 49° 18′ 21″ N, 8° 27′ 11″ E.
    vNB_CB->setCurrentIndex(49);
    vNBm_CB->setCurrentIndex(18);
    vNBs_CB->setCurrentIndex(21);
    vOL_CB->setCurrentIndex(8);
    vOLm_CB->setCurrentIndex(27);
    vOLs_CB->setCurrentIndex(11);
    nNB_CB->setCurrentIndex(49);
    nNBm_CB->setCurrentIndex(18);
    nNBs_CB->setCurrentIndex(21);
    nOL_CB->setCurrentIndex(8);
    nOLm_CB->setCurrentIndex(27);
    nOLs_CB->setCurrentIndex(11);
}

void TForm1::BerechneBClick()
{
    const QComboBox* const auswahl[12] = {vNB_CB, vNBm_CB, vNBs_CB, nNB_CB, nNBm_CB, nNBs_CB,
                                          vOL_CB, vOLm_CB, vOLs_CB, nOL_CB, nOLm_CB, nOLs_CB};
    std::string texte[12];
    Koordinatentexte ansichten;
    for (std::size_t i = 0; i < 12; ++i) {
        texte[i] = auswahl[i]->currentText().toStdString();
        ansichten[i] = texte[i];
    }
    Arbeitswerte werte;
    const grosskreis::Ergebnis e = Berechne(ansichten, dezimaltrenner(), werte);
    erg_E->setText(QString::fromStdString(e.Kurs));
    Ergebnis->setText(QString::fromStdString(e.Entfernung));
    emit berechnet(werte);
}

void TForm1::EndeBClick()
{
    close();
}

void TForm1::Button1Click()
{
    // A fresh dialog for every showing: the eyes start open and undrawn.
    const std::unique_ptr<info::Tinfof> dialog(new info::Tinfof(this));
    info::infof = dialog.get();
    dialog->exec();
    info::infof = nullptr;
}

} // namespace grosskreis::rechner
