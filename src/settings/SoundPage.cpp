/*
 * Builds the options page for the sounds: rows for the route-set and reset sounds on top, and
 * below them a stack with one sub-page for the step sound and one for the pre-announcement sound.
 * The constructor creates the file boxes and browse buttons first, because buildSubPage only
 * places them, picking them by SoundBox index. Both sub-pages come from that one builder, told
 * apart by a SubPageParts. nameControls has to run after them, since it uses the option buttons
 * and the column list they create. A click on a browse button ends in chooseSound, which writes
 * the chosen file into the box of the same index.
 */
#include "SoundPage.h"

#include "OptionPageParts.h"
#include "WrappingRadioButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace optionparts;

namespace {

QString soundFilter() {
    // The list alternates a caption with its pattern, so a further format needs both strings, in
    // that order.
    return companionFilter(
        {QCoreApplication::translate("SoundPage", "Waveサウンド(*.wav)"), QStringLiteral("*.wav"),
         QCoreApplication::translate("SoundPage", "MP3サウンド(*.mp3)"), QStringLiteral("*.mp3"),
         QCoreApplication::translate("SoundPage", "MIDIシーケンス(*.mid)"), QStringLiteral("*.mid")});
}

// A sound row of a sub-page: caption (an option button or a label), the file and its "...".
void addSoundRow(QGridLayout* grid, int row, QWidget* caption, QLineEdit* box, QPushButton* browse) {
    // The columns match soundGrid: the caption goes into the one with the minimum width, the file
    // box into the one that stretches.
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(browse, row, 2);
}

QGridLayout* soundGrid(int indent) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(indent, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // The caption column gives up what the indent takes, so the file boxes line up under either
    // indent: 20 + (kSoundLabelWidth - 20) is the same as 0 + kSoundLabelWidth, as long as no
    // caption needs more room.
    grid->setColumnMinimumWidth(0, kSoundLabelWidth - indent);
    grid->setColumnStretch(1, 1);
    return grid;
}

} // namespace

SoundPage::SoundPage(const QString& title, OptionChoosers& choosers, QWidget* parent)
    : QGroupBox(title, parent), choosers_(choosers) {
    // The page is only their first parent: once a box is in a sub-page's layout, Qt moves it to
    // that sub-page.
    for (std::size_t i = 0; i < txtSelectSound.size(); ++i) {
        txtSelectSound[i] = textBox(this);
        cmdSelectSound[i] = browseButton(this);
    }
    // Index 2 gets no place in a layout, so unhidden it would show in the page's top left corner.
    // Its widgets exist all the same, which lets loops over the arrays go without a null check.
    txtSelectSound[SoundPage::UnusedSound]->hide();
    cmdSelectSound[SoundPage::UnusedSound]->hide();
    QVBoxLayout* layout = pageLayout(this);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(3);
    const std::array<QString, 2> captions{tr("系統設定時のサウンド："), tr("リセット時のサウンド：")};
    // Rows 0 and 1 are RouteSetSound and ResetSound, so one index serves the caption, the label,
    // the box and the button.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        Label1[i] = makeLabel(captions[i], this);
        Label1[i]->setFixedWidth(kSoundLabelWidth);
        const int row = static_cast<int>(i);
        rows->addWidget(Label1[i], row, 0);
        rows->addWidget(txtSelectSound[i], row, 1);
        rows->addWidget(cmdSelectSound[i], row, 2);
    }
    layout->addLayout(rows);

    Option5[StepSoundPage] = makeButton(tr("送り・戻し時のサウンド..."), this);
    Option5[PreSoundPage] = makeButton(tr("放送前のサウンド..."), this);
    auto* subPageButtons = new QButtonGroup(this);
    QHBoxLayout* buttons = rowLayout();
    // The step sound comes first on screen although its index is the higher one; the array indexes
    // do not give the order of the buttons.
    for (SubPage i : {StepSoundPage, PreSoundPage}) {
        Option5[i]->setCheckable(true);
        subPageButtons->addButton(Option5[i]);
        buttons->addWidget(Option5[i]);
    }
    Label1[7] = makeLabel(tr("「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、"
                             "あらかじめご了承ください。"),
                          this, true);
    buttons->addSpacing(4);
    buttons->addWidget(Label1[7], 1);
    layout->addLayout(buttons);

    soundPages_ = new QStackedWidget(this);
    Frame2[PreSoundPage] = new QGroupBox(
        tr("放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。"),
        soundPages_);
    Frame2[StepSoundPage] = new QGroupBox(tr("送り・戻し時のサウンド"), soundPages_);
    // The page shown first goes in first: switching pages lays the dialog out, which is wasted
    // before it is shown.
    soundPages_->addWidget(Frame2[StepSoundPage]);
    soundPages_->addWidget(Frame2[PreSoundPage]);
    // The step sound starts with asynchronous play. Its values 1 to 3 use Label1[3] to Label1[5]
    // and boxes 8 to 10, and the final true asks for the column row, the one place where Combo1 is
    // created.
    buildSubPage(Frame2[StepSoundPage],
                 {Frame8, Option6, tr("同期再生(サウンドが完全に再生された後で運賃切り替え)"),
                  tr("非同期再生(サウンドを再生しながら運賃切り替え)"), SoundPage::PlayAsync,
                  SoundPage::StepSoundAlways, SoundPage::StepSoundByColumn,
                  tr("運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす"
                     "（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"),
                  SoundPage::StepSoundFile, SoundPage::StepSound1, 3, true});
    // The pre-announcement sound starts with synchronous play and uses Label1[9] to Label1[11]
    // with boxes 4 to 6. A true at the end would replace the Combo1 and Label1[2] made for the
    // step sound.
    buildSubPage(Frame2[PreSoundPage],
                 {Frame9, Option7, tr("同期再生(サウンドが完全に再生された後で放送開始)"),
                  tr("非同期再生(サウンドを再生しながら放送開始)"), SoundPage::PlaySync,
                  SoundPage::PreSoundAlways, SoundPage::PreSoundByFlag,
                  tr("放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
                     "（フラグの内容が1～3以外の場合はサウンドは鳴りません）"),
                  SoundPage::PreSoundFile, SoundPage::PreSound1, 9, false});
    // The toggled connections are made further down, so this check does not switch the stack; the
    // next line brings it into step.
    Option5[StepSoundPage]->setChecked(true);
    soundPages_->setCurrentWidget(Frame2[StepSoundPage]);
    layout->addWidget(soundPages_, 1);

    for (std::size_t i = 0; i < Option5.size(); ++i)
        connect(Option5[i], &QPushButton::toggled, this, [this, i](bool checked) {
            // The button that goes off emits toggled too; only the one going on may choose the
            // page.
            if (checked)
                soundPages_->setCurrentWidget(Frame2[i]);
        });
    for (std::size_t i = 0; i < cmdSelectSound.size(); ++i)
        connect(cmdSelectSound[i], &QPushButton::clicked, this, [this, i] { chooseSound(i); });
    nameControls();
    // The list shows column numbers from 1, so the index is one less than the number shown: index
    // 0 is column 1.
    for (int n = 1; n <= kDataColumnCount; ++n)
        Combo1->addItem(QString::number(n));
    Combo1->setCurrentIndex(0);
}

// One sub-page: how the sound plays, one sound always or one of three by a value of the data.
void SoundPage::buildSubPage(QGroupBox* page, const SubPageParts& parts) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(3);
    // parts is const, but methodFrame and method are references, so these assignments land in the
    // page's own Frame8 and Option6, or Frame9 and Option7.
    parts.methodFrame = new QGroupBox(tr("再生方法"), page);
    auto* method = new QVBoxLayout(parts.methodFrame);
    method->setContentsMargins(8, 0, 8, 2);
    method->setSpacing(0);
    parts.method[SoundPage::PlaySync] = new WrappingRadioButton(parts.syncCaption, parts.methodFrame);
    parts.method[SoundPage::PlayAsync] = new WrappingRadioButton(parts.asyncCaption, parts.methodFrame);
    exclusive(this, {parts.method[SoundPage::PlaySync], parts.method[SoundPage::PlayAsync]});
    parts.method[parts.defaultMode]->setChecked(true);
    method->addWidget(parts.method[SoundPage::PlaySync]);
    method->addWidget(parts.method[SoundPage::PlayAsync]);
    layout->addWidget(parts.methodFrame);

    Option2[parts.always] = new QRadioButton(tr("常に右記のサウンドを鳴らす"), page);
    Option2[parts.byData] = new WrappingRadioButton(parts.byDataCaption, page);
    // Only this sub-page's two buttons are passed: Option2 also holds the other sub-page's pair,
    // whose choice is separate.
    exclusive(this, {Option2[parts.always], Option2[parts.byData]});
    Option2[parts.always]->setChecked(true);
    QGridLayout* always = soundGrid(0);
    // The option button itself is the caption of the row, so the file it stands for is directly to
    // its right.
    addSoundRow(always, 0, Option2[parts.always], txtSelectSound[parts.alwaysBox],
                cmdSelectSound[parts.alwaysBox]);
    layout->addLayout(always);
    layout->addWidget(Option2[parts.byData]);

    if (parts.columnRow) {
        // One sentence with the column list inside it, where each language puts it.
        const QString sentence = tr("運賃データの%1列目 のデータが、");
        // Both cuts are measured from the marker, so a translation has to keep %1. In the Japanese
        // sentence it is at index 6: left(6) gives 運賃データの, and mid(8) skips the two characters of
        // the marker and starts at 列目.
        const qsizetype list = sentence.indexOf(QStringLiteral("%1"));
        Label1[2] = makeLabel(sentence.left(list).trimmed(), page);
        Combo1 = dropDownList(page, kColumnListWidth);
        QHBoxLayout* column = rowLayout(20);
        column->addWidget(Label1[2]);
        column->addWidget(Combo1);
        column->addWidget(makeLabel(sentence.mid(list + 2).trimmed(), page));
        column->addStretch(1);
        layout->addLayout(column);
    }

    QGridLayout* byValue = soundGrid(20);
    for (int value = 1; value <= 3; ++value) {
        // The labels and boxes of the three values must be consecutive. For value 3 of the step
        // sound this gives label 3 + 2 = 5, box 8 + 3 - 1 = 10 and grid row 2.
        const std::size_t label = parts.firstValueLabel + static_cast<std::size_t>(value - 1);
        const std::size_t box = static_cast<std::size_t>(parts.firstValueBox + value - 1);
        Label1[label] = makeLabel(tr("「%1」の場合").arg(value), page);
        addSoundRow(byValue, value - 1, Label1[label], txtSelectSound[box], cmdSelectSound[box]);
    }
    layout->addLayout(byValue);
    layout->addStretch(1);
}

void SoundPage::chooseSound(std::size_t index) {
    // An empty result leaves the box as it was, so this way a file name can be replaced but not
    // cleared.
    const QString file = choosers_.chooseFile(soundFilter(), tr("サウンドの選択"));
    if (!file.isEmpty())
        txtSelectSound.at(index)->setText(file);
}

void SoundPage::nameControls() {
    // frmOption collects its controls by object name once, right after building the pages, so the
    // names have to be set during construction and a changed string breaks the lookup.
    legacyName(txtSelectSound, QStringLiteral("txtSelectSound"));
    legacyName(Option2, QStringLiteral("Option2"));
    legacyName(Option6, QStringLiteral("Option6"));
    legacyName(Option7, QStringLiteral("Option7"));
    legacyName(Combo1, QStringLiteral("Combo1"));
    const QString step = tr("送り・戻し時のサウンド");
    const QString pre = tr("放送前のサウンド");
    // Both sub-pages show the same captions, so the accessible names put the sound in front:
    // when(step, 2) gives 送り・戻し時のサウンド「2」の場合.
    const auto always = [this](const QString& sound) { return tr("%1（常に）").arg(sound); };
    const auto when = [this](const QString& sound, int value) {
        return tr("%1「%2」の場合").arg(sound).arg(value);
    };
    // The order is that of SoundBox, with the pre-announcement sound (3 to 6) before the step
    // sound (7 to 10); the empty entry holds the place of UnusedSound.
    const std::array<QString, 11> sounds{tr("系統設定時のサウンド"),
                                         tr("リセット時のサウンド"),
                                         {},
                                         always(pre),
                                         when(pre, 1),
                                         when(pre, 2),
                                         when(pre, 3),
                                         always(step),
                                         when(step, 1),
                                         when(step, 2),
                                         when(step, 3)};
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (i == SoundPage::UnusedSound)
            continue;
        txtSelectSound[i]->setAccessibleName(sounds[i]);
        cmdSelectSound[i]->setAccessibleName(tr("%1を選択").arg(sounds[i]));
    }
    Option2[SoundPage::StepSoundAlways]->setAccessibleName(tr("%1：常に右記のサウンドを鳴らす").arg(step));
    Option2[SoundPage::PreSoundAlways]->setAccessibleName(tr("%1：常に右記のサウンドを鳴らす").arg(pre));
    Combo1->setAccessibleName(tr("サウンドを決める運賃データの列"));
}
