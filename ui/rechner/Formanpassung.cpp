// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formanpassung.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionFrame>
#include <QtMath>

#include <algorithm>

namespace grosskreis::rechner {

void passeBeschriftungenAn(QWidget* fenster)
{
    for (QLabel* label : fenster->findChildren<QLabel*>())
        label->resize(label->sizeHint());
}

namespace {

// The room a field of width `breite` leaves its text, measured as the field
// itself measures it when it paints.
int textplatz(const QLineEdit* feld, int breite)
{
    QStyleOptionFrame option;
    option.initFrom(feld);
    option.rect = QRect(0, 0, breite, feld->height());
    option.lineWidth =
        feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, feld) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (feld->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect inhalt = feld->style()->subElementRect(QStyle::SE_LineEditContents, &option, feld);
    constexpr int randAmText = 2; // a line edit keeps two pixels either side of its text
    return inhalt.marginsRemoved(feld->textMargins()).width() - 2 * randAmText;
}

} // namespace

int feldbreiteFuer(const QLineEdit* feld, const QString& text)
{
    // Some styles set the text margins only when they polish the field.
    feld->ensurePolished();
    // The text and the one-pixel cursor after it.
    const int noetig = qCeil(QFontMetricsF(feld->font()).horizontalAdvance(text)) + 1;
    int breite = noetig;
    // Styles grow their contents with the width one for one, but not all
    // measure the same way: step up until the text fits.
    for (int schritt = 0; schritt < 200; ++schritt) {
        const int platz = textplatz(feld, breite);
        if (platz >= noetig)
            break;
        breite += noetig - platz;
    }
    return breite;
}

void passeFeldAn(QLineEdit* feld, const QString& text)
{
    feld->resize(std::max(feld->width(), feldbreiteFuer(feld, text)), feld->height());
}

namespace {

// Whether two controls lie side by side closely enough to push each other:
// their rows meet or touch.
bool inEinerZeile(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() + 1 && b.top() <= a.bottom() + 1;
}

} // namespace

QList<QRect> verteile(const QList<Platz>& plaetze, const QRect& innen)
{
    QList<QRect> r;
    for (const Platz& p : plaetze)
        r << p.rechteck;
    // From left to right, as stored.
    QList<qsizetype> folge;
    for (qsizetype i = 0; i < r.size(); ++i)
        folge << i;
    std::stable_sort(folge.begin(), folge.end(),
                     [&r](qsizetype a, qsizetype b) { return r[a].x() < r[b].x(); });

    for (qsizetype k = 0; k < folge.size(); ++k) {
        const qsizetype i = folge[k];
        if (!plaetze[i].beweglich)
            continue;
        int links = innen.left() + 1;
        for (qsizetype l = 0; l < k; ++l)
            if (inEinerZeile(r[folge[l]], r[i]))
                links = std::max(links, r[folge[l]].right() + 2);
        if (r[i].left() < links)
            r[i].moveLeft(links);
    }
    for (qsizetype k = folge.size() - 1; k >= 0; --k) {
        const qsizetype i = folge[k];
        if (!plaetze[i].beweglich)
            continue;
        int rechts = innen.right() - 1;
        for (qsizetype l = k + 1; l < folge.size(); ++l)
            if (inEinerZeile(r[folge[l]], r[i]))
                rechts = std::min(rechts, r[folge[l]].left() - 2);
        if (r[i].right() > rechts)
            r[i].moveRight(rechts);
    }
    return r;
}

namespace {

void schaffeAbstandIn(QWidget* eltern)
{
    QList<QWidget*> kinder;
    QList<Platz> plaetze;
    for (QWidget* kind : eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind->isWindow() || kind->isHidden())
            continue;
        kinder << kind;
        plaetze << Platz{kind->geometry(), qobject_cast<QLabel*>(kind) || qobject_cast<QLineEdit*>(kind)};
    }
    const QList<QRect> neu = verteile(plaetze, eltern->contentsRect());
    for (qsizetype i = 0; i < kinder.size(); ++i)
        kinder[i]->setGeometry(neu[i]);
}

} // namespace

void schaffeAbstand(QWidget* fenster)
{
    schaffeAbstandIn(fenster);
    for (QFrame* tafel : fenster->findChildren<QFrame*>())
        if (tafel->metaObject() == &QFrame::staticMetaObject) // a panel, not a label or a text box
            schaffeAbstandIn(tafel);
}

namespace {

// The platform style with a drop-down button narrow enough to leave four
// characters beside it in a 41-pixel selector; every style's arrow still
// fits into its 12 pixels.
class KompakteAuswahl final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
            return QProxyStyle::subControlRect(control, option, sub, widget);
        constexpr int rahmen = 2;
        constexpr int knopf = 12;
        const QRect r = option->rect;
        const QRect rechteck = sub == SC_ComboBoxArrow
                                   ? QRect(r.right() - knopf + 1, r.top(), knopf, r.height())
                                   : QRect(r.left() + rahmen, r.top() + rahmen, r.width() - knopf - rahmen,
                                           r.height() - 2 * rahmen);
        return visualRect(option->direction, r, rechteck);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* maler,
                            const QWidget* widget) const override
    {
        if (control != CC_ComboBox || zeichnetAuswahl(option))
            return QProxyStyle::drawComplexControl(control, option, maler, widget);
        // The style leaves a selector this small blank (some draw selectors
        // only from a greater height on): it gets the style's frame of a
        // line edit and its down arrow.
        QStyleOptionFrame rahmen;
        static_cast<QStyleOption&>(rahmen) = *option;
        rahmen.lineWidth = pixelMetric(PM_DefaultFrameWidth, &rahmen, widget);
        rahmen.state |= State_Sunken;
        drawPrimitive(PE_PanelLineEdit, &rahmen, maler, widget);
        QStyleOption pfeil = *option;
        pfeil.rect = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget).adjusted(1, 0, -3, 0);
        drawPrimitive(PE_IndicatorArrowDown, &pfeil, maler, widget);
    }

private:
    // Whether the style draws something where the arrow goes, for a
    // selector of this size; found out once by drawing one.
    bool zeichnetAuswahl(const QStyleOptionComplex* option) const
    {
        if (option->rect.size() != gepruefteGroesse_) {
            gepruefteGroesse_ = option->rect.size();
            QStyleOptionComboBox probe;
            static_cast<QStyleOption&>(probe) = *option;
            probe.rect = QRect(QPoint(0, 0), gepruefteGroesse_);
            probe.editable = true;
            probe.frame = true;
            probe.subControls = SC_All;
            probe.activeSubControls = SC_None;
            probe.state = State_Enabled;
            QImage bild(gepruefteGroesse_, QImage::Format_ARGB32);
            bild.fill(Qt::transparent);
            QPainter maler(&bild);
            QProxyStyle::drawComplexControl(CC_ComboBox, &probe, &maler, nullptr);
            maler.end();
            const QRect pfeil =
                subControlRect(CC_ComboBox, &probe, SC_ComboBoxArrow, nullptr).intersected(bild.rect());
            // Drawn means more than one colour where the arrow goes.
            gezeichnet_ = false;
            const QRgb erste = pfeil.isEmpty() ? 0 : bild.pixel(pfeil.topLeft());
            for (int y = pfeil.top(); y <= pfeil.bottom() && !gezeichnet_; ++y)
                for (int x = pfeil.left(); x <= pfeil.right() && !gezeichnet_; ++x)
                    gezeichnet_ = bild.pixel(x, y) != erste;
        }
        return gezeichnet_;
    }

    mutable QSize gepruefteGroesse_;
    mutable bool gezeichnet_ = true;
};

} // namespace

void macheAuswahlenKompakt(QWidget* fenster)
{
    // One style serves all selectors, owned by the application object; a
    // new one only if the application's style has changed since.
    static QPointer<QProxyStyle> stil;
    if (!stil || stil->baseStyle()->name() != QApplication::style()->name()) {
        stil = new KompakteAuswahl(QApplication::style()->name());
        stil->setParent(qApp);
    }
    for (QComboBox* auswahl : fenster->findChildren<QComboBox*>())
        auswahl->setStyle(stil);
}

namespace {

class RadNurMitFokus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Wheel || static_cast<QWidget*>(objekt)->hasFocus())
            return false;
        ereignis->ignore(); // on to the parent, as if the selector were not there
        return true;
    }
};

} // namespace

void radNurMitFokus(QWidget* fenster)
{
    static QObject* const filter = new RadNurMitFokus(qApp);
    for (QComboBox* auswahl : fenster->findChildren<QComboBox*>()) {
        auswahl->setFocusPolicy(Qt::StrongFocus); // tab and click, not the wheel
        auswahl->installEventFilter(filter);
    }
}

} // namespace grosskreis::rechner
