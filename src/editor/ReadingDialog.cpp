/*
 * A small form whose text comes from two sides: propose() fills the field with the voice's
 * reading, and the user's typing sets typed_, after which proposals are dropped. The note below
 * follows both, through updateNote().
 */
#include "ReadingDialog.h"

#include "Pronunciations.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ReadingDialog::ReadingDialog(const QString& stopName, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("停留所の読み"));
    setAccessibleName(tr("停留所の読み"));
    auto* layout = new QVBoxLayout(this);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("reading"));
    field_->setAccessibleName(tr("「%1」の読み").arg(stopName));
    auto* label = new QLabel(tr("「%1」の読み（ひらがな）：").arg(stopName), this);
    label->setBuddy(field_);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("readingNote"));
    note_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setAccessibleName(tr("決定と取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(field_);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    // textEdited comes from the user's editing and not from setText(), so a proposal does not
    // count as typed.
    connect(field_, &QLineEdit::textEdited, this, [this] {
        typed_ = true;
        updateNote();
    });
    updateNote();
}

void ReadingDialog::propose(const QString& reading) {
    if (typed_ || reading.isEmpty() || reading == QStringLiteral("…"))
        return;
    field_->setText(toHiragana(reading));
    // Selected, so that the first key typed replaces the proposal.
    field_->selectAll();
    updateNote();
}

QString ReadingDialog::reading() const {
    return field_->text().trimmed();
}

void ReadingDialog::updateNote() {
    // An empty field has the warning even after typing; otherwise the note explains a proposed
    // reading and goes blank for a typed one.
    const QString text =
        reading().isEmpty()
            ? tr("空のままにすると、音声が漢字の読みを推測します（違う読みになることがあります）。")
        : typed_ ? QString()
                 : tr("音声の読みです。違うときは直してください。");
    note_->setText(text);
    note_->setAccessibleDescription(text);
}
