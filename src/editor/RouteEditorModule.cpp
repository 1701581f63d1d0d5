#include "RouteEditorEntry.h"
#include "RouteEditorWindow.h"
#include "RouteListWindow.h"
#include "TypedText.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>

extern "C" Q_DECL_EXPORT QWidget* mz70MakeRouteEditor(const RouteEditorServices& services, QWidget* parent) {
    return new RouteEditorWindow(services, parent);
}

extern "C" Q_DECL_EXPORT QWidget* mz70MakeRouteList(const RouteListServices& services, QWidget* parent) {
    return new RouteListWindow(services, parent);
}

// Keys for a scene, pressed through Qt's own test library (so that shortcuts fire as they do for a
// keyboard), which the program loads with this module only.
extern "C" Q_DECL_EXPORT bool mz70SendKeys(const QStringList& keys) {
    for (const QString& name : keys) {
        const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (sequence.isEmpty() || !target)
            return false;
        QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
        // What a key starts from the event loop (a cell committed) comes before the next key.
        QCoreApplication::processEvents();
    }
    return true;
}

extern "C" Q_DECL_EXPORT bool mz70TypeText(const QString& text) {
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!target)
        return false;
    typeText(*target, text);
    QCoreApplication::processEvents();
    return true;
}
