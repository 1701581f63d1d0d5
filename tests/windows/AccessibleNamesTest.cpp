#include "ControlPanelControls.h"
#include "FakeApplication.h"
#include "PanelWindowControls.h"
#include "settings/ColourButton.h"
#include "settings/PanelPage.h"
#include "settings/frmOption.h"
#include "windows/Form1.h"
#include "windows/WidgetStyle.h"
#include "windows/frmCtl.h"

#include <QLabel>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// What a person operates: buttons, lists, text boxes, bars.
bool isControl(const QWidget* w) {
    if (qobject_cast<const QAbstractSlider*>(w) && w->parentWidget() &&
        qobject_cast<const QAbstractScrollArea*>(w->parentWidget()->parentWidget()))
        return false; // a list's or a scroll area's own scroll bar
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
            !qobject_cast<const QAbstractSpinBox*>(w->parentWidget())) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// The name given to the control, else the one its caption gives. (On Linux a drop-down list reports
// its current item as its name; its given name is what a screen reader announces with it.)
QString accessibleName(QWidget* w) {
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Every control of a window has a name of its own: none empty, none shared with another control.
void expectOwnNames(QWidget& window) {
    QMap<QString, QStringList> owners;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // A spin box's own line edit is part of it: the spin box carries the name.
        if (!isControl(w) || w->window() != &window || w->isHidden() ||
            qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
            continue;
        const QString name = accessibleName(w);
        const QString who = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') +
                            w->objectName() + QLatin1Char('@') + w->parentWidget()->metaObject()->className();
        EXPECT_FALSE(name.trimmed().isEmpty()) << who.toStdString();
        owners[name] << who;
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1)
            << it.key().toStdString() << ": " << it.value().join(", ").toStdString();
}

class AccessibleNamesTest : public FakeApplicationTest {};

TEST_F(AccessibleNamesTest, EveryControlOfTheControlPanelHasANameOfItsOwn) {
    app.start();
    expectOwnNames(app.controlPanel());
}

TEST_F(AccessibleNamesTest, EveryControlOfTheOptionsDialogHasANameOfItsOwn) {
    app.start();
    expectOwnNames(app.options());
}

} // namespace

namespace {

// The accessibility action of ON1 / ON2 selects the button without a click: the backlight follows.
TEST_F(AccessibleNamesTest, BacklightFollowsTheButtonsAccessibleAction) {
    app.start();
    frmCtl& ctl = app.controlPanel();
    for (std::size_t state : {1u, 2u, 0u}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(controls(ctl).Option4[state]);
        ASSERT_TRUE(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(controls(ctl).Option4[state]->isChecked());
        const quint32 expected = app.options().panelPage().Command5[state]->backColour();
        EXPECT_EQ(controls(app.panel()).lblSeiriNum[1]->palette().color(QPalette::WindowText),
                  colorFromBgr(expected))
            << state;
    }
}

} // namespace
