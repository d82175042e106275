/*
 * Turns the exception being handled into text and hands it to a replaceable sink, which by default
 * shows a modal error box. zeigeAktuellenFehler() picks the text and calls the sink held by
 * anzeige(); the default sink builds its box through fehlerbox(), which takes its title from the
 * program file's name. setzeFehleranzeige() swaps the sink for later errors.
 */
#include "Fehlerbox.h"

#include "Fehler.h"

#include <QApplication>
#include <QFileInfo>

#include <exception>
#include <string>

namespace grosskreis::plattform {

QString mitPunkt(const QString& meldung)
{
    if (meldung.isEmpty())
        return meldung;
    // Compare whole code points, not UTF-16 halves.
    const auto zeichen = meldung.toUcs4();
    // U+002E is the limit: a final letter or digit gains a full stop, while "!" and ")" sort below
    // it and stay as they are.
    return zeichen.back() > U'.' ? meldung + QLatin1Char('.') : meldung;
}

QString anwendungstitel()
{
    const QString datei = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return datei.section(QLatin1Char('.'), 0, 0);
}

std::unique_ptr<QMessageBox> fehlerbox(const QString& meldung, QWidget* eltern)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, anwendungstitel(), mitPunkt(meldung),
                                             QMessageBox::Ok, eltern);
    box->setWindowModality(Qt::ApplicationModal);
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
            // Rethrowing needs an exception in flight; with none, the runtime ends the program.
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
