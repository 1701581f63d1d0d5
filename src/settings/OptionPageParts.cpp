/*
 * Makes the widgets and layouts the option pages are put together from, and opens the companion
 * library's dialogs for them. Widgets belong to the Qt parent passed in, so callers keep the
 * pointers without deleting them. OptionChoosers turns a dialog's result into a new button colour
 * or a path.
 */
#include "OptionPageParts.h"

#include "ColourButton.h"
#include "companion/Companion.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace optionparts {

namespace {
constexpr QSize kColourButtonSize{48, 20};
}

void legacyName(QWidget* control, const QString& name) {
    control->setObjectName(name);
}

// For the parts "A" and "*.a" the result is A, NUL, *.a, NUL, NUL. The NULs are part of the
// string's length, so it must not pass through anything that stops at the first one.
QString companionFilter(std::initializer_list<QString> descriptionsAndPatterns) {
    QString filter;
    for (const QString& part : descriptionsAndPatterns)
        filter += part + QChar(u'\0');
    return filter + QChar(u'\0');
}

QLabel* makeLabel(const QString& text, QWidget* parent, bool wrap) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(wrap);
    return label;
}

QPushButton* makeButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter would then
    // press it.
    button->setAutoDefault(false);
    return button;
}

QPushButton* browseButton(QWidget* parent) {
    QPushButton* button = makeButton(QStringLiteral("..."), parent);
    button->setFixedSize(kBrowseButtonWidth, kRowHeight);
    return button;
}

QLineEdit* textBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setFixedHeight(kRowHeight);
    return box;
}

ColourButton* colourButton(quint32 bgr, QWidget* parent) {
    auto* button = new ColourButton(bgr, parent);
    // Repeated here because this button is not made by makeButton.
    button->setAutoDefault(false);
    button->setFixedSize(kColourButtonSize);
    return button;
}

QComboBox* dropDownList(QWidget* parent, int width) {
    auto* list = new QComboBox(parent);
    list->setFixedHeight(kRowHeight);
    // A width of 0 leaves the list at its natural width.
    if (width > 0)
        list->setFixedWidth(width);
    return list;
}

QGroupBox* makeFrame(const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    // sizePolicy() returns a copy, so the changed policy has to be set back.
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
    return frame;
}

QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    return layout;
}

// Made without a parent: the row has no owner until the caller adds it to another layout.
QHBoxLayout* rowLayout(int indent) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(indent, 0, 0, 0);
    row->setSpacing(4);
    return row;
}

QHBoxLayout* pathRow(QLineEdit* box, QPushButton* browse) {
    QHBoxLayout* row = rowLayout();
    row->addWidget(box, 1);
    row->addWidget(browse);
    return row;
}

// Radio buttons under one parent exclude each other by default; a group of their own limits that
// to the buttons listed. The group is no widget and lives as long as its owner.
void exclusive(QObject* owner, std::initializer_list<QAbstractButton*> buttons) {
    auto* group = new QButtonGroup(owner);
    for (QAbstractButton* button : buttons)
        group->addButton(button);
}

} // namespace optionparts

void OptionChoosers::chooseColour(ColourButton& button) {
    // The present colour goes in as the starting choice and the same variable is read back. A
    // result of 0 leaves the button untouched.
    quint32 colour = button.backColour();
    if (companion_.dialogs().ZlqChooseColor(&owner_, colour, customColours_) != 0)
        button.setBackColour(colour);
}

QString OptionChoosers::chooseFolder() {
    return companion_.dialogs().ZlqFolderDlg(
        &owner_, QCoreApplication::translate("OptionChoosers", "フォルダーを選択してください"));
}

// The filter must already have the NUL-separated form companionFilter gives.
QString OptionChoosers::chooseFile(const QString& filter, const QString& title) {
    return companion_.dialogs().ZlqFileDlg(&owner_, 0, filter, QString(), title);
}
