#include "frmOption.h"

#include "Clock.h"
#include "ColourButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

namespace {

QComboBox* numberList(QWidget* parent, int count) {
    auto* list = new QComboBox(parent);
    for (int i = 1; i <= count; ++i)
        list->addItem(QString::number(i));
    list->setCurrentIndex(0);
    return list;
}

// Option buttons of one group: the group makes them exclusive, the first caption's button is
// selected unless another is named.
std::vector<QRadioButton*> makeGroup(QWidget* parent, QVBoxLayout* layout,
                                     std::initializer_list<QString> captions, std::size_t selected = 0) {
    auto* group = new QButtonGroup(parent);
    std::vector<QRadioButton*> buttons;
    for (const QString& caption : captions) {
        buttons.push_back(new QRadioButton(caption, parent));
        group->addButton(buttons.back());
        layout->addWidget(buttons.back());
    }
    buttons.at(selected)->setChecked(true);
    return buttons;
}

// The label styles: the first labels shown, one space, the last number.
const std::array<QString, 12> kLabelStyles{
    QStringLiteral("1,2,3... 70 （既定の表示）"), QStringLiteral("0,1,2... 69"),
    QStringLiteral("「なし」、1,2... 69"),        QStringLiteral("「なし」、2,3... 70"),
    QStringLiteral("「無券」、1,2... 69"),        QStringLiteral("「無券」、2,3... 70"),
    QStringLiteral("「券なし」、1,2... 69"),      QStringLiteral("「券なし」、2,3... 70"),
    QStringLiteral("「券無し」、1,2... 69"),      QStringLiteral("「券無し」、2,3... 70"),
    QStringLiteral("(無地)、1,2... 69"),          QStringLiteral("(無地)、2,3... 70")};

} // namespace

frmOption::frmOption(const Clock& clock, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("設定"));
    auto* layout = new QVBoxLayout(this);
    for (auto& box : Text2Box) {
        box = new QLineEdit(this);
        layout->addWidget(box);
    }
    for (auto& box : txtSelectSoundBox) {
        box = new QLineEdit(this);
        layout->addWidget(box);
    }
    const auto step = makeGroup(
        this, layout,
        {QStringLiteral("常に右記のサウンドを鳴らす"),
         QStringLiteral("運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす"
                        "（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）")});
    const auto pre =
        makeGroup(this, layout,
                  {QStringLiteral("常に右記のサウンドを鳴らす"),
                   QStringLiteral("放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
                                  "（フラグの内容が1～3以外の場合はサウンドは鳴りません）")});
    Option2Button = {step[0], step[1], pre[0], pre[1]};
    const auto sync = makeGroup(this, layout,
                                {QStringLiteral("同期再生(サウンドが完全に再生された後で運賃切り替え)"),
                                 QStringLiteral("非同期再生(サウンドを再生しながら運賃切り替え)")},
                                1);
    Option6Button = {sync[0], sync[1]};
    const auto preSync = makeGroup(this, layout,
                                   {QStringLiteral("同期再生(サウンドが完全に再生された後で放送開始)"),
                                    QStringLiteral("非同期再生(サウンドを再生しながら放送開始)")});
    Option7Button = {preSync[0], preSync[1]};
    Combo1List = numberList(this, 150);
    layout->addWidget(Combo1List);
    for (auto& box : Check3Box) {
        box = new QCheckBox(this);
        layout->addWidget(box);
    }
    for (std::size_t i = 0; i < Combo4List.size(); ++i) {
        Combo4List[i] = numberList(this, i == 4 ? 150 : 70);
        layout->addWidget(Combo4List[i]);
    }
    const auto date =
        makeGroup(this, layout,
                  {QStringLiteral("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"),
                   QStringLiteral("システムの日付を使用（系統設定した時点の日付を保持）"),
                   QStringLiteral("右記の日付に固定")});
    Option4Button = {date[0], date[1], date[2]};
    Label10Label = new QLabel(clock.now().date().toString(QStringLiteral("yyyy/MM/dd")), this);
    layout->addWidget(Label10Label);
    chkUseSeiriPrevBox = new QCheckBox(QStringLiteral("整理券プレビュー機能を使用する"), this);
    layout->addWidget(chkUseSeiriPrevBox);
    txtSeiriPlgDirBox = new QLineEdit(this);
    layout->addWidget(txtSeiriPlgDirBox);
    buildPanelPage(layout);
    buildDisplayPages(layout);
}

void frmOption::buildPanelPage(QVBoxLayout* layout) {
    Check1 = new QCheckBox(QStringLiteral("整理券番号自動表示機能を使用"), this);
    layout->addWidget(Check1);
    constexpr std::array<quint32, 3> labelColours{0xFFFFFF, 0xC0FFC0, 0x80C0FF};
    for (std::size_t i = 0; i < Command5.size(); ++i) {
        Command5[i] = new ColourButton(labelColours[i], this);
        layout->addWidget(Command5[i]);
    }
    Combo2 = new QComboBox(this);
    for (const QString& style : kLabelStyles)
        Combo2->addItem(style);
    Combo2->setCurrentIndex(0);
    layout->addWidget(Combo2);
    Check2 = new QCheckBox(QStringLiteral("数字が1桁の番号は頭に0を付け足す"), this);
    layout->addWidget(Check2);
    const auto mode =
        makeGroup(this, layout,
                  {QStringLiteral("内蔵しているパネルを自動で割り当てる"), QStringLiteral("個別に設定する")});
    // Per state the user picture and the built-in one: OFF 6/7, ON1 2/3, ON2 5/4; built-in at first.
    const auto off = makeGroup(this, layout, {QStringLiteral("ユーザーパネル"), QStringLiteral("内蔵")}, 1);
    const auto on1 = makeGroup(this, layout, {QStringLiteral("ユーザーパネル"), QStringLiteral("内蔵")}, 1);
    const auto on2 = makeGroup(this, layout, {QStringLiteral("内蔵"), QStringLiteral("ユーザーパネル")}, 0);
    Option3 = {mode[0], mode[1], on1[0], on1[1], on2[0], on2[1], off[0], off[1]};
    for (auto& box : txtSelectPanel) {
        box = new QLineEdit(this);
        layout->addWidget(box);
    }
}

void frmOption::buildDisplayPages(QVBoxLayout* layout) {
    constexpr std::array<quint32, 3> digitColours{0x808080, 0x969696, 0x72D2F8};
    for (std::size_t i = 0; i < Command8.size(); ++i) {
        Command8[i] = new ColourButton(digitColours[i], this);
        layout->addWidget(Command8[i]);
    }
    constexpr std::array<quint32, 2> chimeiColours{0x808080, 0x00FFFF};
    for (std::size_t i = 0; i < Command9.size(); ++i) {
        Command9[i] = new ColourButton(chimeiColours[i], this);
        layout->addWidget(Command9[i]);
    }
    Combo3 = new QComboBox(this);
    Combo3->addItems({QStringLiteral("ゴシック体"), QStringLiteral("明朝体"),
                      QStringLiteral("漢字はゴシック、それ以外は明朝"),
                      QStringLiteral("漢字は明朝、それ以外はゴシック"),
                      QStringLiteral("英数字はゴシック、それ以外は明朝")});
    Combo3->setCurrentIndex(-1);
    layout->addWidget(Combo3);
    Check4 = new QCheckBox(QStringLiteral("太字（表示の不具合はサポート対象外）"), this);
    layout->addWidget(Check4);
}

QString frmOption::Text2(int index) const {
    return Text2Box.at(static_cast<std::size_t>(index))->text();
}

QString frmOption::txtSelectSound(int index) const {
    return txtSelectSoundBox.at(static_cast<std::size_t>(index))->text();
}

bool frmOption::Option2(int index) const {
    return Option2Button.at(static_cast<std::size_t>(index))->isChecked();
}

bool frmOption::Option6(int index) const {
    return Option6Button.at(static_cast<std::size_t>(index))->isChecked();
}

int frmOption::Combo1() const {
    return Combo1List->currentIndex();
}

bool frmOption::Check3(int index) const {
    return Check3Box.at(static_cast<std::size_t>(index))->isChecked();
}

int frmOption::Combo4(int index) const {
    return Combo4List.at(static_cast<std::size_t>(index))->currentIndex();
}

bool frmOption::Option4(int index) const {
    return Option4Button.at(static_cast<std::size_t>(index))->isChecked();
}

QString frmOption::Label10() const {
    return Label10Label->text();
}

bool frmOption::chkUseSeiriPrev() const {
    return chkUseSeiriPrevBox->isChecked();
}

QString frmOption::txtSeiriPlgDir() const {
    return txtSeiriPlgDirBox->text();
}
