#include "RealPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    // None, which has no case result of its own, ends here. With no default label, a compiler can
    // warn about an enumerator that was added but not handled.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

int toQtButton(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Any value other than Cancel, Yes or No reads as Ok.
MessageAnswer fromQtButton(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}

// A box is as narrow as its text, and the window manager shortens a title that does not fit
// ("Quit … Panel"): the box is made wide enough for its title, with room for the title bar's
// icon and buttons.
void fitTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    constexpr int kTitleBarRoom = 130;
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

} // namespace

MessageAnswer QtMessageBox::present(const MessageRequest& request) {
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(toQtIcon(request.icon), request.title, text, toQtButtons(request.buttons),
                    QApplication::activeWindow());
    fitTitle(box);
    const MessageAnswer byDefault = defaultAnswer(request.buttons);
    std::unique_ptr<OneShotTimer> timer;
    if (request.answerAfterMs > 0) {
        timer = timers_.create();
        timer->start(request.answerAfterMs, [&box, byDefault] { box.done(toQtButton(byDefault)); });
    }
    return fromQtButton(box.exec());
}

// The user's input waits until the pause is over, as it would behind a held thread; the window
// system is still answered meanwhile, so the windows repaint and assistive tools that read the
// accessibility tree get what is shown.
void QtEventLoop::pause(int milliseconds) {
    // Zero or less returns without handling any event.
    if (milliseconds <= 0)
        return;
    QEventLoop wait;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

// Handles what is already pending, user input included, unlike pause().
void QtEventLoop::pumpEvents() {
    QCoreApplication::processEvents();
}

QRect PrimaryScreen::geometry() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// Picks the screen with the largest overlap. With two 1920x1080 screens side by side, a 1000x500
// window at x = 1500 covers 420x500 = 210000 on the left and 580x500 = 290000 on the right, so the
// right one wins. A window that touches no screen gets the primary one.
QRect PrimaryScreen::availableGeometry(const QRect& window) const {
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 most = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry() & window;
        // Widened before multiplying, so the product cannot overflow int.
        const qint64 area = qint64(common.width()) * common.height();
        // Strictly greater, so an empty overlap never replaces the primary screen and a tie keeps
        // the screen listed first.
        if (area > most) {
            most = area;
            best = screen;
        }
    }
    return best ? best->availableGeometry() : QRect();
}

int QtModalDialogs::exec(QDialog& dialog) {
    return dialog.exec();
}
