#include "ControlPanelControls.h"
#include "FakeApplication.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "Fixtures.h"
#include "app/Application.h"
#include "settings/FolderPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "windows/DigitList.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class ControlPanelTest : public FakeApplicationTest {
protected:
    QTemporaryDir dir;
    frmCtl& ctl = app.controlPanel();

    void SetUp() override {
        app.options().folderPage().Text2Box[0]->setText(dir.path());
        writeFile(dir.filePath(QStringLiteral("12.hy3")), fareFileBytes(makeRoute(6)));
    }
    void press(std::initializer_list<int> keys) {
        for (int key : keys)
            QTest::mouseClick(controls(ctl).CommandButton1[static_cast<std::size_t>(key)], Qt::LeftButton);
    }
    void pick(QListWidget* list, int digit) { list->setCurrentRow(digit); }
    QString readout(int i) const { return controls(ctl).Label2[static_cast<std::size_t>(i)]->text(); }
};

TEST_F(ControlPanelTest, TheKeypadFrameIsInFrontAndADoubleClickSwapsTheFrames) {
    ctl.show();
    auto front = [&] { return ctl.childAt(70, 100) ? ctl.childAt(70, 100) : nullptr; };
    auto inFrame = [&](int index) {
        for (QWidget* w = front(); w; w = w->parentWidget())
            if (w == controls(ctl).Frame1[static_cast<std::size_t>(index)])
                return true;
        return false;
    };
    EXPECT_EQ(ctl.HiddenEntryFrame(), 0);
    EXPECT_TRUE(inFrame(1));
    QTest::mouseDClick(controls(ctl).Frame1[1], Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(ctl.HiddenEntryFrame(), 1);
    EXPECT_TRUE(inFrame(0));
    QTest::mouseDClick(controls(ctl).Frame1[0], Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(inFrame(1));
    ctl.Frame1_DblClick(2); // other indexes do nothing
    EXPECT_EQ(ctl.HiddenEntryFrame(), 0);
}

TEST_F(ControlPanelTest, KeysFillTheReadouts) {
    press({10, 1, 2, 11, 3});
    EXPECT_EQ(readout(0), QStringLiteral("12"));
    EXPECT_EQ(readout(2), QStringLiteral("3"));
    EXPECT_EQ(ctl.entryText(1).route, QStringLiteral("12"));
    EXPECT_EQ(ctl.entryText(1).section, QStringLiteral("3"));
}

TEST_F(ControlPanelTest, StepControlsWaitForTheFirstSuccessfulReset) {
    auto stepControlsEnabled = [&] {
        return controls(ctl).Command2[0]->isEnabled() && controls(ctl).Command2[1]->isEnabled() &&
               controls(ctl).Check1->isEnabled();
    };
    EXPECT_FALSE(controls(ctl).Command2[0]->isEnabled() || controls(ctl).Command2[1]->isEnabled() ||
                 controls(ctl).Check1->isEnabled());
    press({10, 7});
    QTest::mouseClick(controls(ctl).Command1[1], Qt::LeftButton); // no 7.hy3
    EXPECT_FALSE(stepControlsEnabled());
    press({10, 1, 2});
    QTest::mouseClick(controls(ctl).Command1[1], Qt::LeftButton);
    EXPECT_TRUE(stepControlsEnabled());
}

TEST_F(ControlPanelTest, RouteFromTheListsAndFromTheKeypadReadTheSameFile) {
    const std::array<int, 5> digits{0, 0, 0, 1, 2};
    for (std::size_t i = 0; i < 5; ++i)
        pick(controls(ctl).List2[i], digits[i]);
    pick(controls(ctl).List3[2], 2);
    QTest::mouseClick(controls(ctl).Command1[0], Qt::LeftButton);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(app.route().RouteNo, QStringLiteral("00012"));
    EXPECT_EQ(app.route().RouteFileNo, QStringLiteral("12"));
    EXPECT_EQ(app.route().SectionNo, 2);
    EXPECT_EQ(app.dataIo().StopCount(), 6);

    press({10, 1, 2});
    QTest::mouseClick(controls(ctl).Command1[1], Qt::LeftButton);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(app.route().RouteNo, QStringLiteral("12"));
    EXPECT_EQ(app.route().SectionNo, 1); // empty section readout
}

TEST_F(ControlPanelTest, ListsWithoutASelectionContributeNothing) {
    pick(controls(ctl).List2[4], 5);
    const RouteEntryText entry = ctl.entryText(0);
    EXPECT_EQ(entry.route, QStringLiteral("5"));
    EXPECT_EQ(entry.section, QString());
}

} // namespace

namespace {

TEST(StartUp, ThePanelTitleNamesTheModel) {
    FakePlatform fake;
    fake.executable.base = QStringLiteral("ABC123");
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;
    Application app{fake.platform, companion, sound, speech};
    EXPECT_EQ(app.panel().windowTitle(), QStringLiteral("ミモザ盤 - 型番:ABC123"));
}

} // namespace

namespace {

// A digit list reports each change of its selection once, however it was made, and a click that
// leaves the selection as it was.
TEST(DigitListTest, EveryWayOfChoosingReportsOnce) {
    DigitList list;
    list.resize(31, 21);
    list.show();
    int chosen = 0;
    QObject::connect(&list, &DigitList::chosen, &list, [&chosen] { ++chosen; });
    const auto clickRow = [&list] {
        QTest::mouseClick(
            list.viewport(), Qt::LeftButton, {},
            list.visualItemRect(list.currentItem() ? list.currentItem() : list.item(0)).center());
    };

    clickRow(); // the first click selects the row in view
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(list.currentRow(), 0);
    clickRow(); // the same row again
    EXPECT_EQ(chosen, 2);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(list.currentRow(), 1);
    QWheelEvent down(QPointF(5, 5), list.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list.viewport(), &down);
    EXPECT_EQ(chosen, 4);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.selectedItems().value(0), list.item(2)); // what shows is what リセット reads
    list.setCurrentRow(9);
    QWheelEvent further(QPointF(5, 5), list.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list.viewport(), &further);
    EXPECT_EQ(chosen, 5); // the last digit stays; only the programmatic change reported
}

TEST(KeypadLayout, TheSeparatorSitsWhereTheRouteAndSectionReadoutsMeet) {
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;
    Application app{fake.platform, companion, sound, speech};
    EXPECT_EQ(controls(app.controlPanel()).Label2[1]->geometry(), QRect(75, 12, 10, 10));
    EXPECT_EQ(controls(app.controlPanel()).Label2[1]->text(), QStringLiteral("-"));
}

} // namespace
