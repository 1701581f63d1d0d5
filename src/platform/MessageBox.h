#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// The title a message box shows when it names none of its own, as the Japanese source of its
// translation.
inline const QString kApplicationTitle = QStringLiteral("ミモザ盤Ver4");
inline constexpr const char* kApplicationTitleSource = QT_TRANSLATE_NOOP("MessageBox", "ミモザ盤Ver4");

struct MessageRequest {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Above 0: nobody is there to answer; the box is shown this long and then answers itself
    // with its default button.
    int answerAfterMs = 0;
};

// The first button of a box is its default, as the box is made.
constexpr MessageAnswer defaultAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                      : MessageAnswer::Ok;
}

// Modal message box. Texts keep their CR LF line breaks; the real box shows them as line breaks.
// While a run goes on that nobody watches (a scene, an auto run), each box is also written to
// standard error with its title and text, shown for a few seconds and answered with its default
// button, so the run never waits for a click.
class MessageBox {
public:
    static constexpr int kUnattendedShowMs = 3000;

    virtual ~MessageBox() = default;

    MessageAnswer show(const QString& text, const QString& title = {}, MessageIcon icon = MessageIcon::None,
                       MessageButtons buttons = MessageButtons::Ok) {
        MessageRequest request{
            text,
            title.isEmpty() ? QCoreApplication::translate("MessageBox", kApplicationTitleSource) : title,
            icon, buttons};
        if (unattended_ && unattended_()) {
            request.answerAfterMs = kUnattendedShowMs;
            report(request);
        }
        return present(request);
    }

    // Asked at every box whether anyone is there to answer it; nothing: always.
    void setUnattended(std::function<bool()> unattended) { unattended_ = std::move(unattended); }

protected:
    virtual MessageAnswer present(const MessageRequest& request) = 0;

private:
    static void report(const MessageRequest& request);

    std::function<bool()> unattended_;
};
