/*
 * Gives the panel the picture and label colour of the chosen backlight state. The options are read
 * anew at each click and decide between the built-in picture and the user's file. A file that
 * exists but does not load is reported through showError, which joins the code and the text of
 * errorDetail into one message.
 */
#include "Backlight.h"

#include "Form1.h"
#include "core/OptionsView.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Failure codes of a picture load, and what the message appends for them.
constexpr int kFileAccessError = 75;
constexpr int kNotAPicture = 481;

// The result is appended straight after the number, so each text begins with a full-width space.
// An unlisted code adds nothing, and the message then ends with its number.
QString errorDetail(int code) {
    switch (code) {
    case 7:
    case 28:
    case 51:
        return QCoreApplication::translate(
            "Backlight",
            "　内部的なエラーです。ひばり堂へ報告してください。エラー場所：frmCtl.Option4_Click()");
    case 53:
    case 75:
    case 76:
        return QCoreApplication::translate("Backlight",
                                           "　画像ファイルが見つからないか、指定している場所が不正です。");
    case 57:
    case 68:
        return QCoreApplication::translate("Backlight", "　デバイスエラーもしくは準備が出来ていません。");
    case kNotAPicture:
        return QCoreApplication::translate("Backlight",
                                           "　指定した画像の内容が不正です。この部分では扱えません。");
    default:
        return {};
    }
}

} // namespace

bool Backlight::FileExists(const QString& path) {
    // A link is judged by its target, and a folder fails isFile().
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && info.isFile();
}

void Backlight::Option4_Click(int index) {
    if (index < 0 || index > 2)
        return;
    const PanelInfo options = options_.read<PanelInfo>();
    const quint32 labelColour = options.labelColour(index);
    if (options.userPicture(index)) {
        const QString file = options.pictureFile(index);
        if (FileExists(file)) {
            QImageReader reader(file);
            // A null image means the read failed: 75 if the reader could not find the file, 481
            // for any other cause. The panel's picture is not replaced then.
            const QImage picture = reader.read();
            if (!picture.isNull())
                panel_.setPicture(picture);
            else
                showError(reader.error() == QImageReader::FileNotFoundError ? kFileAccessError
                                                                            : kNotAPicture);
        }
    } else {
        panel_.showBacklightPicture(index);
    }
    // Reached from every branch above, so the label colour changes even when no picture was set.
    panel_.setLabelColour(labelColour);
}

void Backlight::showError(int code) {
    messages_.show(
        QCoreApplication::translate("Backlight", "エラーです。\r\n\r\nエラーコード：%1").arg(code) +
            errorDetail(code),
        QCoreApplication::translate("Backlight", "エラー"), MessageIcon::Critical, MessageButtons::Ok);
}
