// SPDX-License-Identifier: GPL-3.0-or-later
#include "Suchfenster.h"

#include "Anordnung.h"
#include "Fehlerbox.h"
#include "Geonamesbibliothek.h"
#include "Ortsdaten.h"
#include "Winkeltext.h"

#include <QFutureWatcher>
#include <QKeyEvent>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace grosskreis::suche {

namespace {

// Why the places could not be indexed; written before the indexing
// reports that it has finished, read only after.
QString& ladefehler()
{
    static QString fehler;
    return fehler;
}

// The places indexed once per program, on Qt's thread pool, which the
// application waits for at its end.
QFuture<void> ladung()
{
    static const QFuture<void> fertig = [] {
        auto versprechen = std::make_shared<QPromise<void>>();
        versprechen->start();
        QThreadPool::globalInstance()->start([versprechen] {
            try {
                ladeGeonames(); // the towns' library, not loaded at the program's start
                ortsverzeichnis();
            } catch (const std::exception& e) {
                ladefehler() = QString::fromUtf8(e.what());
            }
            versprechen->finish();
        });
        return versprechen->future();
    }();
    return fertig;
}

// The position to the second (no decimal separator), and the population.
QString tipp(const Ort& o)
{
    QString t = QString::fromStdString(dmsText(o.position.breite, true, ",", 0) + ", " +
                                       dmsText(o.position.laenge, false, ",", 0));
    if (o.art == Ort::Art::Stadt)
        t += QStringLiteral("\n%1 Einwohner").arg(QLocale().toString(o.einwohner));
    return t;
}

} // namespace

Suchfenster::Suchfenster(QWidget* parent) : Ortssuche(parent, Qt::Window)
{
    setupUi(this);
    // Closing the calculator ends the program even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    schliessenA->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    QFont klein = quelleL->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.9);
    quelleL->setFont(klein);

    suchfeld->installEventFilter(this);
    connect(suchfeld, &QLineEdit::textChanged, this, &Suchfenster::sucheNeu);
    connect(trefferliste, &QListWidget::currentRowChanged, this, &Suchfenster::auswahlGeaendert);
    plattform::verbinde(trefferliste, &QListWidget::itemActivated, this, &Suchfenster::uebernimm);
    plattform::verbinde(vonB, &QPushButton::clicked, this, &Suchfenster::nimmAlsStart);
    plattform::verbinde(nachB, &QPushButton::clicked, this, &Suchfenster::nimmAlsZiel);
    connect(schliessenB, &QPushButton::clicked, this, &QWidget::close);
    connect(schliessenA, &QAction::triggered, this, &QWidget::close);

    if (ladung().isFinished()) {
        geladen();
    } else {
        hinweisL->setText(QStringLiteral("Orte werden geladen …"));
        auto* beobachter = new QFutureWatcher<void>(this);
        connect(beobachter, &QFutureWatcher<void>::finished, this, &Suchfenster::geladen);
        beobachter->setFuture(ladung());
    }
    auswahlGeaendert();
}

void Suchfenster::geladen()
{
    if (!ladefehler().isEmpty()) {
        hinweisL->setText(QStringLiteral("Die Orte ließen sich nicht laden: %1").arg(ladefehler()));
        return;
    }
    bereit_ = true;
    sucheNeu();
}

void Suchfenster::sucheNeu()
{
    if (!bereit_)
        return;
    const QString text = suchfeld->text();
    treffer_ = ortsverzeichnis().suche(text.toStdString(), kHoechstens);
    trefferliste->clear();
    for (const Ort* o : treffer_) {
        auto* eintrag = new QListWidgetItem(QString::fromStdString(bezeichnung(*o)), trefferliste);
        eintrag->setToolTip(tipp(*o));
    }
    if (!treffer_.empty())
        trefferliste->setCurrentRow(0);
    hinweisL->setText(treffer_.empty() && !text.trimmed().isEmpty() ? QStringLiteral("Kein Ort gefunden")
                                                                    : QString());
    auswahlGeaendert();
}

void Suchfenster::auswahlGeaendert()
{
    const bool gewaehlt = trefferliste->currentRow() >= 0;
    vonB->setEnabled(gewaehlt);
    nachB->setEnabled(gewaehlt);
}

void Suchfenster::waehle(Ziel ziel)
{
    const int zeile = trefferliste->currentRow();
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= treffer_.size())
        return;
    emit gewaehlt(*treffer_[static_cast<std::size_t>(zeile)], ziel);
}

void Suchfenster::nimmAlsStart()
{
    waehle(Ziel::Von);
}

void Suchfenster::nimmAlsZiel()
{
    waehle(Ziel::Nach);
}

void Suchfenster::uebernimm()
{
    if (trefferliste->currentRow() < 0)
        return;
    waehle(Ziel::Fokus);
    close();
}

bool Suchfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The search field keeps its text; the keys that move through a list
    // go on to the list, and Enter takes the chosen place.
    if (objekt == suchfeld && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        switch (taste->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(trefferliste, ereignis);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            plattform::behandle([this] { uebernimm(); });
            return true;
        default:
            break;
        }
    }
    return Ortssuche::eventFilter(objekt, ereignis);
}

void Suchfenster::zeigeBei(const QWidget& nachbar)
{
    if (!isVisible() && !testAttribute(Qt::WA_Moved))
        plattform::stelleNeben(this, nachbar, plattform::Nebenlage::Darunter);
    show();
    raise();
    activateWindow();
    suchfeld->setFocus();
    suchfeld->selectAll();
}

std::unique_ptr<Ortssuche> neueOrtssuche()
{
    return std::make_unique<Suchfenster>();
}

} // namespace grosskreis::suche
