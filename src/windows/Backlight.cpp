#include "Backlight.h"

#include "ColourButton.h"
#include "Form1.h"
#include "MessageBox.h"
#include "PanelPage.h"
#include "frmOption.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

namespace {

// Failure codes of a picture load, and what the message appends for them.
constexpr int kFileAccessError = 75;
constexpr int kNotAPicture = 481;

QString errorDetail(int code) {
    switch (code) {
    case 7:
    case 28:
    case 51:
        return QStringLiteral(
            "　内部的なエラーです。ひばり堂へ報告してください。エラー場所：frmCtl.Option4_Click()");
    case 53:
    case 75:
    case 76:
        return QStringLiteral("　画像ファイルが見つからないか、指定している場所が不正です。");
    case 57:
    case 68:
        return QStringLiteral("　デバイスエラーもしくは準備が出来ていません。");
    case kNotAPicture:
        return QStringLiteral("　指定した画像の内容が不正です。この部分では扱えません。");
    default:
        return {};
    }
}

// The user-picture option of each state: OFF 6, ON1 2, ON2 5.
constexpr std::array<int, 3> kUserOption{6, 2, 5};

} // namespace

bool Backlight::FileExists(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && info.isFile();
}

bool Backlight::chosenIndividually(int index) const {
    return options_.panelPage().Option3[1]->isChecked() &&
           options_.panelPage()
               .Option3[static_cast<std::size_t>(kUserOption[static_cast<std::size_t>(index)])]
               ->isChecked();
}

void Backlight::Option4_Click(int index) {
    if (index < 0 || index > 2)
        return;
    const quint32 labelColour = options_.panelPage().Command5[static_cast<std::size_t>(index)]->backColour();
    if (chosenIndividually(index)) {
        const QString file = options_.panelPage().txtSelectPanel[static_cast<std::size_t>(index)]->text();
        if (FileExists(file)) {
            QImageReader reader(file);
            const QImage picture = reader.read();
            if (!picture.isNull())
                panel_.setPicture(picture);
            else
                showError(reader.error() == QImageReader::FileNotFoundError ? kFileAccessError
                                                                            : kNotAPicture);
        }
    } else {
        panel_.setPicture(panel_.imgRes[static_cast<std::size_t>(index)]);
    }
    panel_.setLabelColour(labelColour);
}

void Backlight::showError(int code) {
    messages_.show(QStringLiteral("エラーです。\r\n\r\nエラーコード：%1").arg(code) + errorDetail(code),
                   QStringLiteral("エラー"), MessageIcon::Critical, MessageButtons::Ok);
}
