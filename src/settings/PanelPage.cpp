/*
 * Builds the options page for the ticket number labels and the panel pictures, and keeps its
 * controls in step with each other. The constructor creates and connects the controls, then names
 * them and fills the style list; after that the controls themselves hold the settings. Check1
 * governs the label half through Frame3, while the first two Option3 buttons decide whether the
 * three picture frames are shown. Colours and files come from the dialogs of OptionChoosers, and a
 * cancelled choice leaves the control as it was.
 */
#include "PanelPage.h"

#include "ColourButton.h"
#include "OptionPageParts.h"
#include "controls/BgrColor.h"
#include "core/IniRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace optionparts;

namespace {

// In the order 0x00BBGGRR this is blue 00, green FF, red FF, which is yellow; read as RGB it would
// be cyan.
constexpr quint32 kNoteYellow = 0x00FFFF;

// The label styles: the first labels shown, one space, the last number.
const std::array<const char*, 12> kLabelStyles{QT_TRANSLATE_NOOP("PanelPage", "1,2,3... 70 （既定の表示）"),
                                               "0,1,2... 69",
                                               QT_TRANSLATE_NOOP("PanelPage", "「なし」、1,2... 69"),
                                               QT_TRANSLATE_NOOP("PanelPage", "「なし」、2,3... 70"),
                                               QT_TRANSLATE_NOOP("PanelPage", "「無券」、1,2... 69"),
                                               QT_TRANSLATE_NOOP("PanelPage", "「無券」、2,3... 70"),
                                               QT_TRANSLATE_NOOP("PanelPage", "「券なし」、1,2... 69"),
                                               QT_TRANSLATE_NOOP("PanelPage", "「券なし」、2,3... 70"),
                                               QT_TRANSLATE_NOOP("PanelPage", "「券無し」、1,2... 69"),
                                               QT_TRANSLATE_NOOP("PanelPage", "「券無し」、2,3... 70"),
                                               QT_TRANSLATE_NOOP("PanelPage", "(無地)、1,2... 69"),
                                               QT_TRANSLATE_NOOP("PanelPage", "(無地)、2,3... 70")};

// Descriptions and patterns alternate, each pair making one filter entry. Built at each call, so
// the descriptions use the translation installed at that moment.
QString panelFilter() {
    return companionFilter(
        {QCoreApplication::translate("PanelPage", "ビットマップ(*.bmp)"), QStringLiteral("*.bmp"),
         QCoreApplication::translate("PanelPage", "GIF画像(*.gif)"), QStringLiteral("*.gif"),
         QCoreApplication::translate("PanelPage", "JPEG画像(*.jpg)"), QStringLiteral("*.jpg")});
}

// In the same order as Command5, txtSelectPanel and Command6, since one index runs through them
// all. Used for both the visible captions and the accessible names.
const std::array<QString, 3> kStateNames{QStringLiteral("OFF"), QStringLiteral("ON1"), QStringLiteral("ON2")};

} // namespace

// The order of the steps matters: buildPictureFrame has to fill its Option3, txtSelectPanel and
// Command6 slots before the connect loops and nameControls go through those arrays.
PanelPage::PanelPage(const QString& title, OptionChoosers& choosers, QWidget* parent)
    : QGroupBox(title, parent), choosers_(choosers) {
    // Only the colours are taken from the defaults here; Check1 stays unchecked until
    // applyStartDefaults or a load sets it.
    const PanelInfo defaults;
    const std::array<quint32, 3> labelColours{defaults.LabelColorOff, defaults.LabelColorOn1,
                                              defaults.LabelColorOn2};
    QVBoxLayout* layout = pageLayout(this);
    auto* halves = new QHBoxLayout;
    halves->setSpacing(8);
    layout->addLayout(halves, 1);

    // Left half: the labels' switch, and what it enables.
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    // Stretch 10 against 11 for Frame4 gives this half 10/21 of the spare width, a little under
    // half.
    halves->addLayout(left, 10);
    Check1 = new QCheckBox(tr("整理券番号自動表示機能を使用"), this);
    left->addWidget(Check1);
    Frame3 = new QFrame(this);
    // Matches the unchecked Check1. The toggled signal comes only with a change, so the starting
    // state has to be set by hand.
    Frame3->setEnabled(false);
    left->addWidget(Frame3);
    auto* inner = new QVBoxLayout(Frame3);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(4);
    Label15 =
        makeLabel(tr("※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。"),
                  Frame3, true);
    inner->addWidget(Label15);
    Label4[1] = makeLabel(tr("整理券番号のバックライトカラー(文字色)"), Frame3, true);
    inner->addWidget(Label4[1]);
    auto* colourGrid = new QGridLayout;
    colourGrid->setContentsMargins(12, 0, 0, 0);
    colourGrid->setHorizontalSpacing(4);
    colourGrid->setVerticalSpacing(3);
    for (std::size_t i = 0; i < Command5.size(); ++i) {
        // The state captions follow the heading in Label4[1]: i = 0 fills Label4[2] and i = 2
        // fills Label4[4], which leaves Label4[5] for the next heading.
        Label4[i + 2] = makeLabel(kStateNames[i] + tr("："), Frame3);
        Command5[i] = colourButton(labelColours[i], Frame3);
        const int row = static_cast<int>(i);
        colourGrid->addWidget(Label4[i + 2], row, 0, Qt::AlignRight);
        colourGrid->addWidget(Command5[i], row, 1, Qt::AlignLeft);
    }
    // The empty third column takes the spare width, so the captions stay next to their colour
    // buttons.
    colourGrid->setColumnStretch(2, 1);
    inner->addLayout(colourGrid);
    inner->addSpacing(4);
    Label4[5] = makeLabel(tr("整理券番号表示設定"), Frame3);
    inner->addWidget(Label4[5]);
    Combo2 = dropDownList(Frame3);
    inner->addWidget(Combo2);
    Check2 = new QCheckBox(tr("数字が1桁の番号は頭に0を付け足す"), Frame3);
    inner->addWidget(Check2);
    left->addStretch(1);

    // Right half: the panel pictures.
    Frame4 = new QGroupBox(tr("本体パネル"), this);
    halves->addWidget(Frame4, 11);
    auto* pictures = new QVBoxLayout(Frame4);
    pictures->setContentsMargins(6, 2, 6, 4);
    pictures->setSpacing(2);
    Option3[Auto] = new QRadioButton(tr("内蔵しているパネルを自動で割り当てる"), Frame4);
    Option3[Individual] = new QRadioButton(tr("個別に設定する"), Frame4);
    // The page has several pairs of radio buttons in the one Option3 array, so each pair gets its
    // own group.
    exclusive(this, {Option3[Auto], Option3[Individual]});
    // Checked before the signals are connected, so updatePictureFrames does not run here; the
    // frames built below already start hidden to match.
    Option3[Auto]->setChecked(true);
    pictures->addWidget(Option3[Auto]);
    pictures->addWidget(Option3[Individual]);
    Frame6[Off] = buildPictureFrame(Frame4, tr("バックライトOFF時の画像："), Off);
    Frame6[On1] = buildPictureFrame(Frame4, tr("ON1の画像："), On1);
    Frame6[On2] = buildPictureFrame(Frame4, tr("ON2の画像："), On2);
    for (QGroupBox* frame : Frame6)
        pictures->addWidget(frame);
    pictures->addStretch(1);

    // Below both halves: the note, drawn over its yellow strip.
    Label12 = new QLabel(this);
    // A label does not paint its Window colour by itself; without this the palette set below would
    // not show.
    Label12->setAutoFillBackground(true);
    QPalette yellow = Label12->palette();
    yellow.setColor(QPalette::Window, colorFromBgr(kNoteYellow));
    Label12->setPalette(yellow);
    auto* strip = new QVBoxLayout(Label12);
    strip->setContentsMargins(4, 2, 4, 2);
    Label5[1] = makeLabel(tr("※ユーザーパネルには、現在の機種に対応の画像をご使用ください。"
                             "大きいパネルの場合、はみ出た部分（右・下）が切り取られます。"
                             "逆に小さいパネルの場合は左上から表示され、"
                             "余白部分はグレーになりますのでご注意ください。"),
                          Label12, true);
    strip->addWidget(Label5[1]);
    layout->addWidget(Label12);

    // Reactions run on programmatic changes too (toggled), as a restore of the settings relies on.
    connect(Check1, &QCheckBox::toggled, Frame3, &QWidget::setEnabled);
    // The built-in and user buttons are connected as well; for them updatePictureFrames just
    // applies the same state again.
    for (QRadioButton* option : Option3)
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            // Changing the choice toggles two buttons, one off and one on. Reacting only to the
            // one switched on updates the frames once.
            if (checked)
                updatePictureFrames();
        });
    // The index is captured by value and tells choosePanelPicture which state's text box to fill.
    for (std::size_t i = 0; i < Command6.size(); ++i)
        connect(Command6[i], &QPushButton::clicked, this, [this, i] { choosePanelPicture(i); });
    for (ColourButton* button : Command5)
        connect(button, &QPushButton::clicked, this, [this, button] { choosers_.chooseColour(*button); });
    nameControls();
    // Must run once only, since the entries are appended to whatever the list holds.
    AddComboItem();
}

// Sets the same four settings that Options::applyStartDefaults writes to its records while the
// dialog is not built; a setting added to one belongs in the other too.
void PanelPage::applyStartDefaults() {
    const PanelInfo defaults;
    // The default of 1 checks the box, and if that is a change the toggled signal enables Frame3
    // with it.
    Check1->setChecked(defaults.AutoTicketNumbers != 0);
    Command5[Off]->setBackColour(defaults.LabelColorOff);
    Command5[On1]->setBackColour(defaults.LabelColorOn1);
    Command5[On2]->setBackColour(defaults.LabelColorOn2);
}

// One backlight state's picture: built-in or the user's file. Starts hidden and disabled, built-in
// selected.
QGroupBox* PanelPage::buildPictureFrame(QWidget* parent, const QString& title, State state) {
    QGroupBox* frame = makeFrame(title, parent);
    // Hidden and disabled to agree with Option3[Auto], which is checked at the start. makeFrame
    // keeps the space reserved, so showing the frame later does not shift the page.
    frame->setVisible(false);
    frame->setEnabled(false);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 0, 6, 3);
    layout->setSpacing(1);
    // References to the array slots, so the assignments below store the new buttons in Option3
    // itself.
    auto& builtInButton = Option3[kBuiltInOption[state]];
    auto& userButton = Option3[kUserOption[state]];
    builtInButton = new QRadioButton(tr("内蔵"), frame);
    userButton = new QRadioButton(tr("ユーザーパネル"), frame);
    exclusive(this, {builtInButton, userButton});
    builtInButton->setChecked(true);
    QHBoxLayout* choice = rowLayout();
    choice->setSpacing(12);
    choice->addWidget(builtInButton);
    choice->addWidget(userButton);
    choice->addStretch(1);
    layout->addLayout(choice);
    // The box and its browse button do not depend on which of the two buttons is selected: a path
    // can be entered while the built-in picture is in use, and it stays there.
    txtSelectPanel[state] = textBox(frame);
    Command6[state] = browseButton(frame);
    layout->addLayout(pathRow(txtSelectPanel[state], Command6[state]));
    return frame;
}

void PanelPage::AddComboItem() {
    // The position in kLabelStyles is the list index. Options::listSize answers 12 for Combo2
    // before the dialog exists, so adding or removing a style means changing that count as well.
    for (const char* style : kLabelStyles)
        Combo2->addItem(tr(style));
    Combo2->setCurrentIndex(0);
}

void PanelPage::updatePictureFrames() {
    // Auto and Individual share a group, so testing one of them is enough.
    const bool individual = !Option3[Auto]->isChecked();
    for (QGroupBox* frame : Frame6) {
        frame->setEnabled(individual);
        frame->setVisible(individual);
    }
}

void PanelPage::choosePanelPicture(std::size_t state) {
    const QString file = choosers_.chooseFile(panelFilter(), tr("パネル画像の選択"));
    // An empty name means the chooser was cancelled, and the earlier path is kept. Setting a path
    // does not select the user panel button.
    if (!file.isEmpty())
        txtSelectPanel.at(state)->setText(file);
}

// Names for assistive technology where a caption is missing ("...", a colour, a list) or shared by
// the controls of several groups.
void PanelPage::nameControls() {
    // An array gets one name per filled slot, such as Command5(0). Options looks up list sizes by
    // names of this form, so they have to stay in step with the sources of the settings fields.
    legacyName(Check1, QStringLiteral("Check1"));
    legacyName(Command5, QStringLiteral("Command5"));
    legacyName(Combo2, QStringLiteral("Combo2"));
    legacyName(Check2, QStringLiteral("Check2"));
    legacyName(Option3, QStringLiteral("Option3"));
    legacyName(txtSelectPanel, QStringLiteral("txtSelectPanel"));
    for (std::size_t i = 0; i < kStateNames.size(); ++i)
        Command5[i]->setAccessibleName(tr("整理券番号の文字色 ") + kStateNames[i]);
    Combo2->setAccessibleName(tr("整理券番号表示設定"));
    for (std::size_t i = 0; i < kStateNames.size(); ++i) {
        const QString picture = tr("%1の画像").arg(kStateNames[i]);
        // For i = 0 the name becomes "OFFの画像：内蔵". The visible caption is the same in all three
        // frames, so without the state in front the buttons could not be told apart by name.
        Option3[kBuiltInOption[i]]->setAccessibleName(picture + tr("：内蔵"));
        Option3[kUserOption[i]]->setAccessibleName(picture + tr("：ユーザーパネル"));
        txtSelectPanel[i]->setAccessibleName(picture + tr("のファイル"));
        Command6[i]->setAccessibleName(picture + tr("を選択"));
    }
}
