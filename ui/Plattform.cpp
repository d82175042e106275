/*
 * Gives the windows their common services on top of Qt: error display, label and selector layout,
 * a drawing surface, key preview, and sources for pointer position and random numbers. The error
 * sink, pointer source and random source are each held in one process-wide place and can be
 * swapped, the setter returning the previous one for restoring later. Zeichenflaeche collects the
 * drawing of one event in an image and brings it to the screen once control returns to the event
 * loop.
 */
#include "Plattform.h"

#include "Fehler.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <random>

namespace grosskreis::plattform {

QString mitPunkt(const QString& meldung)
{
    if (meldung.isEmpty())
        return meldung;
    // Compare whole code points, not UTF-16 halves.
    const auto zeichen = meldung.toUcs4();
    // A message ending in "5" gains a full stop, one ending in ")" does not, because ")" sorts
    // before it.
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
        // May be null when no window of the application is active; the box then has no parent.
        QWidget* eltern = QApplication::activeWindow();
        fehlerbox(meldung, eltern)->exec();
    };
    return a;
}

} // namespace

Fehleranzeige setzeFehleranzeige(Fehleranzeige neu)
{
    // The old sink is moved out before the new one takes its place, so the caller can hand it back
    // later to restore it.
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
            // Fehler has its own clause ahead of the general one, so its text comes from
            // meldung(), with the length passed along, and not from what().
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

// Reaches labels at any depth, but only once per call: a label whose text changes later keeps its
// size until this runs again.
void passeBeschriftungenAn(QWidget* fenster)
{
    for (QLabel* label : fenster->findChildren<QLabel*>())
        label->resize(label->sizeHint());
}

namespace {

// The platform style with a drop-down button as narrow as Windows draws it.
class KompakteAuswahl final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
            return QProxyStyle::subControlRect(control, option, sub, widget);
        constexpr int rahmen = 2;
        constexpr int knopf = 14;
        const QRect r = option->rect;
        // For a selector 41 wide starting at 0, the button takes 27 to 40 and the edit field 2 to
        // 26, so they meet without overlapping. The field is also inset by the frame at top and
        // bottom.
        const QRect rechteck = sub == SC_ComboBoxArrow
                                   ? QRect(r.right() - knopf + 1, r.top(), knopf, r.height())
                                   : QRect(r.left() + rahmen, r.top() + rahmen, r.width() - knopf - rahmen,
                                           r.height() - 2 * rahmen);
        // Mirrors the rectangle for right-to-left layouts, where the button sits on the left.
        return visualRect(option->direction, r, rechteck);
    }
};

} // namespace

void macheAuswahlenKompakt(QWidget* fenster)
{
    // One style for the whole run, owned by the application object.
    static QStyle* const stil = [] {
        // Built from the style's name, so the proxy gets a base style of its own. Passing the
        // application's style object would make the proxy its owner.
        auto* s = new KompakteAuswahl(QApplication::style()->name());
        s->setParent(qApp);
        return s;
    }();
    // setStyle() does not take ownership, which is why the shared style needs the application as
    // its parent.
    for (QComboBox* auswahl : fenster->findChildren<QComboBox*>())
        auswahl->setStyle(stil);
}

Zeichenflaeche::Zeichenflaeche(QWidget* parent) : QWidget(parent) {}

Zeichenflaeche::~Zeichenflaeche() = default;

const QImage& Zeichenflaeche::bild()
{
    // Ends a painter still open, so the image is complete and free to be read.
    beende();
    return bild_;
}

QPainter& Zeichenflaeche::maler()
{
    // One painter serves all drawing of an event; it ends once control is
    // back in the event loop (or when someone looks at the picture).
    if (!maler_) {
        if (bild_.isNull()) {
            // The surface takes the widget's size at the first drawing and keeps it when the
            // widget is resized later.
            bild_ = QImage(size(), QImage::Format_RGB32);
            bild_.fill(Qt::white);
        }
        maler_ = std::make_unique<QPainter>(&bild_);
        // Queued, so it runs after the current handler has returned. Further drawing until then
        // finds maler_ set and posts no second call.
        QMetaObject::invokeMethod(this, &Zeichenflaeche::beende, Qt::QueuedConnection);
    }
    // Set on each call, because pen width and fill colour may have changed while the painter
    // stayed open.
    maler_->setPen(QPen(Qt::black, stiftbreite_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler_->setBrush(fuellfarbe_);
    return *maler_;
}

void Zeichenflaeche::beende()
{
    // The queued call may arrive after bild() or a paint event has already closed the painter;
    // there is nothing left to do then.
    if (!maler_)
        return;
    maler_.reset();
    // The eyes are redrawn ten times a second, mostly unchanged: only a
    // changed picture goes to the screen.
    if (bild_ != gezeigt_)
        update();
}

void Zeichenflaeche::ellipse(int x1, int y1, int x2, int y2)
{
    // QRect counts its second corner as inside, hence the - 1: from (0, 0) to (10, 10) gives a
    // rectangle 10 by 10.
    maler().drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void Zeichenflaeche::bewegeZu(int x, int y)
{
    stiftposition_ = QPoint(x, y);
}

void Zeichenflaeche::linieZu(int x, int y)
{
    const QPoint ziel(x, y);
    maler().drawLine(stiftposition_, ziel);
    // The end becomes the next start, so successive calls draw a connected line.
    stiftposition_ = ziel;
}

void Zeichenflaeche::paintEvent(QPaintEvent*)
{
    beende();
    if (!bild_.isNull())
        QPainter(this).drawImage(0, 0, bild_);
    // QImage shares its data until one side is written to, so this costs no copy now, and later
    // drawing leaves gezeigt_ as it was.
    gezeigt_ = bild_;
}

Tastenvorschau::Tastenvorschau(QWidget* fenster, std::function<void(int)> vorschau)
    : QObject(fenster), fenster_(fenster), vorschau_(std::move(vorschau))
{
    fenster->installEventFilter(this);
}

bool Tastenvorschau::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Every key of the window passes its native window once, before Qt hands
    // it to the focused control. That window exists once the widget is shown.
    if (objekt == fenster_ && ereignis->type() == QEvent::Show && fenster_->windowHandle() &&
        fenster_->windowHandle() != beobachtet_) {
        // A native window created anew is picked up at the next Show event; the QPointer becomes
        // null when the old one is destroyed.
        beobachtet_ = fenster_->windowHandle();
        beobachtet_->installEventFilter(this);
    } else if (objekt == beobachtet_ && ereignis->type() == QEvent::KeyPress) {
        vorschau_(static_cast<QKeyEvent*>(ereignis)->key());
    }
    return false;
}

namespace {

class EchteZeigerquelle final : public Zeigerquelle {
public:
    QPoint zeiger() const override { return QCursor::pos(); }
    QRect aussenrahmen(const QWidget* fenster) const override { return fenster->frameGeometry(); }
};

const EchteZeigerquelle kEchteQuelle;
// Not owned: an installed source has to live until another one replaces it.
const Zeigerquelle* gQuelle = &kEchteQuelle;

} // namespace

const Zeigerquelle& zeigerquelle()
{
    return *gQuelle;
}

const Zeigerquelle* setzeZeigerquelle(const Zeigerquelle* quelle)
{
    const Zeigerquelle* alt = gQuelle;
    gQuelle = quelle ? quelle : &kEchteQuelle;
    return alt;
}

namespace {

std::mt19937& generator()
{
    // Starts from the library's fixed default seed, so the draws repeat from run to run until
    // randomize() is called.
    static std::mt19937 g;
    return g;
}

Zufallsquelle& ersatzquelle()
{
    static Zufallsquelle q;
    return q;
}

} // namespace

void randomize()
{
    generator().seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int zufall(int n)
{
    if (ersatzquelle())
        return ersatzquelle()(n);
    // Both bounds are inclusive, hence n - 1: zufall(6) gives 0 to 5.
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

Zufallsquelle setzeZufallsquelle(Zufallsquelle quelle)
{
    Zufallsquelle alt = std::move(ersatzquelle());
    ersatzquelle() = std::move(quelle);
    return alt;
}

} // namespace grosskreis::plattform
