/*
 * Runs one long, seeded sequence of weighted random operator actions against the application and
 * compares its windows after each one with a small model. The test body draws an action from the
 * table, observe() runs it and updates the model from its visible effects, and broken() then
 * compares model and windows. The model is `expected` and `routeSet`; SetUp() fills the first from
 * the started panel before any action. Random choices, even those made inside the options dialog,
 * come from one generator, so a seed repeats a run as long as the program reacts the same way.
 */
#include "ControlPanelControls.h"
#include "FakeApplication.h"
#include "PanelWindowControls.h"
#include "app/Application.h"
#include "controls/QDegit.h"
#include "settings/DigitPage.h"
#include "settings/FolderPage.h"
#include "settings/PanelPage.h"
#include "settings/SoundPage.h"
#include "settings/frmOption.h"
#include "windows/DigitList.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kActions = 10000;
// Digits are numbered from 1, so arrays indexed by digit have one element more and leave element 0
// unused.
constexpr int kFareDigits = 70;
// observe() recognises a newly set route by a pause of exactly this length, so it has to equal the
// pause the program asks for during its lamp test.
constexpr int kLampTestMs = 3000;

// The seed of the run; another one can be tried without a rebuild.
unsigned seedOfTheRun() {
    const QByteArray given = qgetenv("RANDOM_DRIVING_SEED");
    bool ok = false;
    const unsigned seed = given.toUInt(&ok);
    // An unset variable reads as empty text and fails to parse, as does "abc" or "-1", and the
    // fixed seed is used; "0" parses and is a seed of its own.
    return ok ? seed : 20091219u;
}

// Drives the whole program on the sample routes with a seeded random sequence of what an operator
// does (clicks, accessible actions, the options dialog), and after every action checks what a user
// relies on against a model of what the panel must show: the row in the route, every fare cell,
// the step controls' enabled state and no modal window left open.
class RandomDrivingTest : public FakeApplicationTest {
protected:
    frmCtl& ctl = app.controlPanel();
    frmOption& options = app.options();
    std::mt19937 random{seedOfTheRun()};

    // What the fare digits must hold; nothing is known of a digit before the first route.
    std::array<std::optional<QVariant>, kFareDigits + 1> expected{};
    // Turns true at the first route observe() sees and stays so for the rest of the run; broken()
    // derives the expected state of the step buttons and of 表示消去 from it.
    bool routeSet = false;
    QSet<QString> unnamed; // controls pressed that have no accessible name
    // Counted so that the test can tell at its end whether routes were set often enough for the
    // comparisons to mean something.
    int routesSet = 0;

    // One row per thing the operator can do.
    struct Action {
        // Has to be a string literal or live as long: the test keeps the bare pointer for its
        // trail of recent actions.
        const char* name;
        int weight; // how often, relative to the others
        std::function<void()> run;
    };

    // The dialog answer is installed before start(), so that a dialog opened from then on is
    // answered by answerDialog().
    void SetUp() override {
        fake.dialogs.answer = [this](QDialog& dialog) { return answerDialog(dialog); };
        app.start();
        options.folderPage().Text2[0]->setText(QStringLiteral(SAMPLES_DIR));
        options.folderPage().Text2[1]->setText(QStringLiteral(SAMPLES_DIR));
        // The values right after the start are the baseline, so a digit that changes before the
        // first route is noticed too.
        for (std::size_t i = 1; i <= kFareDigits; ++i)
            expected[i] = controls(app.panel()).Degit[i]->Value();
    }

    // Both ends are included and low must not exceed high, so a combo box has to hold an entry
    // before one is picked from it. The standard leaves the distribution's algorithm open, so a
    // seed may give other actions with another standard library.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // chance(30) is true for 30 of the 100 equally likely values.
    bool chance(int percent) { return pick(1, 100) <= percent; }

    // A click as the mouse gives it, or the control's own accessible action as assistive tools
    // give it.
    void press(QAbstractButton* button) {
        // The name is checked on every press, whether or not the button is enabled; a control
        // without a name is noted for the end of the run instead of stopping it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        if (!accessible || accessible->text(QAccessible::Name).isEmpty())
            unnamed.insert(button->objectName().isEmpty() ? button->text() : button->objectName());
        // chance() stands last, so a number is drawn only for an enabled checkable button with an
        // action interface. Moving it would shift every later draw and change what a known seed
        // does.
        if (button->isCheckable() && button->isEnabled() && accessible && accessible->actionInterface() &&
            chance(30)) {
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            return;
        }
        // Disabled buttons are clicked as well. Qt ignores such a click, so the model must still
        // match afterwards.
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Route entry on the sample routes and on routes that are not there, with sections inside and
    // past the route.
    int someRoute() {
        // Routes 1 to 3 stand twice, so six of nine draws take one of them; 99999 fills all five
        // places of the route lists.
        static constexpr std::array routes{1, 2, 3, 1, 2, 3, 4, 0, 99999};
        return routes[static_cast<std::size_t>(pick(0, routes.size() - 1))];
    }
    // Both ranges stay within three digits, the width of the section lists.
    int someSection() { return chance(85) ? pick(1, 12) : pick(13, 400); }

    // Each digit is the index of its key, '7' being CommandButton1[7]. The text must hold decimal
    // digits only, since digitValue() gives -1 for anything else.
    void keys(const QString& digits) {
        for (const QChar c : digits)
            press(controls(ctl).CommandButton1[static_cast<std::size_t>(c.digitValue())]);
    }
    // Key 10 goes before the route and key 11 before the section. Route 2 with section 14 presses
    // keys 10, 2, 11, 1, 4 and then Command1[1].
    void resetByKeypad() {
        press(controls(ctl).CommandButton1[10]);
        keys(QString::number(someRoute()));
        press(controls(ctl).CommandButton1[11]);
        keys(QString::number(someSection()).right(3));
        reset(1);
    }
    // There is one list per decimal place, so the numbers are padded: route 2 becomes 00002 and
    // section 14 becomes 014. Without the padding route[i] would run past the end of the text.
    // Rows are set directly, which works on a list that is not visible, so the entry frames need
    // not be swapped first.
    void resetByLists() {
        const QString route = QString::number(someRoute()).rightJustified(5, QLatin1Char('0')).right(5);
        const QString section = QString::number(someSection()).rightJustified(3, QLatin1Char('0')).right(3);
        for (int i = 0; i < 5; ++i)
            controls(ctl).List2[static_cast<std::size_t>(i)]->setCurrentRow(route[i].digitValue());
        for (int i = 0; i < 3; ++i)
            controls(ctl).List3[static_cast<std::size_t>(i)]->setCurrentRow(section[i].digitValue());
        reset(0);
    }
    // Index 0 follows an entry on the lists, 1 an entry on the keypad.
    void reset(int index) { press(controls(ctl).Command1[static_cast<std::size_t>(index)]); }

    // A key of the keyboard layer, typed into either window.
    void type() {
        static const std::array<QKeyCombination, 22> keys{
            Qt::Key_Right,    Qt::Key_Left,   Qt::Key_Space,
            Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_N,
            Qt::Key_D,        Qt::Key_T,      Qt::SHIFT | Qt::Key_T,
            Qt::Key_B,        Qt::Key_Escape, Qt::Key_R,
            Qt::Key_S,        Qt::Key_Return, Qt::Key_0,
            Qt::Key_1,        Qt::Key_2,      Qt::Key_3,
            Qt::Key_4,        Qt::Key_5,      Qt::Key_9,
            Qt::Key_Enter};
        QWidget& window = chance(50) ? static_cast<QWidget&>(app.panel()) : static_cast<QWidget&>(ctl);
        const QKeyCombination key = keys[static_cast<std::size_t>(pick(0, keys.size() - 1))];
        // Keyboard focus and shortcuts depend on the active window, so the chosen window is made
        // active before the key is sent.
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, key.key(), key.keyboardModifiers());
    }

    // The options dialog, shown modally from 設定...: a few options changed, then OK.
    int answerDialog(QDialog& dialog) {
        // Runs within the action that opened the dialog, so its draws fall in the middle of that
        // action. The result 1 equals QDialog::Accepted.
        if (&dialog != &options)
            return 1; // a digit's settings, the speech adjustment: answered as they are
        // The count is drawn once, before the loop; with 0 the dialog is confirmed unchanged.
        for (int changes = pick(0, 3); changes > 0; --changes) {
            const auto k = static_cast<std::size_t>(pick(0, 4));
            switch (pick(0, 5)) {
            case 0:
                press(options.digitPage().Check3[k]);
                break;
            case 1:
                // setCurrentIndex() works on a disabled combo box too, so without this check the
                // test would make a change that the user cannot.
                if (options.digitPage().Combo4[k]->isEnabled())
                    options.digitPage().Combo4[k]->setCurrentIndex(
                        pick(0, options.digitPage().Combo4[k]->count() - 1));
                break;
            case 2:
                press(options.soundPage().Option2[static_cast<std::size_t>(pick(0, 1))]);
                break;
            case 3:
                press(options.soundPage().Option6[static_cast<std::size_t>(pick(0, 1))]);
                break;
            case 4:
                press(options.panelPage().Check1);
                break;
            case 5:
                if (options.panelPage().Combo2->isEnabled())
                    options.panelPage().Combo2->setCurrentIndex(
                        pick(0, options.panelPage().Combo2->count() - 1));
                break;
            }
        }
        press(options.Command4);
        return 1;
    }

    // The model of DispData: the row's fares from the section on, doubled at late night, then the
    // information cells in their order, each over what was there.
    void painted() {
        // CurrentStop counts from 0 and the table's rows from 1, so stop 0 reads row 1. A route
        // must be set before this is called.
        const int row = app.route().CurrentStop + 1;
        const FareRow& stop = app.dataIo().fareTable().row(row);
        // Switching 深夜料金 alone is none of the effects observe() reacts to, so doubled fares are
        // expected from the next painting on, not at once. The same holds for the digit options
        // read below.
        const bool lateNight = controls(ctl).Check2->isChecked();
        // Digits before the section keep what they held. Section 13 repaints 13 to 70, section 0
        // starts at 1, and a section above 70 repaints no fares at all.
        for (int i = std::max(app.route().SectionNo, 1); i <= kFareDigits; ++i) {
            const qint16 fare = stop.Fare[static_cast<std::size_t>(i - 1)];
            // A fare of 210 becomes 420 at late night, while -1 is no amount and stays -1.
            // Widening before doubling leaves room for results beyond 16 bits.
            expected[static_cast<std::size_t>(i)] =
                QVariant(lateNight && fare != -1 ? 2 * static_cast<qint32>(fare) : static_cast<qint32>(fare));
        }
        const auto on = [this](std::size_t k) { return options.digitPage().Check3[k]->isChecked(); };
        const auto index = [this](std::size_t k) { return options.digitPage().Combo4[k]->currentIndex(); };
        // The combo box index counts from 0 and the digits from 1, so index 4 means digit 5. A
        // reference is returned, so assigning to cell(k) writes into the model.
        const auto cell = [&](std::size_t k) -> std::optional<QVariant>& {
            return expected.at(static_cast<std::size_t>(index(k) + 1));
        };
        // The order of these four steps matters when two cells share a digit: with cells 0 and 2
        // both on digit 5, the route number remains. Check3[4] has no cell of its own but lowers
        // the row number shown here by one, so row 3 reads 2.
        if (on(0))
            cell(0) = QVariant(on(4) ? row - 1 : row);
        if (on(1))
            cell(1) = QVariant(static_cast<qint32>(stop.TicketNo));
        if (on(2))
            cell(2) = QVariant(app.route().RouteNo);
        // Combo4[4] selects the fare column instead of a digit. The fare is taken as it stands in
        // the table, not doubled at late night.
        if (on(3))
            cell(3) = QVariant(static_cast<qint32>(stop.Fare.at(static_cast<std::size_t>(index(4)))));
    }

    // What an action did, told from what the program shows outside: a route set (its lamp test
    // pauses the panel), 表示消去 switched, or another row reached. So a row of the table only
    // acts, whichever way it reaches the control.
    void observe(const std::function<void()>& act) {
        // State is noted before the action, because the effects are told from the difference
        // afterwards.
        const int stop = app.route().CurrentStop;
        const bool cleared = controls(ctl).Check1->isChecked();
        const std::size_t pauses = fake.events.pauses.size();
        act();
        const auto& after = fake.events.pauses;
        // Only pauses added by this action are searched. This case is tested first because setting
        // a route may also move the row, and it replaces the whole panel instead of painting over
        // it.
        if (std::find(after.begin() + static_cast<std::ptrdiff_t>(pauses), after.end(), kLampTestMs) !=
            after.end()) {
            routeSet = true;
            ++routesSet;
            // A new route starts from zeros, so with section 5 the digits 1 to 4 stay at 0 unless
            // an information cell falls on them.
            expected.fill(QVariant(0));
            painted();
        } else if (controls(ctl).Check1->isChecked() != cleared) {
            // Clearing blanks every digit, but switching back repaints only from the section on.
            // With section 5, digits 1 to 4 therefore stay blank until a new route or an
            // information cell fills them.
            if (controls(ctl).Check1->isChecked())
                expected.fill(QVariant(QString()));
            else
                painted();
        } else if (app.route().CurrentStop != stop) {
            painted();
        }
    }

    // The rows look up their controls when they run, so the table is built once. A new row needs
    // no code for the model as long as its effect on the digits is one that observe() recognises.
    std::vector<Action> actions() {
        return {
            {"a key in either window", 10, [this] { type(); }},
            {"keypad key", 6,
             [this] { press(controls(ctl).CommandButton1[static_cast<std::size_t>(pick(0, 11))]); }},
            {"route entry on the keypad and リセット", 6, [this] { resetByKeypad(); }},
            {"route entry on the lists and リセット", 2, [this] { resetByLists(); }},
            {"リセット alone", 1, [this] { reset(pick(0, 1)); }},
            {"データ送り", 20, [this] { press(controls(ctl).Command2[1]); }},
            {"データ戻し", 12, [this] { press(controls(ctl).Command2[0]); }},
            {"表示消去", 4, [this] { press(controls(ctl).Check1); }},
            {"深夜料金", 4, [this] { press(controls(ctl).Check2); }},
            {"backlight", 3, [this] { press(controls(ctl).Option4[static_cast<std::size_t>(pick(0, 2))]); }},
            {"tape 送り", 5, [this] { press(controls(ctl).cmdTapeNext); }},
            {"tape 戻し", 3, [this] { press(controls(ctl).cmdTapeBack); }},
            {"tape ■", 1, [this] { press(controls(ctl).cmdTapeStop); }},
            {"tape 調整", 1, [this] { press(controls(ctl).cmdTapeSet); }},
            {"設定... with options changed and OK", 2, [this] { press(controls(ctl).Command4); }},
            {"ticket preview >>", 1, [this] { press(controls(ctl).Check4); }},
            {"swap the entry frames", 1,
             [this] {
                 // Picks the frame in front, the one that is not hidden.
                 const auto i = static_cast<std::size_t>(ctl.HiddenEntryFrame() == 0 ? 1 : 0);
                 QTest::mouseDClick(controls(ctl).Frame1[i], Qt::LeftButton, {}, QPoint(5, 10));
             }},
            {"scroll bar page", 2,
             [this] {
                 // The scroll bar keeps its value within its range, so a page step at either end
                 // is harmless. If the step reaches another row, observe() repaints the model.
                 controls(ctl).HScroll1[static_cast<std::size_t>(pick(0, 1))]->triggerAction(
                     chance(50) ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
             }},
            {"double-click a fare digit", 1,
             [this] {
                 // A dialog opened by this is accepted unchanged by answerDialog(), so the digit's
                 // expected value stays.
                 QTest::mouseDClick(
                     controls(app.panel()).Degit[static_cast<std::size_t>(pick(1, kFareDigits))],
                     Qt::LeftButton);
             }},
        };
    }

    // The first broken promise, if any.
    std::optional<std::string> broken() {
        // Findings are gathered without stopping, so one report can name several; empty text at
        // the end means that all held.
        std::ostringstream out;
        const int stops = app.dataIo().StopCount();
        const int row = app.route().CurrentStop + 1;
        // Before the first route there is no row to hold to the table's range.
        if (routeSet && (row < 1 || row > stops))
            out << "row " << row << " outside 1.." << stops;
        const bool cleared = controls(ctl).Check1->isChecked();
        const bool stepsEnabled = routeSet && !cleared;
        if (controls(ctl).Command2[0]->isEnabled() != stepsEnabled ||
            controls(ctl).Command2[1]->isEnabled() != stepsEnabled)
            out << "step buttons enabled " << controls(ctl).Command2[1]->isEnabled() << ", expected "
                << stepsEnabled;
        // 表示消去 must stay enabled while it is ticked, or the user could not bring the display back.
        if (controls(ctl).Check1->isEnabled() != routeSet)
            out << "表示消去 enabled " << controls(ctl).Check1->isEnabled() << ", expected " << routeSet;
        // The frames must be enabled exactly when the display is not cleared, so equal values are
        // the broken case.
        if (controls(ctl).Frame1[0]->isEnabled() == cleared ||
            controls(ctl).Frame1[1]->isEnabled() == cleared)
            out << "entry frames enabled while 表示消去 is " << cleared;
        // Actions return only after their dialogs are answered, so by now no modal window may
        // remain and both windows must take input again.
        if (QApplication::activeModalWidget() || options.isVisible() || !ctl.isEnabled() ||
            !app.panel().isEnabled())
            out << "a modal window is left open";
        for (std::size_t i = 1; i <= kFareDigits; ++i) {
            const QVariant shown = controls(app.panel()).Degit[i]->Value();
            if (expected[i] && shown != *expected[i])
                out << "cell " << i << " shows " << shown.toString().toStdString() << ", expected "
                    << expected[i]->toString().toStdString() << " (row " << row << ") ";
        }
        const std::string text = out.str();
        return text.empty() ? std::nullopt : std::optional(text);
    }
};

TEST_F(RandomDrivingTest, TenThousandActionsKeepEveryPromiseToTheUser) {
    const unsigned seed = seedOfTheRun();
    // Stays unchanged during the run, so the references into it remain valid.
    const std::vector<Action> table = actions();
    std::vector<int> weights;
    for (const Action& a : table)
        weights.push_back(a.weight);
    // Draws a row's index in proportion to its weight. The weights add up to 85, so データ送り with 20
    // comes up about 2,350 times in 10,000.
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    std::deque<const char*> recent;
    for (int n = 1; n <= kActions; ++n) {
        const Action& action = table[choose(random)];
        // Noted before it runs, so the trail of up to eight names ends with the action that
        // failed.
        recent.push_back(action.name);
        if (recent.size() > 8)
            recent.pop_front();
        observe(action.run);
        if (const auto fault = broken()) {
            std::string trail;
            for (const char* name : recent)
                trail += std::string(trail.empty() ? "" : ", ") + name;
            // FAIL() leaves the test at the first mismatch; once model and program have parted,
            // later differences would say little.
            FAIL() << "seed " << seed << ", action " << n << " (" << action.name << "): " << *fault
                   << "\n  last actions: " << trail;
        }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << "without an accessible name: "
                                   << QStringList(unnamed.values()).join(u", ").toStdString();
    // Guards against a run that passes because hardly anything was shown. Rows ending in a reset
    // weigh 9 of 85, about 1,060 actions, but some enter routes that do not exist, so the bound is
    // set far lower.
    EXPECT_GT(routesSet, 100) << "seed " << seed << ": too few routes were set to say much";
}

} // namespace
