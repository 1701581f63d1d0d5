/*
 * Checks the plug-in operations of TicketCompanion on real files in a temporary folder, the way a
 * Companion hands work to its three parts, and the date chooser of DialogCompanion. The fixture
 * writes one valid plug-in and one plain text file and names a path that does not exist, so
 * refusals are tried beside successes. The chooser is answered by a subclass that overrides
 * execDialog, which lets the dialog be built and read without a user.
 */
#include "ticket/TicketCompanion.h"
#include "FakeCompanion.h"
#include "PluginFixtures.h"
#include "companion/DialogCompanion.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class TicketCompanionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TicketCompanion companion;
    // Members are built in declaration order, so dir exists before these initialisers write into
    // it and is removed after them.
    QString valid = writePlugin(dir.filePath(QStringLiteral("small.4SP")), smallPlugin());
    QString invalid = writePlugin(dir.filePath(QStringLiteral("text.4SP")), "just a text file\n");
    QString missing = dir.filePath(QStringLiteral("none.4SP"));
};

TEST_F(TicketCompanionTest, GetPlgInfoFillsTheRecordOfAValidPlugin) {
    PlgInfo info;
    EXPECT_NE(companion.Zlk_GetPlgInfo(valid, info), 0);
    EXPECT_EQ(info.PrevWidth, 100);
    EXPECT_EQ(info.PrevHeight, 40);
    EXPECT_EQ(info.CorpCount, 2);
}

TEST_F(TicketCompanionTest, GetPlgInfoIsZeroForAnythingElseAndLeavesTheRecord) {
    for (const QString& path : {invalid, missing, QString(), dir.path()}) {
        PlgInfo info;
        // The mark 7 tells a record that was left alone from one that was cleared.
        info.PrevWidth = 7;
        EXPECT_EQ(companion.Zlk_GetPlgInfo(path, info), 0) << path.toStdString();
        EXPECT_EQ(info.PrevWidth, 7);
    }
}

TEST_F(TicketCompanionTest, RemarksGoIntoTheTextBoxOneLineEach) {
    QPlainTextEdit box;
    companion.Zlk_SetPlgComment(valid, &box);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("一行目\n二行目"));
    // A refused file keeps the remarks already shown; it does not empty the box.
    companion.Zlk_SetPlgComment(invalid, &box);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("一行目\n二行目"));
    // A single-line field gets the same two remarks joined by a space.
    QLineEdit line;
    companion.Zlk_SetPlgComment(valid, &line);
    EXPECT_EQ(line.text(), QStringLiteral("一行目 二行目"));
    companion.Zlk_SetPlgComment(valid, nullptr);
}

TEST_F(TicketCompanionTest, CompanyNamesAreAddedToTheList) {
    QComboBox list;
    list.addItem(QStringLiteral("前から"));
    companion.Zlk_SetCorpAddList(valid, &list);
    // One entry from before plus the plug-in's two makes 3, so index 2 is its second company.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemText(2), QStringLiteral("乙交通"));
    companion.Zlk_SetCorpAddList(invalid, &list);
    EXPECT_EQ(list.count(), 3);
}

TEST_F(TicketCompanionTest, AnInvalidPluginDrawsNothing) {
    QImage image(50, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The copy shares its pixels until the painter writes to image, when Qt detaches the two, so
    // before stays white. Each painter ends with its block, before the images are compared.
    QImage before = image;
    {
        QPainter painter(&image);
        companion.Zlk_DrawSeiriken(invalid, painter, QStringLiteral("駅前"), {}, {}, 1, 2, 3, -1);
    }
    EXPECT_EQ(image, before);
    {
        QPainter painter(&image);
        companion.Zlk_DrawSeiriken(valid, painter, QStringLiteral("駅前"), {}, {}, 1, 2, 3, -1);
    }
    EXPECT_NE(image, before);
}

// Each operation goes to the part that implements it.
TEST(CompanionTest, EachOperationGoesToItsPart) {
    QTemporaryDir dir;
    const QString valid = writePlugin(dir.filePath(QStringLiteral("small.4SP")), smallPlugin());
    FakeCompanion dialogs;
    CompanionLibrary library;
    TicketCompanion plugins;
    const Companion companion(library, dialogs, plugins);
    // The answers are set after companion was built and still reach it, so it must refer to the
    // parts passed in, not to copies.
    dialogs.fileAnswer = QStringLiteral("chosen.4SP");
    EXPECT_EQ(companion.dialogs().ZlqFileDlg(nullptr, 0, QStringLiteral("f"), QString(), QStringLiteral("t")),
              QStringLiteral("chosen.4SP"));
    ASSERT_EQ(dialogs.fileCalls.size(), 1u);
    EXPECT_EQ(dialogs.fileCalls[0].title, QStringLiteral("t"));
    dialogs.dlg111Result = 1;
    dialogs.dlg111Date.year = 2009;
    DateRecord date;
    EXPECT_EQ(companion.dialogs().Call_dlg111(nullptr, date), 1);
    EXPECT_EQ(date.year, 2009);
    // あ counts as 2 and a as 1, which gives 3.
    EXPECT_EQ(companion.library().LenB_ASCII(QStringLiteral("あa")), 3);
    PlgInfo info;
    EXPECT_NE(companion.plugins().Zlk_GetPlgInfo(valid, info), 0);
    EXPECT_EQ(info.CorpCount, 2);
}

// The test companion's plug-in host is the real one.
TEST(CompanionTest, TheFakeReadsRealPlugins) {
    QTemporaryDir dir;
    const QString valid = writePlugin(dir.filePath(QStringLiteral("small.4SP")), smallPlugin());
    FakeCompanion fake;
    const Companion& companion = fake;
    PlgInfo info;
    EXPECT_NE(companion.plugins().Zlk_GetPlgInfo(valid, info), 0);
    EXPECT_EQ(info.PrevWidth, 100);
    EXPECT_EQ(&companion.dialogs(), static_cast<CompanionDialogs*>(&fake));
}

// Answers the date chooser in place of the user.
class ScriptedDate final : public DialogCompanion {
public:
    // Must be set before a chooser is opened, since calling an empty std::function throws.
    std::function<int(QDialog&)> answer;

protected:
    int execDialog(QDialog& dialog) override { return answer(dialog); }
};

TEST(DateChooserTest, TheChosenDayComesBackAndACancelLeavesTheRecord) {
    ScriptedDate companion;
    QWidget owner;
    companion.answer = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), &owner);
        auto* calendar = dialog.findChild<QCalendarWidget*>();
        // A lambda that returns int cannot use ASSERT_TRUE, which returns void, so a missing
        // calendar is recorded here and skipped below.
        EXPECT_TRUE(calendar);
        if (calendar)
            calendar->setSelectedDate(QDate(2009, 3, 5));
        return int(QDialog::Accepted);
    };
    DateRecord date;
    EXPECT_NE(companion.Call_dlg111(&owner, date), 0);
    EXPECT_EQ(date.year, 2009);
    EXPECT_EQ(date.month, 3);
    EXPECT_EQ(date.day, 5);
    EXPECT_EQ(date.dayOfWeek, 4); // a Thursday

    companion.answer = [](QDialog&) { return int(QDialog::Rejected); };
    DateRecord untouched;
    EXPECT_EQ(companion.Call_dlg111(&owner, untouched), 0);
    EXPECT_EQ(untouched.year, 0);
}

} // namespace
