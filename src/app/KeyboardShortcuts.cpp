#include "KeyboardShortcuts.h"

#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QCoreApplication>
#include <QPointer>
#include <QShortcut>

namespace {

QString keyList(const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys) {
        const QString name = key.toString(QKeySequence::NativeText);
        if (!names.contains(name))
            names << name;
    }
    return names.join(QStringLiteral(", "));
}

constexpr int kBacklightStates = 3; // OFF, ON1, ON2

} // namespace

KeyboardShortcuts::KeyboardShortcuts(Form1& panel, frmCtl& controlPanel, PanelActions actions)
    : panel_(panel), controlPanel_(controlPanel), actions_(std::move(actions)) {
    bindControls();
    bindPanel();
    install(panel_);
    install(controlPanel_);
    followEntryFrame();
    QObject::connect(&controlPanel_, &frmCtl::entryFrameChanged, &controlPanel_,
                     [this] { followEntryFrame(); });
}

KeyboardShortcuts::~KeyboardShortcuts() {
    // The windows may outlive this table; their shortcuts must not call into it afterwards.
    for (const QPointer<QShortcut>& shortcut : shortcuts_)
        delete shortcut.data();
}

void KeyboardShortcuts::bindControls() {
    using Control = frmCtl::Control;
    frmCtl& ctl = controlPanel_;
    // The keypad's digits need no shortcuts of their own: a key without a keypad shortcut matches
    // the main row's one.
    for (int digit = 0; digit <= 9; ++digit)
        addFor(frmCtl::keypadKey(digit),
               {QKeySequence(QKeyCombination(static_cast<Qt::Key>(Qt::Key_0 + digit)))}, {}, Group::Keypad);
    addFor(Control::KeyRoute, {QKeySequence(Qt::Key_R)}, {}, Group::Keypad);
    addFor(Control::KeySection, {QKeySequence(Qt::Key_S)}, {}, Group::Keypad);

    // リセット of the frame in front.
    const QList<QKeySequence> enter{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    add(enter, [&ctl] { ctl.press(frmCtl::reset(1 - ctl.HiddenEntryFrame())); });
    for (int frame = 0; frame < 2; ++frame)
        appendKeysToToolTip(frmCtl::reset(frame), enter);

    addFor(Control::DataNext,
           {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_PageDown)});
    addFor(Control::DataBack, {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_PageUp)});
    addFor(Control::LateNight, {QKeySequence(Qt::Key_N)});
    addFor(Control::DisplayClear, {QKeySequence(Qt::Key_D)});
    addFor(Control::TapeNext, {QKeySequence(Qt::Key_T)});
    addFor(Control::TapeBack, {QKeySequence(Qt::SHIFT | Qt::Key_T)});

    // Esc first leaves full screen; otherwise it stops the tape.
    add({QKeySequence(Qt::Key_Escape)}, [this, &ctl] {
        if (!(actions_.leaveFullScreen && actions_.leaveFullScreen()))
            ctl.press(Control::TapeStop);
    });
    appendKeysToToolTip(Control::TapeStop, {QKeySequence(Qt::Key_Escape)});

    // Backlight OFF -> ON1 -> ON2 -> OFF.
    const QList<QKeySequence> backlight{QKeySequence(Qt::Key_B)};
    add(backlight, [&ctl] {
        int on = 0;
        for (int state = 0; state < kBacklightStates; ++state)
            if (ctl.isControlChecked(frmCtl::backlight(state)))
                on = state;
        ctl.press(frmCtl::backlight((on + 1) % kBacklightStates));
    });
    for (int state = 0; state < kBacklightStates; ++state)
        appendKeysToToolTip(frmCtl::backlight(state), backlight);
}

void KeyboardShortcuts::bindPanel() {
    auto call = [](const std::function<void()>& f) {
        return [&f] {
            if (f)
                f();
        };
    };
    add({QKeySequence(Qt::Key_F11)}, call(actions_.toggleFullScreen));
    // Ctrl+= is Ctrl++ without Shift on keyboards where + needs it.
    add({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        call(actions_.zoomIn));
    add({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, call(actions_.zoomOut));
    add({QKeySequence(Qt::CTRL | Qt::Key_0)}, call(actions_.zoomReset));
    add({QKeySequence(Qt::Key_P)}, call(actions_.toggleAutoRun));
    add({QKeySequence(Qt::Key_F9)}, call(actions_.toggleRecording));
}

void KeyboardShortcuts::add(QList<QKeySequence> keys, std::function<void()> press, Group group) {
    bindings_.push_back({std::move(keys), std::move(press), group});
}

void KeyboardShortcuts::addFor(frmCtl::Control control, QList<QKeySequence> keys, std::function<void()> press,
                               Group group) {
    appendKeysToToolTip(control, keys);
    if (!press)
        press = [&panel = controlPanel_, control] { panel.press(control); }; // nothing while disabled
    add(std::move(keys), std::move(press), group);
}

// The tool tip names the keys after what the tip already says.
void KeyboardShortcuts::appendKeysToToolTip(frmCtl::Control control, const QList<QKeySequence>& keys) {
    controlPanel_.addToolTipLine(control,
                                 QCoreApplication::translate("KeyboardShortcuts", "キー: ") + keyList(keys));
}

// The keypad's keys only while the keypad frame is in front; behind the digit lists they leave the
// digits to a list that has the focus.
void KeyboardShortcuts::followEntryFrame() {
    const bool keypadInFront = controlPanel_.HiddenEntryFrame() == 0;
    for (const QPointer<QShortcut>& shortcut : keypadShortcuts_)
        if (shortcut)
            shortcut->setEnabled(keypadInFront);
}

void KeyboardShortcuts::install(QWidget& window) {
    for (const Binding& binding : bindings_) {
        for (const QKeySequence& key : binding.keys) {
            auto* shortcut = new QShortcut(key, &window);
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setAutoRepeat(false);
            QObject::connect(shortcut, &QShortcut::activated, &window, binding.press);
            shortcuts_.push_back(shortcut);
            if (binding.group == Group::Keypad)
                keypadShortcuts_.push_back(shortcut);
        }
    }
}
