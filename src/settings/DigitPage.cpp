/*
 * Builds a page of two frames: three colour buttons with a digit that previews them, and check
 * boxes that each bring the lists beside them into use. The constructor makes the controls, then
 * connects their signals, then names the controls and fills the lists, and each step indexes
 * arrays that the earlier ones filled. The page starts from the default colours and keeps no
 * record of its own, so the buttons, boxes and lists themselves hold the choices.
 */
#include "DigitPage.h"

#include "ColourButton.h"
#include "OptionPageParts.h"
#include "controls/QDegit.h"
#include "core/IniRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

using namespace optionparts;

// The choosers are kept by reference and used at each click on a colour button, so they must
// outlive the page.
DigitPage::DigitPage(const QString& title, OptionChoosers& choosers, QWidget* parent)
    : QGroupBox(title, parent), choosers_(choosers) {
    const DegitInfo defaults;
    // The order is that of DigitColour, since the loop below gives colour i to Command8[i].
    const std::array<quint32, 3> digitColours{defaults.DegitBackColor, defaults.DegitBaseForeColor,
                                              defaults.DegitForeColor};
    QVBoxLayout* layout = pageLayout(this);

    Frame5[0] =
        makeFrame(tr("デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"), this);
    layout->addWidget(Frame5[0]);
    auto* colours = new QGridLayout(Frame5[0]);
    colours->setContentsMargins(12, 4, 12, 6);
    colours->setHorizontalSpacing(6);
    colours->setVerticalSpacing(4);
    const std::array<QString, 3> captions{tr("背景色："), tr("未発光時の文字色："), tr("発光時の文字色：")};
    // The loop is bounded by Command8, which has three entries. Label6 has a fourth, the preview's
    // caption, made after the loop.
    for (std::size_t i = 0; i < Command8.size(); ++i) {
        Label6[i] = makeLabel(captions[i], Frame5[0]);
        Command8[i] = colourButton(digitColours[i], Frame5[0]);
        const int row = static_cast<int>(i);
        colours->addWidget(Label6[i], row, 0, Qt::AlignRight);
        colours->addWidget(Command8[i], row, 1, Qt::AlignLeft);
    }
    colours->setColumnMinimumWidth(2, 40);
    Label6[3] = makeLabel(tr("プレビュー"), Frame5[0]);
    colours->addWidget(Label6[3], 0, 3, Qt::AlignLeft | Qt::AlignBottom);
    Q_Degit1 = new Q_Degit(Frame5[0]);
    Q_Degit1->setUserSet(false);
    Q_Degit1->setValue(QStringLiteral("123"));
    // This reads all three buttons and writes to Q_Degit1, so it can only run once the loop and
    // the lines above have made them.
    showPreviewColours();
    // The preview covers rows 1 and 2 of column 3, under its caption in row 0. Column 2 is a gap
    // of at least 40 pixels, and column 4 takes the spare width.
    colours->addWidget(Q_Degit1, 1, 3, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    colours->setColumnStretch(4, 1);

    Frame5[1] = makeFrame(tr("情報用数字の設定"), this);
    layout->addWidget(Frame5[1]);
    auto* info = new QVBoxLayout(Frame5[1]);
    info->setContentsMargins(8, 4, 8, 6);
    info->setSpacing(4);
    // The lists are made before the rows that place them. They start disabled to match the
    // unticked boxes: toggled fires only on a change, so nothing else would set this first state.
    for (std::size_t i = 0; i < Combo4.size(); ++i) {
        Combo4[i] = dropDownList(Frame5[1], i == DigitPage::DataColumn ? kColumnListWidth : kCellListWidth);
        Combo4[i]->setEnabled(false);
    }
    const QString cellEnd = tr("コマ目に表示する。");
    // A check box, its list and the rest of the sentence, in one row.
    const auto cellRow = [&](DigitPage::InfoCheck check, const QString& caption, DigitPage::InfoList list) {
        Check3[check] = new QCheckBox(caption, Frame5[1]);
        QHBoxLayout* row = rowLayout();
        row->addWidget(Check3[check]);
        row->addWidget(Combo4[list]);
        row->addWidget(makeLabel(cellEnd, Frame5[1]));
        row->addStretch(1);
        info->addLayout(row);
    };
    cellRow(DigitPage::ShowStopOrder, tr("停留所の順番（区間・個数）を、"), DigitPage::StopOrderCell);
    // This box depends on the stop order box above it, hence the indent of its row and its
    // disabled start.
    Check3[DigitPage::StopOrderFromZero] = new QCheckBox(tr("0から数える"), Frame5[1]);
    Check3[DigitPage::StopOrderFromZero]->setEnabled(false);
    QHBoxLayout* fromZero = rowLayout(20);
    fromZero->addWidget(Check3[DigitPage::StopOrderFromZero]);
    info->addLayout(fromZero);
    cellRow(DigitPage::ShowTicketNumber, tr("整理券番号を、"), DigitPage::TicketNumberCell);
    cellRow(DigitPage::ShowRouteNumber, tr("系統番号を、"), DigitPage::RouteNumberCell);
    Check3[DigitPage::ShowDataColumn] = new QCheckBox(tr("データの"), Frame5[1]);
    QHBoxLayout* column = rowLayout();
    column->addWidget(Check3[DigitPage::ShowDataColumn]);
    column->addWidget(Combo4[DigitPage::DataColumn]);
    column->addWidget(makeLabel(tr("列目の値を、"), Frame5[1]));
    column->addWidget(Combo4[DigitPage::DataColumnCell]);
    column->addWidget(makeLabel(cellEnd, Frame5[1]));
    column->addStretch(1);
    info->addLayout(column);

    Label7 =
        makeLabel(tr("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。"
                     "また、これら情報用数字は運賃の表示よりも優先されます。"),
                  this, true);
    layout->addWidget(Label7);
    layout->addStretch(1);

    // What each information check box makes usable; the order-from-zero box enables nothing.
    const std::array<std::vector<QWidget*>, 5> enabledBy{{
        {Combo4[DigitPage::StopOrderCell], Check3[DigitPage::StopOrderFromZero]},
        {Combo4[DigitPage::TicketNumberCell]},
        {Combo4[DigitPage::RouteNumberCell]},
        {Combo4[DigitPage::DataColumnCell], Combo4[DigitPage::DataColumn]},
        {},
    }};
    // enabledBy is indexed as InfoCheck. Each lambda holds its own copy of its widget list,
    // because the array ends with the constructor. Ticking box 3 (ShowDataColumn), for example,
    // enables lists 3 and 4; unticking it disables them but leaves their selections as they were.
    for (std::size_t i = 0; i < Check3.size(); ++i)
        connect(Check3[i], &QCheckBox::toggled, this, [widgets = enabledBy[i]](bool checked) {
            for (QWidget* widget : widgets)
                widget->setEnabled(checked);
        });
    // The preview is redrawn after every choice, also when the chooser left the button's colour as
    // it was.
    for (ColourButton* button : Command8)
        connect(button, &QPushButton::clicked, this, [this, button] {
            choosers_.chooseColour(*button);
            showPreviewColours();
        });
    nameControls();
    fillLists();
}

// Only a click on a button leads here by itself. Code that sets a button's colour directly has to
// call this afterwards, or the preview keeps the old colour.
void DigitPage::showPreviewColours() {
    Q_Degit1->setBackColor(Command8[Back]->backColour());
    Q_Degit1->setBaseForeColor(Command8[BaseFore]->backColour());
    Q_Degit1->setDegitForeColor(Command8[Fore]->backColour());
}

// The preview's size and the number lists: the cells, and the data columns.
void DigitPage::fillLists() {
    // The size class comes first, because the fixed size is taken from the widget as it stands
    // after this call.
    Q_Degit1->setDegitSize(0);
    // The page's layout keeps the size that the size class gave.
    Q_Degit1->setFixedSize(Q_Degit1->size());
    // DataColumn is the last index, so this bound covers just the four cell lists. The number n
    // sits at index n - 1: with 70 digits, cell 70 is index 69.
    for (int n = 1; n <= kDegitCount; ++n)
        for (std::size_t i = 0; i < DigitPage::DataColumn; ++i)
            Combo4[i]->addItem(QString::number(n));
    for (std::size_t i = 0; i < DigitPage::DataColumn; ++i)
        Combo4[i]->setCurrentIndex(0);
    for (int n = 1; n <= kDataColumnCount; ++n)
        Combo4[DigitPage::DataColumn]->addItem(QString::number(n));
    // The data column list has its own length, and its index is one below the column number too.
    Combo4[DigitPage::DataColumn]->setCurrentIndex(0);
}

void DigitPage::nameControls() {
    legacyName(Command8, QStringLiteral("Command8"));
    legacyName(Check3, QStringLiteral("Check3"));
    legacyName(Combo4, QStringLiteral("Combo4"));
    const std::array<QString, 3> digitColours{
        tr("デジタル部品の背景色"), tr("デジタル部品の未発光時の文字色"), tr("デジタル部品の発光時の文字色")};
    for (std::size_t i = 0; i < digitColours.size(); ++i)
        Command8[i]->setAccessibleName(digitColours[i]);
    // The order is that of InfoList, with the data column last, so a new list needs its name at
    // the matching place.
    const std::array<QString, 5> infoLists{tr("停留所の順番を表示するコマ"), tr("整理券番号を表示するコマ"),
                                           tr("系統番号を表示するコマ"), tr("データの値を表示するコマ"),
                                           tr("表示するデータの列")};
    for (std::size_t i = 0; i < infoLists.size(); ++i)
        Combo4[i]->setAccessibleName(infoLists[i]);
}
