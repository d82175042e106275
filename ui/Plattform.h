// The thin layer between the windows and Qt: the application's error box,
// auto-sizing labels and compact selectors, the drawing surface, key preview,
// and the pointer, window-edge and random sources of the info dialog.
// Everything here is small on purpose; the windows hold only behaviour.
#pragma once

#include <QColor>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <exception>
#include <functional>
#include <memory>

namespace grosskreis::plattform {

// --- The application's error box ------------------------------------------

// The message as the box shows it: a full stop is added when the last
// character sorts after "." (so "Ungültige Gleitkommaoperation" gets one, a
// message ending in "." or "!" does not).
QString mitPunkt(const QString& meldung);

// The program file's name up to its first dot ("grosskreis").
QString anwendungstitel();

// The modal box with stop icon, OK button and the application's title.
std::unique_ptr<QMessageBox> fehlerbox(const QString& meldung, QWidget* eltern);

// Where an error that left a handler goes. By default the box above is shown
// modally; tests install their own sink. Returns the previous sink.
using Fehleranzeige = std::function<void(const QString& meldung)>;
Fehleranzeige setzeFehleranzeige(Fehleranzeige anzeige);

// Shows the current exception in the error box (call from a catch block).
void zeigeAktuellenFehler() noexcept;

// Runs an event handler; an error that leaves it goes to the error box, so
// that no exception ever unwinds through Qt's event loop.
template <typename Handler> void behandle(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        zeigeAktuellenFehler();
    }
}

// Connects a signal to a handler method through behandle().
template <typename Sender, typename Signal, typename Empfaenger>
void verbinde(Sender* sender, Signal signal, Empfaenger* empfaenger, void (Empfaenger::*handler)())
{
    QObject::connect(sender, signal, empfaenger,
                     [empfaenger, handler] { behandle([&] { (empfaenger->*handler)(); }); });
}

// --- Layout -----------------------------------------------------------------

// Lets every label below `fenster` grow (or shrink) to its text from its
// fixed left and top, as auto-sizing labels do.
void passeBeschriftungenAn(QWidget* fenster);

// Narrows the drop-down button of the combo boxes below `fenster`, so that
// three digits fit into a 41-pixel selector as they do on Windows.
void macheAuswahlenKompakt(QWidget* fenster);

// --- Drawing surface ----------------------------------------------------------

// An image control with a drawing surface of its own size. The picture is
// created white on first use and kept: every drawing paints over the last.
// Until then the control shows its parent's background.
class Zeichenflaeche : public QWidget {
    Q_OBJECT

public:
    explicit Zeichenflaeche(QWidget* parent = nullptr);
    ~Zeichenflaeche() override;

    bool hatBild() const { return !bild_.isNull(); }
    // The picture with all drawing so far.
    const QImage& bild();

    void setzeStiftbreite(int breite) { stiftbreite_ = breite; }
    void setzeFuellfarbe(const QColor& farbe) { fuellfarbe_ = farbe; }
    // The ellipse inscribed in the box from (x1, y1) to (x2, y2), outlined
    // with the pen (black) and filled with the fill colour.
    void ellipse(int x1, int y1, int x2, int y2);
    void bewegeZu(int x, int y);
    void linieZu(int x, int y);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QPainter& maler();
    void beende();

    QImage bild_;
    QImage gezeigt_; // what the screen shows
    std::unique_ptr<QPainter> maler_;
    int stiftbreite_ = 1;
    QColor fuellfarbe_ = Qt::white;
    QPoint stiftposition_;
};

// --- Key preview --------------------------------------------------------------

// Shows every key pressed in `fenster` to `vorschau` before the focused
// control gets it; the key is neither changed nor swallowed.
class Tastenvorschau : public QObject {
public:
    Tastenvorschau(QWidget* fenster, std::function<void(int taste)> vorschau);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* fenster_;
    QPointer<QWindow> beobachtet_;
    std::function<void(int)> vorschau_;
};

// --- Pointer, window edges, random draws ------------------------------------

// What the eye animation asks of the desktop. The real one reads the pointer
// and the window's frame; tests install their own.
class Zeigerquelle {
public:
    virtual ~Zeigerquelle() = default;
    // Pointer position in screen pixels.
    virtual QPoint zeiger() const = 0;
    // The window's outer rectangle on the screen, frame included.
    virtual QRect aussenrahmen(const QWidget* fenster) const = 0;
};

const Zeigerquelle& zeigerquelle();
// Installs a source (nullptr restores the real one); returns the previous.
const Zeigerquelle* setzeZeigerquelle(const Zeigerquelle* quelle);

// The program's pseudo-random generator: randomize() seeds it from the
// clock, zufall(n) draws uniformly from 0 to n - 1 (n > 0).
void randomize();
int zufall(int n);
// Replaces the generator (an empty function restores it); for tests.
using Zufallsquelle = std::function<int(int n)>;
Zufallsquelle setzeZufallsquelle(Zufallsquelle quelle);

} // namespace grosskreis::plattform
