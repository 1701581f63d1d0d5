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

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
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
        app.options().folderPage().Text2[0]->setText(dir.path());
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
    // What Tab can reach: never a control of the frame behind, which nobody sees.
    auto tabReachesFrame = [&](int index) {
        QWidget* frame = controls(ctl).Frame1[static_cast<std::size_t>(index)];
        for (QWidget* w = ctl.nextInFocusChain(); w != &ctl; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&ctl) && frame->isAncestorOf(w))
                return true;
        return false;
    };
    EXPECT_EQ(ctl.HiddenEntryFrame(), 0);
    EXPECT_TRUE(inFrame(1));
    EXPECT_TRUE(tabReachesFrame(1));
    EXPECT_FALSE(tabReachesFrame(0));
    QTest::mouseDClick(controls(ctl).Frame1[1], Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(ctl.HiddenEntryFrame(), 1);
    EXPECT_TRUE(inFrame(0));
    EXPECT_TRUE(tabReachesFrame(0));
    EXPECT_FALSE(tabReachesFrame(1));
    QTest::mouseDClick(controls(ctl).Frame1[0], Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(inFrame(1));
    ctl.Frame1_DblClick(2); // other indexes do nothing
    EXPECT_EQ(ctl.HiddenEntryFrame(), 0);
}

// The digit lists behind the keypad are made late: a first double-click brings them, whole, in
// Tab order before their リセット; until then the lists' リセット reads no entry.
TEST_F(ControlPanelTest, TheDigitListsMadeLateComeWithTheirFrame) {
    ctl.show();
    ASSERT_TRUE(ctl.findChildren<DigitList*>().isEmpty());
    EXPECT_EQ(ctl.entryText(0).route, QString());
    EXPECT_EQ(ctl.entryText(0).section, QString());
    QWidget* keypad = ctl.childAt(5, 10);
    ASSERT_NE(keypad, nullptr);
    QTest::mouseDClick(keypad, Qt::LeftButton, {}, QPoint(3, 14));
    ASSERT_EQ(ctl.HiddenEntryFrame(), 1);
    const auto& c = controls(ctl); // the lists it names are the ones the double-click made
    EXPECT_EQ(ctl.findChildren<DigitList*>().size(), 8);
    std::vector<QWidget*> expected;
    for (auto* list : c.List2)
        expected.push_back(list);
    for (auto* list : c.List3)
        expected.push_back(list);
    expected.push_back(c.Command1[0]);
    for (QWidget* w : expected)
        EXPECT_TRUE(w->isVisible());
    std::vector<QWidget*> tabbed{c.List2[0]};
    for (QWidget* w = c.List2[0]; tabbed.size() < expected.size();) {
        w = w->nextInFocusChain();
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&ctl))
            tabbed.push_back(w);
    }
    EXPECT_EQ(tabbed, expected);
    c.List2[4]->setCurrentRow(7);
    c.List3[2]->setCurrentRow(2);
    EXPECT_EQ(ctl.entryText(0).route, QStringLiteral("7"));
    EXPECT_EQ(ctl.entryText(0).section, QStringLiteral("2"));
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

// The program presses and reads the controls by name: each name is the button of the panel it says.
TEST_F(ControlPanelTest, EveryNamedControlIsItsButton) {
    using C = frmCtl::Control;
    const ControlPanelControls c = controls(ctl);
    std::vector<std::pair<C, QAbstractButton*>> cases;
    for (int i = 0; i < 12; ++i)
        cases.emplace_back(frmCtl::keypadKey(i), c.CommandButton1[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 2; ++i) {
        cases.emplace_back(frmCtl::reset(i), c.Command1[static_cast<std::size_t>(i)]);
        cases.emplace_back(frmCtl::dataStep(i), c.Command2[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 3; ++i)
        cases.emplace_back(frmCtl::backlight(i), c.Option4[static_cast<std::size_t>(i)]);
    cases.insert(cases.end(), {{C::DisplayClear, c.Check1},
                               {C::TapeBack, c.cmdTapeBack},
                               {C::TapeNext, c.cmdTapeNext},
                               {C::TapeStop, c.cmdTapeStop},
                               {C::TapeSet, c.cmdTapeSet},
                               {C::LateNight, c.Check2},
                               {C::Options, c.Command4},
                               {C::Version, c.Command8},
                               {C::Preview, c.Check4}});
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(C::Preview) + 1);
    EXPECT_EQ(cases[10].first, C::KeyRoute);
    EXPECT_EQ(cases[11].first, C::KeySection);
    for (const auto& [control, button] : cases) {
        const QString line = QStringLiteral("probe %1").arg(static_cast<int>(control));
        ctl.addToolTipLine(control, line);
        EXPECT_TRUE(button->toolTip().endsWith(line)) << button->text().toStdString();
        EXPECT_EQ(ctl.isControlEnabled(control), button->isEnabled()) << button->text().toStdString();
        EXPECT_EQ(ctl.isControlChecked(control), button->isChecked()) << button->text().toStdString();
    }
}

// A press is the button's click: nothing while it is disabled; otherwise the click and its toggle
// are reported once each.
TEST_F(ControlPanelTest, APressIsAClickAndIsReported) {
    using C = frmCtl::Control;
    std::vector<C> clicked;
    std::vector<std::pair<C, bool>> toggled;
    QObject::connect(&ctl, &frmCtl::controlClicked, &ctl, [&](C control) { clicked.push_back(control); });
    QObject::connect(&ctl, &frmCtl::controlToggled, &ctl,
                     [&](C control, bool on) { toggled.emplace_back(control, on); });
    ASSERT_FALSE(ctl.isControlEnabled(C::DataNext));
    ctl.press(C::DataNext);
    EXPECT_TRUE(clicked.empty());

    ctl.press(C::LateNight);
    EXPECT_TRUE(ctl.lateNight());
    EXPECT_TRUE(ctl.isControlChecked(C::LateNight));
    EXPECT_EQ(clicked, std::vector<C>{C::LateNight});
    EXPECT_EQ(toggled, (std::vector<std::pair<C, bool>>{{C::LateNight, true}}));
}

// Every caption is in one of the panel's Japanese faces once the style sheets have been applied: a
// caption left at the desktop's face draws its Japanese through a fallback face.
TEST_F(ControlPanelTest, NoCaptionIsLeftAtTheDesktopsFace) {
    ctl.show();
    const QString desktop = QFontInfo(QApplication::font()).family();
    int captions = 0;
    for (QWidget* w : ctl.findChildren<QWidget*>()) {
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            caption = label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            caption = group->title();
        if (caption.isEmpty())
            continue;
        ++captions;
        w->ensurePolished();
        EXPECT_NE(QFontInfo(w->font()).family(), desktop) << caption.toStdString();
    }
    EXPECT_GT(captions, 30);
}

// The coloured buttons draw their own face: the colour the panel gives them (0xBBGGRR), lit from
// the top left, sunk in while chosen, and a grey caption while they cannot be pressed.
TEST_F(ControlPanelTest, ColouredButtonsShowTheirFaceAndSinkWhileChosen) {
    ctl.show();
    const auto& c = controls(ctl);
    const auto face = [](QWidget* w) { return w->grab().toImage().pixelColor(3, 3).name().toStdString(); };
    EXPECT_EQ(face(c.CommandButton1[7]), "#e0e0e0");
    EXPECT_EQ(face(c.CommandButton1[10]), "#ffff00");
    EXPECT_EQ(face(c.Command2[0]), "#ffff00");
    EXPECT_EQ(face(c.cmdTapeBack), "#00c000");

    const std::string raised = "#e0e0e0";
    const std::string sunk = QColor(0xE0, 0xE0, 0xE0).darker(120).name().toStdString();
    const auto edges = [](QWidget* w) {
        const QImage shown = w->grab().toImage();
        return std::pair{shown.pixelColor(shown.width() / 2, 0).lightness(),
                         shown.pixelColor(shown.width() / 2, shown.height() - 1).lightness()};
    };
    EXPECT_EQ(face(c.Option4[0]), sunk); // OFF, chosen at start
    EXPECT_EQ(face(c.Option4[1]), raised);
    EXPECT_GT(edges(c.Option4[1]).first, edges(c.Option4[1]).second);
    QTest::mouseClick(c.Option4[1], Qt::LeftButton);
    EXPECT_EQ(face(c.Option4[0]), raised);
    EXPECT_EQ(face(c.Option4[1]), sunk);
    EXPECT_LT(edges(c.Option4[1]).first, edges(c.Option4[1]).second);

    // Black on green while it can be pressed; grey, never near black, while it cannot.
    const auto darkest = [](QWidget* w) {
        const QImage shown = w->grab().toImage();
        int least = 3 * 255;
        for (int y = 2; y < shown.height() - 2; ++y)
            for (int x = 2; x < shown.width() - 2; ++x) {
                const QColor p = shown.pixelColor(x, y);
                least = std::min(least, p.red() + p.green() + p.blue());
            }
        return least;
    };
    ASSERT_FALSE(c.cmdTapeBack->isEnabled());
    EXPECT_GT(darkest(c.cmdTapeBack), 150);
    ctl.setTapeFrameEnabled(true);
    ctl.enableTapeButtons();
    EXPECT_LT(darkest(c.cmdTapeBack), 100);
}

TEST(StartUp, ThePanelNamesTheModelAndShowsTheIcon) {
    FakePlatform fake;
    fake.executable.base = QStringLiteral("ABC123");
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;
    Application app{fake.platform, companion, sound, speech};
    EXPECT_EQ(app.panel().windowTitle(), QStringLiteral("ミモザ盤 - 型番:ABC123"));
    app.start(); // the icon, read while the windows are built, is the panel's before it shows
    EXPECT_EQ(app.panel().windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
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

namespace {

// The scroll bars whose larger value lies at the left end: every arrow and trough click moves the
// thumb the way it points, and the value follows the thumb as a drag makes it.
class LeftHighBarTest : public FakeApplicationTest {
protected:
    frmCtl& ctl = app.controlPanel();

    static QStyleOptionSlider optionOf(const QScrollBar& bar) {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.singleStep = bar.singleStep();
        option.pageStep = bar.pageStep();
        option.upsideDown = bar.invertedAppearance();
        return option;
    }
    static QRect part(const QScrollBar& bar, QStyle::SubControl control) {
        const QStyleOptionSlider option = optionOf(bar);
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, control, &bar);
    }
};

TEST_F(LeftHighBarTest, ArrowsAndTroughMoveTheThumbTheWayTheyPoint) {
    ctl.show();
    struct Case {
        const char* what;
        QStyle::SubControl control; // where the click lands, as drawn
        int towardsRight;           // +1: the thumb goes right, so the value goes down
    };
    const Case cases[] = {{"right arrow", QStyle::SC_ScrollBarAddLine, +1},
                          {"left arrow", QStyle::SC_ScrollBarSubLine, -1},
                          {"trough right of the thumb", QStyle::SC_ScrollBarAddPage, +1},
                          {"trough left of the thumb", QStyle::SC_ScrollBarSubPage, -1}};
    for (std::size_t i = 0; i < 2; ++i) {
        QScrollBar& bar = *controls(ctl).HScroll1[i];
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " of bar " + std::to_string(i));
            bar.setValue((bar.minimum() + bar.maximum()) / 2);
            const int value = bar.value();
            const int thumb = part(bar, QStyle::SC_ScrollBarSlider).center().x();
            constexpr int kClicks = 200;
            for (int n = 0; n < kClicks; ++n)
                QTest::mouseClick(&bar, Qt::LeftButton, {}, part(bar, c.control).center());
            EXPECT_EQ(bar.value(), value - c.towardsRight * kClicks);
            const int moved = part(bar, QStyle::SC_ScrollBarSlider).center().x() - thumb;
            EXPECT_EQ(moved > 0 ? 1 : (moved < 0 ? -1 : 0), c.towardsRight) << moved;
            EXPECT_EQ(controls(ctl).Label1[i]->text(), QString::number(bar.value()));
        }
    }
}

TEST_F(LeftHighBarTest, DraggingTheThumbRightLowersTheValueAsTheArrowsDo) {
    ctl.show();
    QScrollBar& bar = *controls(ctl).HScroll1[0];
    bar.setValue(bar.maximum()); // the thumb at the left end
    const QPoint from = part(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(20, 0)),
                     bar.mapToGlobal(QPointF(from + QPoint(20, 0))), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&bar, &move);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, from + QPoint(20, 0));
    EXPECT_LT(bar.value(), bar.maximum());
}

// The black separator and the first section list lie on the edge of the last route list: what
// shows there, and what a click there reaches, is theirs.
TEST_F(LeftHighBarTest, TheSeparatorAndTheFirstSectionListLieOnTheLastRouteList) {
    ctl.show();
    ctl.Frame1_DblClick(1); // the lists in front
    QWidget* frame = controls(ctl).Frame1[0];
    const auto owner = [&](QPoint inFrame) {
        QWidget* hit = frame->childAt(inFrame);
        while (hit && hit->parentWidget() != frame)
            hit = hit->parentWidget();
        return hit;
    };
    QWidget* separator = owner({71, 55});
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->geometry(), QRect(71, 55, 11, 31));
    for (const QPoint p : {QPoint(71, 62), QPoint(76, 70), QPoint(81, 80)})
        EXPECT_EQ(owner(p), separator) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(82, 62), QPoint(85, 70), QPoint(88, 80)})
        EXPECT_EQ(owner(p), controls(ctl).List3[0]) << p.x() << "," << p.y();
    EXPECT_EQ(owner({60, 70}), controls(ctl).List2[4]);
    // Drawn so: the separator's pixels are black where the route list's scroll bar would be.
    const QImage shown = frame->grab().toImage();
    for (int y = 56; y < 85; ++y)
        EXPECT_EQ(shown.pixelColor(75, y), QColor(Qt::black)) << y;
}

} // namespace

// Both arrows stand out from the bar's face: the glyph's pixels are far darker than the face.
TEST_F(LeftHighBarTest, TheArrowsCanBeSeenOnTheBarsFace) {
    ctl.show();
    for (std::size_t i = 0; i < 2; ++i) {
        QScrollBar& bar = *controls(ctl).HScroll1[i];
        const QImage image = bar.grab().toImage();
        for (QStyle::SubControl arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine}) {
            // Inside the arrow's square, clear of the bar's frame lines.
            const QRect r = part(bar, arrow).adjusted(3, 3, -3, -3) & image.rect();
            int darkest = 255;
            int lightest = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const int lightness = QColor(image.pixel(x, y)).lightness();
                    darkest = std::min(darkest, lightness);
                    lightest = std::max(lightest, lightness);
                }
            EXPECT_GT(lightest - darkest, 120) << "bar " << i << ", arrow " << arrow;
        }
    }
}
