/*
 * Shows a text above an OK button. The label holds the text as shown, trimmed and with CR LF pairs
 * turned into single line feeds, so text() can differ from what was passed in.
 */
#include "TextBoxDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

TextBoxDialog::TextBoxDialog(QWidget* owner, const QString& text) : QDialog(owner) {
    setWindowTitle(tr("バージョン情報"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_ = new QLabel(shown.trimmed(), this);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // The window keeps to the layout's size hint, so it fits the text and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TextBoxDialog::text() const {
    return text_->text();
}
