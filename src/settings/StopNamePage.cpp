/*
 * Builds the options page for the stop-name display: two colour buttons, a font list and a check
 * box for bold. The start colours and font mode are read from a default-constructed ChimeiInfo, so
 * they are not repeated here. A click on a colour button hands that button to the shared choosers.
 */
#include "StopNamePage.h"

#include "ColourButton.h"
#include "OptionPageParts.h"
#include "core/IniRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace optionparts;

StopNamePage::StopNamePage(const QString& title, OptionChoosers& choosers, QWidget* parent)
    : QGroupBox(title, parent), choosers_(choosers) {
    const ChimeiInfo defaults;
    const std::array<quint32, 2> colours{defaults.ChimeiBackColor, defaults.ChimeiForeColor};
    QVBoxLayout* layout = pageLayout(this);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(12, 8, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    // Captions, colours and Command9 share the order of StopNameColour: 0 is the background, 1 the
    // characters.
    const std::array<QString, 2> captions{tr("背景色："), tr("文字色：")};
    for (std::size_t i = 0; i < Command9.size(); ++i) {
        Label8[i] = makeLabel(captions[i], this);
        Command9[i] = colourButton(colours[i], this);
        const int row = static_cast<int>(i);
        grid->addWidget(Label8[i], row, 0, Qt::AlignRight);
        grid->addWidget(Command9[i], row, 1, Qt::AlignLeft);
    }
    Label9 = makeLabel(tr("フォントオプション："), this);
    Combo3 = dropDownList(this, 260);
    Combo3->addItems({tr("ゴシック体"), tr("明朝体"), tr("漢字はゴシック、それ以外は明朝"),
                      tr("漢字は明朝、それ以外はゴシック"), tr("英数字はゴシック、それ以外は明朝")});
    // Filling an empty combo box selects its first entry, so the default, which may be no entry at
    // all, has to be set after addItems.
    Combo3->setCurrentIndex(defaults.ChimeiFontMode);
    // Nothing chosen (the start value) draws in Gothic: the list says so rather than stand empty.
    Combo3->setPlaceholderText(tr("ゴシック体"));
    grid->addWidget(Label9, 2, 0, Qt::AlignRight);
    grid->addWidget(Combo3, 2, 1, Qt::AlignLeft);
    Check4 = new QCheckBox(tr("太字（表示の不具合はサポート対象外）"), this);
    grid->addWidget(Check4, 3, 1, Qt::AlignLeft);
    // Column 2 stays empty and takes the spare width, which keeps the labels and controls together
    // on the left.
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    for (ColourButton* button : Command9)
        connect(button, &QPushButton::clicked, this, [this, button] { choosers_.chooseColour(*button); });
    Command9[Back]->setAccessibleName(tr("停名の背景色"));
    Command9[Fore]->setAccessibleName(tr("停名の文字色"));
    Combo3->setAccessibleName(tr("フォントオプション"));
    legacyName(Command9, QStringLiteral("Command9"));
    legacyName(Combo3, QStringLiteral("Combo3"));
    legacyName(Check4, QStringLiteral("Check4"));
}
