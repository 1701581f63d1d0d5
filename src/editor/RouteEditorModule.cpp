#include "RouteEditorEntry.h"
#include "RouteEditorWindow.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>

extern "C" Q_DECL_EXPORT QWidget* mz70MakeRouteEditor(const RouteEditorServices& services, QWidget* parent) {
    return new RouteEditorWindow(services, parent);
}

// Keys for a scene, pressed through Qt's own test library (so that shortcuts fire as they do for a
// keyboard), which the program loads with this module only.
namespace {

// An open route editor takes a scene's keys, as a person types into the window before them. On a
// desktop the window manager activates a new window later than the scene starts: until then the
// keys would go to another window, so the editor is brought forward and waited for first.
void bringForwardAnOpenEditor() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<RouteEditorWindow*>(window) || !window->isVisible() || window->isActiveWindow())
            continue;
        window->raise();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 2000);
        return;
    }
}

} // namespace

extern "C" Q_DECL_EXPORT bool mz70SendKeys(const QStringList& keys) {
    bringForwardAnOpenEditor();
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
