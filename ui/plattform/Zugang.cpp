// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zugang.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace grosskreis::plattform {

namespace {

// A combo box as Qt's own accessibility shows it (its list, then its edit
// field where it has one; the actions to open and close the list), but
// named by its accessible name where it has one.
class Auswahlzugang final : public QAccessibleWidget {
public:
    explicit Auswahlzugang(QComboBox* auswahl) : QAccessibleWidget(auswahl, QAccessible::ComboBox) {}

    int childCount() const override { return auswahl()->lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(auswahl()->view());
        if (index == 1 && auswahl()->lineEdit())
            return QAccessible::queryAccessibleInterface(auswahl()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        if (!kind)
            return -1;
        if (kind->object() == auswahl()->view())
            return 0;
        if (auswahl()->lineEdit() && kind->object() == auswahl()->lineEdit())
            return 1;
        return -1;
    }

    QString text(QAccessible::Text art) const override
    {
        const QString wert = auswahl()->lineEdit() ? auswahl()->lineEdit()->text() : auswahl()->currentText();
        if (art == QAccessible::Value)
            return wert;
        if (art == QAccessible::Name)
            return auswahl()->accessibleName().isEmpty() ? wert : auswahl()->accessibleName();
        return QAccessibleWidget::text(art);
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& aktion) override
    {
        if (aktion != showMenuAction() && aktion != pressAction()) {
            QAccessibleWidget::doAction(aktion);
            return;
        }
        if (auswahl()->view()->isVisible())
            auswahl()->hidePopup();
        else
            auswahl()->showPopup();
    }

private:
    QComboBox* auswahl() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("QComboBox"))
        if (auto* auswahl = qobject_cast<QComboBox*>(objekt))
            return new Auswahlzugang(auswahl);
    return nullptr;
}

} // namespace

void richteZugangEin()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
}

void benenne(QWidget* widget, const QString& name, const QString& beschreibung)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(beschreibung);
}

} // namespace grosskreis::plattform
