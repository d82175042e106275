#include "Anordnung.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionComplex>

#include <algorithm>

namespace grosskreis::plattform {

QPoint imBereich(QPoint wunsch, QSize groesse, const QRect& verfuegbar)
{
    const auto passe = [](int w, int laenge, int anfang, int platz) {
        return std::max(anfang, std::min(w, anfang + platz - laenge));
    };
    return QPoint(passe(wunsch.x(), groesse.width(), verfuegbar.left(), verfuegbar.width()),
                  passe(wunsch.y(), groesse.height(), verfuegbar.top(), verfuegbar.height()));
}

void setzePosition(QWidget* fenster, QPoint position)
{
    const QScreen* bildschirm = QGuiApplication::screenAt(position);
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    // Before the window is shown its frame is not known yet; the client size
    // stands in for it.
    if (bildschirm)
        position = imBereich(position, fenster->size(), bildschirm->availableGeometry());
    // For a window, move() places the frame's top-left corner.
    fenster->move(position);
}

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
        const QRect rechteck = sub == SC_ComboBoxArrow
                                   ? QRect(r.right() - knopf + 1, r.top(), knopf, r.height())
                                   : QRect(r.left() + rahmen, r.top() + rahmen, r.width() - knopf - rahmen,
                                           r.height() - 2 * rahmen);
        return visualRect(option->direction, r, rechteck);
    }
};

} // namespace

void macheAuswahlenKompakt(QWidget* fenster)
{
    // One style for the whole run, owned by the application object.
    static QStyle* const stil = [] {
        auto* s = new KompakteAuswahl(QApplication::style()->name());
        s->setParent(qApp);
        return s;
    }();
    for (QComboBox* auswahl : fenster->findChildren<QComboBox*>())
        auswahl->setStyle(stil);
}

} // namespace grosskreis::plattform
