// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fehlerbox.h"

#include "Anordnung.h"
#include "Fehler.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>
#include <exception>
#include <string>

namespace grosskreis::plattform {

QString mitPunkt(const QString& meldung)
{
    if (meldung.isEmpty())
        return meldung;
    // Compare whole code points, not UTF-16 halves.
    const auto zeichen = meldung.toUcs4();
    return zeichen.back() > U'.' ? meldung + QLatin1Char('.') : meldung;
}

QString anwendungstitel()
{
    const QString datei = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return datei.section(QLatin1Char('.'), 0, 0);
}

namespace {

// The message as the box shows it: plain text, broken between words where
// it can and anywhere where it must (a rejected entry may be one long word),
// never wider than a comfortable line nor taller than half the screen;
// beyond that it scrolls. It can be selected and copied.
class Meldungstext final : public QTextEdit {
public:
    Meldungstext(const QString& text, QWidget* eltern) : QTextEdit(eltern)
    {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFrameShape(QFrame::NoFrame);
        viewport()->setAutoFillBackground(false); // on the box's background, as a label
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document()->setDocumentMargin(0);
        setPlainText(text);
        setAccessibleName(QStringLiteral("Meldung"));
        QSizePolicy regel(QSizePolicy::Preferred, QSizePolicy::Preferred);
        regel.setHeightForWidth(true);
        setSizePolicy(regel);
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int breite) const override
    {
        std::unique_ptr<QTextDocument> probe(document()->clone());
        probe->setTextWidth(breite);
        return std::min(qCeil(probe->size().height()), hoechstens().height());
    }

    QSize minimumSizeHint() const override
    {
        std::unique_ptr<QTextDocument> probe(document()->clone());
        probe->setTextWidth(-1); // one line per paragraph
        const int breite = std::min(qCeil(probe->idealWidth()) + 1, hoechstens().width());
        return QSize(breite, fontMetrics().height());
    }

    QSize sizeHint() const override
    {
        const int breite = minimumSizeHint().width();
        return QSize(breite, heightForWidth(breite));
    }

private:
    QSize hoechstens() const
    {
        const QRect frei = screen()->availableGeometry();
        return QSize(std::min(frei.width() / 2, 60 * fontMetrics().averageCharWidth()), frei.height() / 2);
    }
};

// Puts the wrapping text in the place of the box's own label, which cannot
// break a word that is longer than its line. Should a later Qt lay out its
// box differently, the box keeps its label.
void zeigeUmbrochen(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* raster = qobject_cast<QGridLayout*>(box.layout());
    const int stelle = label && raster ? raster->indexOf(label) : -1;
    if (stelle < 0)
        return;
    int zeile = 0, spalte = 0, zeilen = 0, spalten = 0;
    raster->getItemPosition(stelle, &zeile, &spalte, &zeilen, &spalten);
    label->hide();
    raster->addWidget(new Meldungstext(box.text(), &box), zeile, spalte, zeilen, spalten);
}

} // namespace

std::unique_ptr<QMessageBox> fehlerbox(const QString& meldung, QWidget* eltern)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, anwendungstitel(), mitPunkt(meldung),
                                             QMessageBox::Ok, eltern);
    box->setTextFormat(Qt::PlainText); // a rejected entry is shown as typed, never as markup
    box->setWindowModality(Qt::ApplicationModal);
    zeigeUmbrochen(*box);
    // Qt centres it on its owner; a long message near the screen's edge
    // would hang over it.
    halteAufDemBildschirm(box.get());
    return box;
}

namespace {

Fehleranzeige& anzeige()
{
    static Fehleranzeige a = [](const QString& meldung) {
        QWidget* eltern = QApplication::activeWindow();
        fehlerbox(meldung, eltern)->exec();
    };
    return a;
}

} // namespace

Fehleranzeige setzeFehleranzeige(Fehleranzeige neu)
{
    Fehleranzeige alt = std::move(anzeige());
    anzeige() = std::move(neu);
    return alt;
}

void zeigeAktuellenFehler() noexcept
{
    try {
        try {
            throw;
        } catch (const Fehler& f) {
            const std::string& m = f.meldung();
            anzeige()(QString::fromUtf8(m.data(), static_cast<qsizetype>(m.size())));
        } catch (const std::exception& e) {
            anzeige()(QString::fromUtf8(e.what()));
        } catch (...) {
            anzeige()(QStringLiteral("Unbekannter Fehler"));
        }
    } catch (...) {
        // The box itself failed (out of memory); nothing sensible is left
        // to show, and the event loop must not see an exception.
    }
}

} // namespace grosskreis::plattform
