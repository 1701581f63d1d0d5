#include "RouteEditorEntry.h"
#include "RouteEditorWindow.h"
#include "RouteListWindow.h"
#include "TypedText.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>
#include <QWindow>

extern "C" Q_DECL_EXPORT QWidget* mz70MakeRouteEditor(const RouteEditorServices& services, QWidget* parent) {
    return new RouteEditorWindow(services, parent);
}

extern "C" Q_DECL_EXPORT QWidget* mz70MakeRouteList(const RouteListServices& services, QWidget* parent) {
    return new RouteListWindow(services, parent);
}

namespace {

// The text a keyboard gives with the key: a character for a printable key without Ctrl, Alt or
// Meta, and the control characters of the editing keys.
QString keyText(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        break;
    }
    if (key < Qt::Key_Space || key > 0xFFFF)
        return {};
    const QChar character(static_cast<char16_t>(key));
    return modifiers & Qt::ShiftModifier ? QString(character) : QString(character.toLower());
}

// An open route editor takes a scene's keys, as a person types into the window before them. On a
// desktop the window manager activates a new window later than the scene starts, and later still
// on a busy machine: the editor is brought forward and waited for (its shortcuts need it active),
// and its keys go to its own focus whichever window is active meanwhile.
QWidget* bringForwardAnOpenEditor() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<RouteEditorWindow*>(window) || !window->isVisible())
            continue;
        if (window->isActiveWindow())
            return window;
        window->raise();
        window->activateWindow();
        // Until the window manager has made it active, or five seconds at most.
        QEventLoop wait;
        QTimer::singleShot(5000, &wait, &QEventLoop::quit);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &wait, [&wait, window] {
            if (window->isActiveWindow())
                wait.quit();
        });
        if (!window->isActiveWindow())
            wait.exec();
        return window;
    }
    return nullptr;
}

// Where a key goes: the editor's focus when one is open, else the application's.
QWidget* keyTarget(QWidget* editor) {
    if (editor)
        return editor->focusWidget() ? editor->focusWidget() : editor;
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

} // namespace

// Keys for a scene, each a press and a release sent through the application. A key press that
// does not come from the window system is offered to the shortcuts first, as a keyboard's is.
extern "C" Q_DECL_EXPORT bool mz70SendKeys(const QStringList& keys) {
    QWidget* editor = bringForwardAnOpenEditor();
    for (const QString& name : keys) {
        const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
        QWidget* target = keyTarget(editor);
        if (sequence.isEmpty() || !target)
            return false;
        const int key = sequence[0].key();
        const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
        const QString text = keyText(key, modifiers);
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        // The press may have moved the focus (a cell's editor closed): the release goes where the
        // focus is now, as a keyboard's would.
        QWidget* releaseTarget = keyTarget(editor);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(releaseTarget, &release);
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
