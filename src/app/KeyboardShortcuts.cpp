#include "KeyboardShortcuts.h"

#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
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

// The tool tip names the keys after what the tip already says.
void appendKeysToToolTip(QAbstractButton* button, const QList<QKeySequence>& keys) {
    const QString line = QStringLiteral("キー: ") + keyList(keys);
    const QString tip = button->toolTip();
    button->setToolTip(tip.isEmpty() ? line : tip + QLatin1Char('\n') + line);
}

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
    frmCtl& ctl = controlPanel_;
    // The keypad's digits need no shortcuts of their own: a key without a keypad shortcut matches
    // the main row's one.
    for (int digit = 0; digit <= 9; ++digit) {
        const auto index = static_cast<std::size_t>(digit);
        addFor(ctl.CommandButton1[index],
               {QKeySequence(QKeyCombination(static_cast<Qt::Key>(Qt::Key_0 + digit)))}, {}, Group::Keypad);
    }
    addFor(ctl.CommandButton1[10], {QKeySequence(Qt::Key_R)}, {}, Group::Keypad);
    addFor(ctl.CommandButton1[11], {QKeySequence(Qt::Key_S)}, {}, Group::Keypad);

    // リセット of the frame in front.
    const QList<QKeySequence> enter{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    add(enter, [&ctl] { ctl.Command1[static_cast<std::size_t>(1 - ctl.HiddenEntryFrame())]->click(); });
    for (QPushButton* reset : ctl.Command1)
        appendKeysToToolTip(reset, enter);

    addFor(ctl.Command2[1],
           {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_PageDown)});
    addFor(ctl.Command2[0], {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_PageUp)});
    addFor(ctl.Check2, {QKeySequence(Qt::Key_N)});
    addFor(ctl.Check1, {QKeySequence(Qt::Key_D)});
    addFor(ctl.cmdTapeNext, {QKeySequence(Qt::Key_T)});
    addFor(ctl.cmdTapeBack, {QKeySequence(Qt::SHIFT | Qt::Key_T)});

    // Esc first leaves full screen; otherwise it stops the tape.
    add({QKeySequence(Qt::Key_Escape)}, [this, &ctl] {
        if (!(actions_.leaveFullScreen && actions_.leaveFullScreen()))
            ctl.cmdTapeStop->click();
    });
    appendKeysToToolTip(ctl.cmdTapeStop, {QKeySequence(Qt::Key_Escape)});

    // Backlight OFF -> ON1 -> ON2 -> OFF.
    const QList<QKeySequence> backlight{QKeySequence(Qt::Key_B)};
    add(backlight, [&ctl] {
        std::size_t on = 0;
        for (std::size_t i = 0; i < ctl.Option4.size(); ++i)
            if (ctl.Option4[i]->isChecked())
                on = i;
        ctl.Option4[(on + 1) % ctl.Option4.size()]->click();
    });
    for (QPushButton* state : ctl.Option4)
        appendKeysToToolTip(state, backlight);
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
}

void KeyboardShortcuts::add(QList<QKeySequence> keys, std::function<void()> press, Group group) {
    bindings_.push_back({std::move(keys), std::move(press), group});
}

void KeyboardShortcuts::addFor(QAbstractButton* button, QList<QKeySequence> keys, std::function<void()> press,
                               Group group) {
    appendKeysToToolTip(button, keys);
    if (!press)
        press = [button] { button->click(); }; // click() does nothing while the button is disabled
    add(std::move(keys), std::move(press), group);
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
