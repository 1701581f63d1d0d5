#include "frmOption.h"

#include "Clock.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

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
    Option4Button[0] = new QRadioButton(
        QStringLiteral("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"), this);
    Option4Button[1] =
        new QRadioButton(QStringLiteral("システムの日付を使用（系統設定した時点の日付を保持）"), this);
    Option4Button[2] = new QRadioButton(QStringLiteral("右記の日付に固定"), this);
    for (auto* button : Option4Button)
        layout->addWidget(button);
    Option4Button[0]->setChecked(true);
    Label10Label = new QLabel(clock.now().date().toString(QStringLiteral("yyyy/MM/dd")), this);
    layout->addWidget(Label10Label);
}

QString frmOption::Text2(int index) const {
    return Text2Box.at(static_cast<std::size_t>(index))->text();
}

QString frmOption::txtSelectSound(int index) const {
    return txtSelectSoundBox.at(static_cast<std::size_t>(index))->text();
}

bool frmOption::Option4(int index) const {
    return Option4Button.at(static_cast<std::size_t>(index))->isChecked();
}

QString frmOption::Label10() const {
    return Label10Label->text();
}
