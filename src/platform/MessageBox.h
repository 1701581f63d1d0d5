#pragma once

#include <QString>

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// The title a message box shows when it names none of its own.
inline const QString kApplicationTitle = QStringLiteral("ミモザ盤Ver4");

struct MessageRequest {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// Modal message box. Texts keep their CR LF line breaks; the real box shows them as line breaks.
class MessageBox {
public:
    virtual ~MessageBox() = default;

    MessageAnswer show(const QString& text, const QString& title = {}, MessageIcon icon = MessageIcon::None,
                       MessageButtons buttons = MessageButtons::Ok) {
        return present({text, title.isEmpty() ? kApplicationTitle : title, icon, buttons});
    }

protected:
    virtual MessageAnswer present(const MessageRequest& request) = 0;
};
