#include "frmOption.h"

#include "Clock.h"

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
