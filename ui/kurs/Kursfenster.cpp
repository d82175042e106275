// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kursfenster.h"

#include "Anordnung.h"
#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Fehlerbox.h"
#include "Positionstext.h"
#include "Winkeltext.h"
#include "Zugang.h"

#include <QClipboard>
#include <QGuiApplication>

namespace grosskreis::kurs {

namespace {

// The start as the field shows it, read back by lesePosition() to the
// thousandth of a second, as the calculator's selectors hold it.
QString starttext(const Punkt& p)
{
    const std::string& trenner = dezimaltrenner();
    return QString::fromStdString(dmsText(p.breite, true, trenner, 3) + " " +
                                  dmsText(p.laenge, false, trenner, 3));
}

} // namespace

Kursfenster::Kursfenster(QWidget* parent) : Kursanzeige(parent, Qt::Window)
{
    setupUi(this);
    // Closing the calculator ends the program even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    plattform::halteAufDemBildschirm(this);
    schliessenA->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});

    wegB_ = {grosskreisB, loxodromeB, geodaeteB, wgsLoxodromeB};
    gradL_ = {grosskreisGradL, loxodromeGradL, geodaeteGradL, wgsLoxodromeGradL};
    dezimalL_ = {grosskreisDezimalL, loxodromeDezimalL, geodaeteDezimalL, wgsLoxodromeDezimalL};
    endkursL_ = {grosskreisEndkursL, loxodromeEndkursL, geodaeteEndkursL, wgsLoxodromeEndkursL};
    wegHinweisL_ = {grosskreisHinweisL, loxodromeHinweisL, geodaeteHinweisL, wgsLoxodromeHinweisL};

    for (QLineEdit* feld : {startE, kursE, entfernungE})
        connect(feld, &QLineEdit::textChanged, this, &Kursfenster::rechneNeu);
    connect(einheitCB, &QComboBox::currentIndexChanged, this, &Kursfenster::rechneNeu);
    connect(vomRechnerB, &QPushButton::clicked, this, &Kursanzeige::startGewuenscht);
    plattform::verbinde(kopierenB, &QPushButton::clicked, this, &Kursfenster::kopiere);
    plattform::verbinde(zielB, &QPushButton::clicked, this, &Kursfenster::uebernimmAlsZiel);
    connect(schliessenB, &QPushButton::clicked, this, &QWidget::close);
    connect(schliessenA, &QAction::triggered, this, &QWidget::close);

    plattform::benenne(startE, QStringLiteral("Start"), startE->accessibleDescription());
    plattform::benenne(kursE, QStringLiteral("Kurs in Grad"), kursE->accessibleDescription());
    plattform::benenne(entfernungE, QStringLiteral("Entfernung"), entfernungE->accessibleDescription());
    rechneNeu();
}

void Kursfenster::setzeStart(const Punkt& start)
{
    start_ = start;
    startText_ = starttext(start);
    startE->setText(startText_); // answers at once
    startE->setCursorPosition(0);
}

void Kursfenster::zeigeNeben(const QWidget& nachbar)
{
    if (!isVisible())
        plattform::stelleNeben(this, nachbar, plattform::Nebenlage::Seitlich);
    show();
    raise();
    activateWindow();
}

Weg Kursfenster::gewaehlterWeg() const
{
    for (std::size_t i = 0; i < kWege; ++i)
        if (wegB_[i]->isChecked())
            return static_cast<Weg>(i);
    return Weg::GrosskreisKugel;
}

Punkt Kursfenster::start() const
{
    if (start_ && startE->text() == startText_)
        return *start_;
    if (startE->text().trimmed().isEmpty())
        throw Fehler("Bitte einen Start eingeben");
    return lesePosition(startE->text().toStdString());
}

void Kursfenster::rechneNeu()
{
    try {
        const Punkt von = start();
        const double kurs = leseKurs(kursE->text());
        const auto einheit = static_cast<Einheit>(einheitCB->currentIndex());
        const double km = inKm(leseEntfernung(entfernungE->text()), einheit);
        zeige(kursangaben(von, kurs, km, dezimaltrenner()));
    } catch (const Fehler& f) {
        leere(QString::fromStdString(f.meldung()));
    }
}

void Kursfenster::zeige(const Kursangaben& a)
{
    angaben_ = a;
    for (std::size_t i = 0; i < kWege; ++i) {
        const Zielangabe& z = a.wege[i];
        gradL_[i]->setText(z.ziel ? z.grad : QStringLiteral("–"));
        dezimalL_[i]->setText(z.ziel ? z.dezimal : QStringLiteral("–"));
        endkursL_[i]->setText(z.ziel ? z.endkurs : QStringLiteral("–"));
        wegHinweisL_[i]->setText(z.hinweis);
        wegHinweisL_[i]->setVisible(!z.hinweis.isEmpty());
    }
    benenneZiele();
    hinweisL->setText(a.hinweis);
    hinweisL->setVisible(!a.hinweis.isEmpty());
    fehlerL->hide();
    kopierenB->setEnabled(true);
    zielB->setEnabled(true);
}

void Kursfenster::benenneZiele()
{
    // Named with their values, as the map window's facts are.
    for (std::size_t i = 0; i < kWege; ++i) {
        const QString weg = wegname(static_cast<Weg>(i));
        plattform::benenne(gradL_[i], weg + QStringLiteral(", Ziel: ") + gradL_[i]->text());
        plattform::benenne(dezimalL_[i],
                           weg + QStringLiteral(", Ziel in Dezimalgrad: ") + dezimalL_[i]->text());
        plattform::benenne(endkursL_[i], weg + QStringLiteral(", Endkurs: ") + endkursL_[i]->text());
    }
}

void Kursfenster::leere(const QString& meldung)
{
    angaben_.reset();
    for (std::size_t i = 0; i < kWege; ++i) {
        for (QLabel* feld : {gradL_[i], dezimalL_[i], endkursL_[i]})
            feld->setText(QStringLiteral("–"));
        wegHinweisL_[i]->hide();
    }
    benenneZiele();
    hinweisL->hide();
    fehlerL->setText(plattform::mitPunkt(meldung));
    fehlerL->show();
    kopierenB->setEnabled(false);
    zielB->setEnabled(false);
}

void Kursfenster::kopiere()
{
    if (!angaben_)
        return;
    const Weg weg = gewaehlterWeg();
    QGuiApplication::clipboard()->setText(kopiertext(weg, angaben_->wege[static_cast<std::size_t>(weg)]));
}

void Kursfenster::uebernimmAlsZiel()
{
    if (!angaben_)
        return;
    const Zielangabe& z = angaben_->wege[static_cast<std::size_t>(gewaehlterWeg())];
    if (!z.ziel)
        throw Fehler(z.hinweis.toStdString());
    emit alsZiel(*z.ziel);
}

std::unique_ptr<Kursanzeige> neueKursanzeige()
{
    return std::make_unique<Kursfenster>();
}

} // namespace grosskreis::kurs
