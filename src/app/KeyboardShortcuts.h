#pragma once

#include "windows/frmCtl.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QShortcut>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class Form1;

// The keys of both windows. Each key presses the control it names through click(), so a key does
// exactly what a click does (sounds, locks), and nothing while that control is disabled. Every
// key is a window shortcut on the panel window and on the control panel alike: it works whichever
// of the two has the focus, and not while a dialog is in front.
class KeyboardShortcuts {
public:
    // What the panel window's own keys do; set by the application object.
    struct PanelActions {
        std::function<void()> toggleFullScreen;
        std::function<bool()> leaveFullScreen; // true when it was full screen
        std::function<void()> zoomIn;
        std::function<void()> zoomOut;
        std::function<void()> zoomReset;
        std::function<void()> toggleAutoRun;
        std::function<void()> toggleRecording;
    };

    KeyboardShortcuts(Form1& panel, frmCtl& controlPanel, PanelActions actions);
    ~KeyboardShortcuts();

private:
    enum class Group { Always, Keypad };
    struct Binding {
        QList<QKeySequence> keys;
        std::function<void()> press;
        Group group = Group::Always;
    };

    void bindControls();
    void bindPanel();
    void add(QList<QKeySequence> keys, std::function<void()> press, Group group = Group::Always);
    void addFor(frmCtl::Control control, QList<QKeySequence> keys, std::function<void()> press = {},
                Group group = Group::Always);
    void appendKeysToToolTip(frmCtl::Control control, const QList<QKeySequence>& keys);
    void install(QWidget& window);
    void followEntryFrame();

    Form1& panel_;
    frmCtl& controlPanel_;
    PanelActions actions_;
    std::vector<Binding> bindings_;
    std::vector<QPointer<QShortcut>> shortcuts_; // owned by their windows
    std::vector<QPointer<QShortcut>> keypadShortcuts_;
};
