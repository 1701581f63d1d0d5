#pragma once

#include <QDialog>

class QLabel;

// The companion library's modal text box: the text, and OK.
class TextBoxDialog final : public QDialog {
    Q_OBJECT
public:
    TextBoxDialog(QWidget* owner, const QString& text);
    QString text() const;

private:
    QLabel* text_ = nullptr;
};
