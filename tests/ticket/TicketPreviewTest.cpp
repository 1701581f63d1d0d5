/*
 * Runs the whole application on a fake platform with scripted dialogs and real plug-in files, and
 * checks how the ticket page of the options reaches the preview in the control panel. Loading a
 * plug-in through SetPlgin fills the description and the company list and sets the preview size;
 * resetting the route or stepping to another stop then redraws or clears the picture. Expected
 * tickets are drawn with SeirikenPainter and compared pixel for pixel. The start-up tests build a
 * second Application, because the settings file has to be written before start is called.
 */
#include "ControlPanelControls.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "Fixtures.h"
#include "PluginFixtures.h"
#include "QtPrinters.h"
#include "app/Application.h"
#include "settings/FolderPage.h"
#include "settings/IniFile.h"
#include "settings/Options.h"
#include "settings/TicketPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "ticket/SeirikenPainter.h"
#include "ticket/SeirikenPicture.h"
#include "ticket/SeirikenPlugin.h"
#include "windows/frmCtl.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TicketPreviewTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform fake;
    FakeCompanion companion; // scripted dialogs, the real plug-in host
    FakeCompanion& dialogs = companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech{false};
    // Built after the fakes it is given and destroyed before them. The references below are taken
    // from it, so they must stay declared after app.
    Application app{fake.platform, companion, sound, speech};
    frmCtl& ctl = app.controlPanel();
    frmOption& options = app.options();
    SeirikenPicture& picture = *controls(ctl).picSeirikenPrev;
    QString plugin = writePlugin(dir.filePath(QStringLiteral("small.4SP")), smallPlugin());
    // Begins like a plug-in, with 4SP=1 and a Ticket section, but gives Width=0 and no Height, so
    // it serves as a file that is turned down by its content.
    QString notPlugin = writePlugin(dir.filePath(QStringLiteral("text.4SP")), "4SP=1\n[Ticket]\nWidth=0\n");

    void SetUp() override {
        // The folder page must name the folder that holds 12.hy3, because resetRoute keys in route
        // 12 and the fare file is found by that number.
        options.folderPage().Text2[0]->setText(dir.path());
        writeFile(dir.filePath(QStringLiteral("12.hy3")), fareFileBytes(makeRoute(6)));
    }
    // 系統 12 区間 1 リセット on the keypad.
    void resetRoute() {
        // Key 10 selects 系統 and takes 1 and 2 as 12; key 11 selects 区間 and takes 1. The digit keys
        // have their own digit as index.
        for (int key : {10, 1, 2, 11, 1})
            QTest::mouseClick(controls(ctl).CommandButton1[static_cast<std::size_t>(key)], Qt::LeftButton);
        QTest::mouseClick(controls(ctl).Command1[1], Qt::LeftButton);
    }
    // Turns the preview on, fills the path field and loads the plug-in directly, without the file
    // dialog. Tests that expect a drawn ticket call this before resetRoute.
    void usePlugin(const QString& path) {
        options.ticketPage().chkUseSeiriPrev->setChecked(true);
        options.ticketPage().txtSeiriPlgDir->setText(path);
        options.SetPlgin(path);
    }
    // Stops at the first pixel that is not opaque white. An image without pixels counts as white.
    bool allWhite() const {
        for (int y = 0; y < picture.image().height(); ++y)
            for (int x = 0; x < picture.image().width(); ++x)
                if (picture.image().pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }
    QStringList listLines() const {
        QStringList lines;
        for (int i = 0; i < options.ticketPage().List1->count(); ++i)
            lines << options.ticketPage().List1->item(i)->text();
        return lines;
    }
};

TEST_F(TicketPreviewTest, SetPlginDescribesThePluginAndSizesThePreview) {
    EXPECT_EQ(picture.size(), QSize(220, 93));
    EXPECT_EQ(options.SetPlgin(plugin), 2);
    EXPECT_EQ(listLines().size(), 6);
    EXPECT_EQ(listLines().value(0), QStringLiteral("日付の印字 ---> 可能"));
    EXPECT_EQ(listLines().value(5), QStringLiteral("社名切り替え:---> 可能"));
    EXPECT_EQ(options.ticketPage().txtPlginComment->toPlainText(), QStringLiteral("一行目\n二行目"));
    EXPECT_EQ(picture.size(), QSize(100, 40));
    EXPECT_EQ(picture.image().size(), QSize(100, 40));
    ASSERT_EQ(controls(ctl).Combo1->count(), 2);
    EXPECT_EQ(controls(ctl).Combo1->itemText(0), QStringLiteral("甲バス"));
    EXPECT_EQ(controls(ctl).Combo1->currentIndex(), -1); // no company until the user picks one
}

TEST_F(TicketPreviewTest, SetPlginChangesNothingForAnEmptyPathOrAFileThatIsNotAPlugin) {
    // Something must be loaded first, or there would be nothing for the refusals below to leave
    // unchanged.
    ASSERT_EQ(options.SetPlgin(plugin), 2);
    for (const QString& path : {QString(), notPlugin, dir.filePath(QStringLiteral("none.4SP"))}) {
        EXPECT_EQ(options.SetPlgin(path), 0);
        EXPECT_EQ(listLines().size(), 6);
        EXPECT_EQ(picture.size(), QSize(100, 40));
        EXPECT_EQ(controls(ctl).Combo1->count(), 2);
        EXPECT_FALSE(options.ticketPage().txtPlginComment->toPlainText().isEmpty());
    }
}

TEST_F(TicketPreviewTest, AWithoutCompaniesLeavesTheCompanyListAlone) {
    const QString plain = writePlugin(dir.filePath(QStringLiteral("plain.4SP")),
                                      "4SP=1\n[Ticket]\nWidth=30\nHeight=20\nCanBarcode=1\nBarcodeCount=1\n");
    controls(ctl).Combo1->addItem(QStringLiteral("前から"));
    // The plug-in is taken although it names no company, so the entry put in by hand stays.
    EXPECT_EQ(options.SetPlgin(plain), 2);
    EXPECT_EQ(controls(ctl).Combo1->count(), 1);
    EXPECT_EQ(listLines().size(), 10);
}

TEST_F(TicketPreviewTest, ChoosingAPluginEmptiesTheCompanyListAndTakesThePath) {
    options.ticketPage().chkUseSeiriPrev->setChecked(true); // the frames of the page are usable
    controls(ctl).Combo1->addItem(QStringLiteral("前から"));
    dialogs.fileAnswer = plugin;
    options.ticketPage().Command1->click();
    ASSERT_EQ(dialogs.fileCalls.size(), 1u);
    EXPECT_EQ(dialogs.fileCalls[0].owner, &options);
    // The filter is a description and a pattern, each ended by a null character, with one more
    // null closing the list, as in the Windows file dialogs.
    EXPECT_EQ(dialogs.fileCalls[0].filter, QStringLiteral("整理券プラグイン(*.4SP)") + QChar(u'\0') +
                                               QStringLiteral("*.4SP") + QChar(u'\0') + QChar(u'\0'));
    EXPECT_EQ(dialogs.fileCalls[0].title, QStringLiteral("プラグインの選択"));
    EXPECT_EQ(options.ticketPage().txtSeiriPlgDir->text(), plugin);
    // The old entry is gone before the two companies are added; had it stayed, the count would be
    // 3.
    EXPECT_EQ(controls(ctl).Combo1->count(), 2);
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(TicketPreviewTest, ABadChoiceOrACancelIsReportedAndKeepsThePath) {
    options.ticketPage().chkUseSeiriPrev->setChecked(true); // the frames of the page are usable
    options.ticketPage().txtSeiriPlgDir->setText(QStringLiteral("before.4SP"));
    // A null answer is the cancel of the dialog. It is reported with the same message as a file
    // that is no plug-in.
    for (const QString& answer : {notPlugin, QString()}) {
        // Put back in every pass, because the list is emptied even when the choice is refused.
        controls(ctl).Combo1->addItem(QStringLiteral("前から"));
        fake.messages.shown.clear();
        dialogs.fileAnswer = answer;
        options.ticketPage().Command1->click();
        EXPECT_EQ(options.ticketPage().txtSeiriPlgDir->text(), QStringLiteral("before.4SP"));
        EXPECT_EQ(controls(ctl).Combo1->count(), 0);
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text,
                  QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"));
        EXPECT_EQ(fake.messages.shown[0].title, QStringLiteral("プラグインロードエラー"));
        EXPECT_EQ(fake.messages.shown[0].icon, MessageIcon::Critical);
    }
}

TEST_F(TicketPreviewTest, ARefusedChoiceShowsItsLineAndReasonUntilAPluginIsTaken) {
    options.ticketPage().chkUseSeiriPrev->setChecked(true);
    QLabel* refusal = options.ticketPage().lblPluginRefusal;
    // isHidden is asked instead of isVisible, since a child of a window that is not shown is
    // invisible in any case.
    EXPECT_TRUE(refusal->isHidden());
    const QString broken =
        writePlugin(dir.filePath(QStringLiteral("broken.4SP")), "4SP=1\n[Ticket]\nWidth=ten\n");
    dialogs.fileAnswer = broken;
    options.ticketPage().Command1->click();
    EXPECT_FALSE(refusal->isHidden());
    EXPECT_EQ(refusal->text(), QStringLiteral("読み込めません（3 行目：「Width」の値「ten」は使えません）"));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text,
              QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"));

    dialogs.fileAnswer = plugin;
    options.ticketPage().Command1->click();
    EXPECT_TRUE(refusal->isHidden());
    EXPECT_EQ(options.ticketPage().txtSeiriPlgDir->text(), plugin);

    dialogs.fileAnswer = broken;
    options.ticketPage().Command1->click();
    EXPECT_FALSE(refusal->isHidden());
    options.ticketPage().Command11->click();
    EXPECT_TRUE(refusal->isHidden());
}

TEST_F(TicketPreviewTest, ClearingThePluginEmptiesThePageButKeepsThePreviewSize) {
    usePlugin(plugin);
    options.ticketPage().Command11->click();
    EXPECT_TRUE(options.ticketPage().txtSeiriPlgDir->text().isEmpty());
    EXPECT_EQ(options.ticketPage().List1->count(), 0);
    EXPECT_TRUE(options.ticketPage().txtPlginComment->toPlainText().isEmpty());
    EXPECT_EQ(picture.size(), QSize(100, 40));
    EXPECT_EQ(controls(ctl).Combo1->count(), 2);
}

TEST_F(TicketPreviewTest, AChosenFixedDateIsShownAsYearMonthDay) {
    options.ticketPage().chkUseSeiriPrev->setChecked(true); // the frames of the page are usable
    const QString today = options.ticketPage().Label10->text();
    EXPECT_EQ(today, QStringLiteral("2009/12/19"));
    dialogs.dlg111Result = 0;
    dialogs.dlg111Date = {2010, 1, 0, 2, 0, 0, 0, 0};
    options.ticketPage().Command7->click();
    EXPECT_EQ(options.ticketPage().Label10->text(), today);
    dialogs.dlg111Result = 1;
    // The fields run year, month, day of the week, day: 2009, 3, 4, 5 is Thursday 5 March and is
    // padded to 2009/03/05.
    dialogs.dlg111Date = {2009, 3, 4, 5, 0, 0, 0, 0};
    options.ticketPage().Command7->click();
    EXPECT_EQ(options.ticketPage().Label10->text(), QStringLiteral("2009/03/05"));
    ASSERT_EQ(dialogs.dlg111Calls.size(), 2u);
    EXPECT_EQ(dialogs.dlg111Calls[0], &options);
}

TEST_F(TicketPreviewTest, TheUseBoxShowsAndHidesBothFrames) {
    for (QGroupBox* frame : {options.ticketPage().Frame10, options.ticketPage().Frame7}) {
        // Disabled matters as well as hidden: click() does nothing on a disabled button, which is
        // why other tests tick the box before they press a button of the page.
        EXPECT_TRUE(frame->isHidden());
        EXPECT_FALSE(frame->isEnabled());
    }
    options.ticketPage().chkUseSeiriPrev->setChecked(true);
    for (QGroupBox* frame : {options.ticketPage().Frame10, options.ticketPage().Frame7}) {
        EXPECT_FALSE(frame->isHidden());
        EXPECT_TRUE(frame->isEnabled());
    }
    options.ticketPage().chkUseSeiriPrev->setChecked(false);
    for (QGroupBox* frame : {options.ticketPage().Frame10, options.ticketPage().Frame7}) {
        EXPECT_TRUE(frame->isHidden());
        EXPECT_FALSE(frame->isEnabled());
    }
}

TEST_F(TicketPreviewTest, Check4OpensAndClosesThePreviewHalf) {
    // Offscreen windows have no frame: the client is the outer width less the dialog border.
    EXPECT_EQ(ctl.width(), 353);
    QTest::mouseClick(controls(ctl).Check4, Qt::LeftButton);
    EXPECT_EQ(ctl.width(), frmCtl::kOpenOuterWidth - 6);
    EXPECT_EQ(controls(ctl).Check4->text(), QStringLiteral("<<"));
    EXPECT_EQ(controls(ctl).Check4->toolTip(), QStringLiteral("整理券プレビューを隠します"));
    // setChecked emits toggled but not clicked, so the window has to follow the state of the box
    // and not the mouse.
    controls(ctl).Check4->setChecked(false); // as the settings load sets it
    EXPECT_EQ(ctl.width(), frmCtl::kClosedOuterWidth - 6);
    EXPECT_EQ(controls(ctl).Check4->text(), QStringLiteral(">>"));
    EXPECT_EQ(controls(ctl).Check4->toolTip(), QStringLiteral("整理券プレビューを開きます"));
}

TEST_F(TicketPreviewTest, ThePreviewIsClearedAtEveryStopEvenWhenOff) {
    options.ticketPage().txtSeiriPlgDir->setText(plugin);
    // Black pixels first, so that white afterwards shows a real clearing. The box is off here; the
    // path alone is set.
    picture.image().fill(Qt::black);
    resetRoute();
    EXPECT_TRUE(allWhite());
    picture.image().fill(Qt::black);
    QTest::mouseClick(controls(ctl).Command2[1], Qt::LeftButton);
    EXPECT_TRUE(allWhite());
}

TEST_F(TicketPreviewTest, EveryStopShownDrawsItsTicket) {
    usePlugin(plugin);
    resetRoute();
    const auto parsed = SeirikenPlugin::parse(smallPlugin());
    ASSERT_TRUE(parsed);
    // Draws the ticket of a row on a white image with the preview's size and format, since images
    // of different formats are not equal. For row 1 the name is 停留所1 and the numbers are 12, 1, 1
    // and 0.
    auto expected = [&](int row) {
        QImage image(100, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        SeirikenPainter::draw(*parsed, painter,
                              {QStringLiteral("停留所%1").arg(row),
                               {},
                               {},
                               12,
                               static_cast<qint16>(row),
                               static_cast<qint16>(row),
                               0});
        return image;
    };
    // Two blank pictures would be equal too, so this first makes sure that something was drawn.
    EXPECT_FALSE(allWhite());
    EXPECT_EQ(picture.image(), expected(1));
    QTest::mouseClick(controls(ctl).Command2[1], Qt::LeftButton);
    EXPECT_EQ(picture.image(), expected(2));
    options.ticketPage().chkUseSeiriPrev->setChecked(false);
    QTest::mouseClick(controls(ctl).Command2[0], Qt::LeftButton);
    EXPECT_TRUE(allWhite());
}

// The settings file names the plug-in and the open preview half; start-up restores both.
TEST_F(TicketPreviewTest, StartUpDescribesTheStoredPluginAndOpensTheStoredPreviewHalf) {
    struct Case {
        QString path;
        int lines;
        QSize size;
    };
    // The valid plug-in gives 6 lines and its own size. The file that is refused gives none and
    // leaves 220 by 93, while its path stays in the field.
    for (const Case& c : {Case{plugin, 6, {100, 40}}, Case{notPlugin, 0, {220, 93}}}) {
        FakePlatform platform;
        Application started{platform.platform, companion, sound, speech};
        IniRecords records;
        records.Seiriken.UseTicketPreview = 1;
        records.Seiriken.TicketPluginFile = c.path;
        records.Seiriken.FixedDate = QStringLiteral("2009/03/05");
        records.CtrlData.PreviewOpen = 1;
        writeFile(platform.executable.dir + QStringLiteral("/MZ70.in4"), IniFile::write(records).bytes);
        started.start();
        // Unlike a choice made by hand, a stored plug-in that is refused raises no message.
        EXPECT_TRUE(platform.messages.shown.empty()) << platform.messages.lastText().toStdString();
        EXPECT_EQ(started.options().ticketPage().txtSeiriPlgDir->text(), c.path);
        EXPECT_EQ(started.options().ticketPage().List1->count(), c.lines);
        EXPECT_EQ(controls(started.controlPanel()).picSeirikenPrev->size(), c.size);
        EXPECT_EQ(controls(started.controlPanel()).Check4->text(), QStringLiteral("<<"));
        EXPECT_FALSE(started.options().ticketPage().Frame10->isHidden());
    }
}

// The options dialog is built after the load: the stored plug-in's companies are listed once, and
// the one picked meanwhile stays picked.
TEST_F(TicketPreviewTest, TheStoredPluginsCompaniesAreListedOnceWhenTheDialogComesLater) {
    FakePlatform platform;
    Application started{platform.platform, companion, sound, speech};
    IniRecords records;
    records.Seiriken.UseTicketPreview = 1;
    records.Seiriken.TicketPluginFile = plugin;
    writeFile(platform.executable.dir + QStringLiteral("/MZ70.in4"), IniFile::write(records).bytes);
    started.start();
    // The test depends on this: had start built the dialog, the late build below would not be
    // tried.
    ASSERT_FALSE(started.optionStore().built());
    QComboBox& companies = *controls(started.controlPanel()).Combo1;
    ASSERT_EQ(companies.count(), 2);
    companies.setCurrentIndex(1);
    // options() builds the dialog here. Listing the companies again would give 4 entries, and
    // refilling the list could lose index 1.
    EXPECT_EQ(started.options().ticketPage().List1->count(), 6);
    EXPECT_EQ(companies.count(), 2);
    EXPECT_EQ(companies.currentIndex(), 1);
    EXPECT_EQ(controls(started.controlPanel()).picSeirikenPrev->size(), QSize(100, 40));
}

struct DateCase {
    int mode;
    const char* expected;
};

class TicketDateTest : public TicketPreviewTest, public ::testing::WithParamInterface<DateCase> {};

// The route is set on 19 December and the bus steps on 20 December.
TEST_P(TicketDateTest, TheTicketCarriesTheDateOfItsMode) {
    // The ticket holds a date field alone, so the picture differs by the date text and nothing
    // else.
    const QByteArray datePlugin = "4SP=1\n[Ticket]\nWidth=120\nHeight=20\nCanDate=1\n"
                                  "[Field]\nKind=Date\nRect=0,0,120,20\nSize=14\n";
    usePlugin(writePlugin(dir.filePath(QStringLiteral("date.4SP")), datePlugin));
    options.ticketPage().Option4[static_cast<std::size_t>(GetParam().mode)]->setChecked(true);
    // Set in all three modes, so modes 0 and 1 have to ignore it.
    options.ticketPage().Label10->setText(QStringLiteral("2009/03/05"));
    resetRoute();
    // The clock moves on between the reset and the step; with one date for both, modes 0 and 1
    // would look the same.
    fake.clock.fixed = QDateTime(QDate(2009, 12, 20), QTime(8, 0, 0));
    QTest::mouseClick(controls(ctl).Command2[1], Qt::LeftButton);

    const auto parsed = SeirikenPlugin::parse(datePlugin);
    ASSERT_TRUE(parsed);
    QImage expected(120, 20, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    SeirikenPainter::draw(*parsed, painter, {{}, QString::fromLatin1(GetParam().expected), {}, 0, 0, 0, -1});
    painter.end();
    EXPECT_EQ(picture.image(), expected);
}

// Mode 0 prints the day of the step, mode 1 the day the route was set, and mode 2 the text of
// Label10 as it stands, hence its other format.
INSTANTIATE_TEST_SUITE_P(Modes, TicketDateTest,
                         ::testing::Values(DateCase{0, "12-20-2009"}, DateCase{1, "12-19-2009"},
                                           DateCase{2, "2009/03/05"}));

TEST_F(TicketPreviewTest, ARightClickOffersTheCopyAndTheCopyPutsThePreviewOnTheClipboard) {
    EXPECT_EQ(controls(ctl).MnuHideCopy->text(), QStringLiteral("コピー(&C)"));
    ctl.show();
    QTest::mouseClick(&picture, Qt::LeftButton);
    EXPECT_FALSE(controls(ctl).MnuHide->isVisible());
    QTest::mouseClick(&picture, Qt::RightButton);
    EXPECT_TRUE(controls(ctl).MnuHide->isVisible());
    // An open popup takes the mouse, so it is closed before resetRoute clicks its keys.
    controls(ctl).MnuHide->hide();

    usePlugin(plugin);
    resetRoute();
    // Text on the clipboard beforehand shows that the copy replaces the contents and does not add
    // to them.
    QGuiApplication::clipboard()->setText(QStringLiteral("前から"));
    controls(ctl).MnuHideCopy->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    // The clipboard may hand the image back in another format, and images are equal only in the
    // same one.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), picture.image());
}

} // namespace
