/*
 * Checks the colour, file and folder choosers of DialogCompanion without a user, by overriding the
 * call that would run the dialog. Each test's script inspects the prepared dialog, changes it as a
 * user would and returns accepted or rejected; the test then checks what reaches the caller. The
 * conversion of filter texts is tested on its own, as it needs no dialog.
 */
#include "companion/DialogCompanion.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Answers each chooser in place of the user.
class ScriptedChoosers final : public DialogCompanion {
public:
    // Must be set before a chooser is opened, since calling an empty std::function throws.
    std::function<int(QDialog&)> answer;

protected:
    // The dialog is not run, so what the script leaves selected in it is what the companion finds
    // afterwards.
    int execDialog(QDialog& dialog) override { return answer(dialog); }
};

// A filter is a run of label and pattern pairs separated by NUL characters. QStringLiteral takes
// its length from the literal and so keeps them; a conversion from a plain C string would stop at
// the first.
TEST(ChooserFilterTest, PairsBecomeQtNameFilters) {
    struct Case {
        QString filter;
        QStringList expected;
    };
    // Semicolons between patterns become the spaces Qt expects, and a label without a pattern
    // yields no entry.
    const std::vector<Case> cases{
        {QStringLiteral("Waveサウンド(*.wav)\0*.wav\0MP3サウンド(*.mp3)\0*.mp3\0\0"),
         {QStringLiteral("Waveサウンド(*.wav) (*.wav)"), QStringLiteral("MP3サウンド(*.mp3) (*.mp3)")}},
        {QStringLiteral("画像\0*.bmp;*.dib\0\0"), {QStringLiteral("画像 (*.bmp *.dib)")}},
        {QStringLiteral("A\0*.a\0\0B\0*.b\0\0"), {QStringLiteral("A (*.a)")}}, // the double NUL ends it
        {QStringLiteral("A\0*.a"), {QStringLiteral("A (*.a)")}},               // unterminated
        {QStringLiteral("A\0\0"), {}},                                         // no pattern
        {QStringLiteral("A"), {}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogCompanion::nameFilters(c.filter), c.expected) << c.filter.toStdString();
}

class ChooserDialogsTest : public ::testing::Test {
protected:
    QWidget owner;
    ScriptedChoosers companion;
};

TEST_F(ChooserDialogsTest, ColourChosenComesBackWithTheCustomColours) {
    std::array<quint32, 17> custom{};
    custom[0] = 0x0000FF;  // red
    custom[16] = 0xABCDEF; // beyond the chooser's 16: never touched
    // Red is in the lowest byte, so 0x123456 means red 0x56, green 0x34 and blue 0x12, the reverse
    // of the usual RGB notation.
    quint32 colour = 0x123456;
    companion.answer = [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<QColorDialog&>(dialog);
        EXPECT_EQ(chooser.parentWidget(), &owner);
        EXPECT_EQ(chooser.currentColor(), QColor(0x56, 0x34, 0x12));
        // QColorDialog keeps its custom colours for the whole process, not per dialog, so the
        // caller's array must have been copied there before the dialog runs.
        EXPECT_EQ(QColorDialog::customColor(0), QColor(0xFF, 0, 0));
        chooser.setCurrentColor(QColor(1, 2, 3));
        QColorDialog::setCustomColor(3, QColor(9, 8, 7));
        return int(QDialog::Accepted);
    };
    // Any value but 0 means a colour was chosen; 0 means cancelled.
    EXPECT_NE(companion.ZlqChooseColor(&owner, colour, custom), 0);
    // Red 1, green 2 and blue 3 come back as 0x030201, in the same byte order as the input.
    EXPECT_EQ(colour, 0x030201u);
    EXPECT_EQ(custom[0], 0x0000FFu);
    EXPECT_EQ(custom[3], 0x070809u);
    EXPECT_EQ(custom[16], 0xABCDEFu);
}

TEST_F(ChooserDialogsTest, CancelledColourLeavesTheColourButKeepsNewCustomColours) {
    std::array<quint32, 17> custom{};
    quint32 colour = 0x123456;
    companion.answer = [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<QColorDialog&>(dialog);
        chooser.setCurrentColor(QColor(1, 2, 3));
        // Takes effect at once, independent of how the dialog ends, which is why the array must be
        // updated after a cancel as well: 0x10, 0x20, 0x30 comes back as 0x302010.
        QColorDialog::setCustomColor(1, QColor(0x10, 0x20, 0x30));
        return int(QDialog::Rejected);
    };
    EXPECT_EQ(companion.ZlqChooseColor(&owner, colour, custom), 0);
    EXPECT_EQ(colour, 0x123456u);
    EXPECT_EQ(custom[1], 0x302010u);
}

TEST_F(ChooserDialogsTest, FileChooserOpensAnExistingFileUnderItsFilters) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("到着.wav"));
    QFile file(path);
    // The chooser accepts existing files only, so an empty one is made first.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString filter = QStringLiteral("Waveサウンド(*.wav)\0*.wav\0MIDIシーケンス(*.mid)\0*.mid\0\0");
    companion.answer = [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(chooser.parentWidget(), &owner);
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("サウンドの選択"));
        EXPECT_EQ(chooser.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(chooser.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(chooser.nameFilters(), DialogCompanion::nameFilters(filter));
        chooser.selectFile(path);
        return int(QDialog::Accepted);
    };
    EXPECT_EQ(companion.ZlqFileDlg(&owner, 0, filter, QString(), QStringLiteral("サウンドの選択")), path);

    // A file is selected here too, so the empty result can only come from the rejection.
    companion.answer = [&](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(path);
        return int(QDialog::Rejected);
    };
    EXPECT_TRUE(companion.ZlqFileDlg(&owner, 0, filter, QString(), QStringLiteral("t")).isEmpty());
}

TEST_F(ChooserDialogsTest, FolderChooserChoosesAFolder) {
    QTemporaryDir dir;
    companion.answer = [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("フォルダーを選択してください"));
        EXPECT_EQ(chooser.fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(chooser.testOption(QFileDialog::ShowDirsOnly));
        // Selects the folder itself, not something inside it, and expects its path back unchanged.
        chooser.selectFile(dir.path());
        return int(QDialog::Accepted);
    };
    EXPECT_EQ(companion.ZlqFolderDlg(&owner, QStringLiteral("フォルダーを選択してください")), dir.path());

    companion.answer = [](QDialog&) { return int(QDialog::Rejected); };
    EXPECT_TRUE(companion.ZlqFolderDlg(&owner, QStringLiteral("t")).isEmpty());
}

} // namespace
