/*
 * Drives a Q_Degit digit display through its setters, its settings dialog and its stored
 * properties, and judges it by the stored values, by accessibleName() and by counting exact
 * colours in a grabbed image. The order of calls matters: FillZero and Shift are clamped to the
 * Keta in force when they are set, and together with ZeroMode they reach the display only at the
 * next setValue(). Drawing itself waits until the widget is painted or surface() is read, so a
 * grab shows the sum of the changes before it.
 */
#include "controls/QDegit.h"

#include "FakeCompanion.h"
#include "controls/BgrColor.h"
#include "controls/DegitCache.h"
#include "controls/DegitFaces.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Colours are numbers with red in the low byte: 0x72D2F8 is red F8, green D2, blue 72. The two
// greys read the same in either order.
constexpr quint32 kBack = 0x808080;
constexpr quint32 kBase = 0x969696;
constexpr quint32 kLit = 0x72D2F8;

// Gives each test a new digit with its own cache, while the faces are installed once for the whole
// suite.
class QDegitTest : public testing::Test {
protected:
    static void SetUpTestSuite() { installDegitFaces(); }

    // The digit as the widget paints it.
    QImage grabbed() { return digit.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Pixels of the colour inside position i (of the given width) of the image.
    static int count(const QImage& image, quint32 bgr, int position, int width = 13) {
        // Only exact matches count, so a pixel blended from two colours belongs to neither. Tests
        // use this to prove that a position holds nothing but the colours they name.
        const QRgb rgb = colorFromBgr(bgr).rgb();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = position * width; x < (position + 1) * width && x < image.width(); ++x)
                n += image.pixel(x, y) == rgb;
        return n;
    }

    QStringList changes;
    // Declared before the digit, which holds a pointer to it, so that the cache is destroyed after
    // the digit.
    DegitCache cache;
    Q_Degit digit{nullptr, &cache};
};

TEST_F(QDegitTest, NewInstanceHasItsDefaultsAndABlankSurface) {
    EXPECT_EQ(digit.BaseForeColor(), kBase);
    EXPECT_EQ(digit.DegitForeColor(), kLit);
    EXPECT_EQ(digit.BackColor(), kBack);
    EXPECT_EQ(digit.FillZero(), 0);
    EXPECT_EQ(digit.ZeroMode(), 0);
    EXPECT_EQ(digit.Shift(), 0);
    EXPECT_EQ(digit.Keta(), 4);
    EXPECT_EQ(digit.DegitSize(), 0);
    EXPECT_EQ(digit.DegitStyle(), 0);
    EXPECT_EQ(digit.Value(), QVariant::fromValue<qint16>(0));
    EXPECT_TRUE(digit.UserSet());
    EXPECT_EQ(digit.DegitCharExtra(), 0);
    EXPECT_TRUE(digit.DegitBold());
    // Four positions of 13 by 20 pixels, the width that count() assumes unless told otherwise.
    EXPECT_EQ(digit.size(), QSize(52, 20));
    // Nothing is drawn until the host sets a redrawing property.
    const QImage image = grabbed();
    // Position 0 at width 52 is the whole surface, so all 1040 pixels must have the back colour.
    EXPECT_EQ(count(image, kBack, 0, 52), 52 * 20);
    EXPECT_EQ(digit.accessibleName(), "");
}

// The correction differs by property. A Keta outside 1 to 15 becomes the default 4 rather than the
// nearest limit, and a ZeroMode above 3 or a DegitSize outside 0 to 3 becomes 0. FillZero and
// Shift are clamped instead: at Keta 4, FillZero 9 becomes 4 and Shift 5 becomes 3. A negative
// FillZero, a ZeroMode of -1 and a DegitStyle of 7 are stored as given.
TEST_F(QDegitTest, SettersCorrectOutOfRangeValues) {
    struct Case {
        const char* property;
        int set;
        int stored;
    };
    const Case cases[] = {
        {"Keta", 0, 4},      {"Keta", 16, 4},      {"Keta", -1, 4},      {"Keta", 15, 15},
        {"Keta", 1, 1},      {"FillZero", 9, 4},   {"FillZero", 4, 4},   {"FillZero", -3, -3},
        {"Shift", 5, 3},     {"Shift", -2, 0},     {"Shift", 3, 3},      {"ZeroMode", 4, 0},
        {"ZeroMode", 3, 3},  {"ZeroMode", -1, -1}, {"ZeroMode", 99, 0},  {"DegitSize", 4, 0},
        {"DegitSize", 2, 2}, {"DegitSize", -1, 0}, {"DegitStyle", 7, 7},
    };
    for (const Case& c : cases) {
        // A new digit for each case keeps Keta at 4, on which the FillZero and Shift limits
        // depend.
        Q_Degit d(nullptr, &cache);
        d.setProperty(c.property, QVariant::fromValue(static_cast<qint16>(c.set)));
        EXPECT_EQ(d.property(c.property).toInt(), c.stored) << c.property << " set to " << c.set;
    }
}

// The highest Shift is Keta - 1 and the highest FillZero is Keta itself, so one position leaves no
// room to shift and two positions cut a fill of 3 to 2.
TEST_F(QDegitTest, ShiftAndFillAreClampedToTheCurrentKeta) {
    digit.setKeta(1);
    digit.setShift(2);
    EXPECT_EQ(digit.Shift(), 0);
    digit.setKeta(2);
    digit.setFillZero(3);
    EXPECT_EQ(digit.FillZero(), 2);
}

// The width is Keta times the position width of the size class: 13, 17, 19 or 11 pixels for
// classes 0 to 3. Class 9 falls back to class 0, and the surface follows the widget's size.
TEST_F(QDegitTest, KetaAndSizeClassResizeTheControl) {
    digit.setKeta(2);
    EXPECT_EQ(digit.size(), QSize(26, 20));
    digit.setKeta(4);
    digit.setDegitSize(1);
    EXPECT_EQ(digit.size(), QSize(68, 26));
    digit.setDegitSize(2);
    EXPECT_EQ(digit.size(), QSize(76, 29));
    digit.setDegitSize(3);
    EXPECT_EQ(digit.size(), QSize(44, 15));
    digit.setDegitSize(9);
    EXPECT_EQ(digit.size(), QSize(52, 20));
    EXPECT_EQ(digit.surface().size(), QSize(52, 20));
}

TEST_F(QDegitTest, SettersMarkTheirKeyAsChanged) {
    QObject::connect(&digit, &Q_Degit::PropertyChanged, &digit,
                     [this](const QString& key) { changes << key; });
    // The setters are called in the order of kPersistedKeys, because the two lists are compared
    // element by element. Keta 4 and DegitSize 0 are the values already held, so a setter has to
    // report even when nothing changes.
    digit.setBaseForeColor(1);
    digit.setDegitForeColor(2);
    digit.setFillZero(1);
    digit.setZeroMode(1);
    digit.setShift(1);
    digit.setKeta(4);
    digit.setDegitSize(0);
    digit.setDegitStyle(1);
    digit.setValue(5);
    digit.setUserSet(false);
    digit.setBackColor(3);
    QStringList expected;
    for (const char* key : Q_Degit::kPersistedKeys)
        expected << QString::fromLatin1(key);
    EXPECT_EQ(changes, expected);
}

TEST_F(QDegitTest, AccessibleNameIsTheLitText) {
    struct Case {
        QVariant value;
        qint16 zeroMode;
        const char* name;
    };
    // Mode 0 leaves a zero blank and mode 1 shows it. Mode 2 turns -1 into "0", and mode 3 does
    // the same for an empty string.
    for (const Case& c : {Case{0, 0, ""}, Case{0, 1, "0"}, Case{-1, 0, "-1"}, Case{-1, 2, "0"},
                          Case{345, 0, "345"}, Case{QStringLiteral(" "), 0, ""}, Case{QString(), 3, "0"}}) {
        // The mode has to come first, since it is applied when the value is set.
        digit.setZeroMode(c.zeroMode);
        digit.setValue(c.value);
        EXPECT_EQ(digit.accessibleName(), QString::fromUtf8(c.name)) << c.value.toString().toStdString();
    }
}

TEST_F(QDegitTest, OptionSettersLeaveTheDisplayUntilTheValueIsSetAgain) {
    digit.setValue(7);
    const QImage before = grabbed();
    digit.setShift(1);
    digit.setFillZero(3);
    digit.setZeroMode(1);
    EXPECT_EQ(grabbed(), before);
    EXPECT_EQ(digit.accessibleName(), "7");
    // Setting the same value again is enough to apply the waiting options: 7 is filled to three
    // figures and moved one position to the left, which just fits into four.
    digit.setValue(7);
    EXPECT_EQ(digit.accessibleName(), "007");
    EXPECT_NE(grabbed(), before);
}

// The options are set so that they would disturb a plain "88" in two positions. The lamp test must
// light both positions regardless and leave the options as they were, while Value keeps the text
// "88".
TEST_F(QDegitTest, LampTestLightsEverySegmentAndRestoresTheOptions) {
    digit.setKeta(2);
    digit.setZeroMode(2);
    digit.setShift(1);
    digit.setFillZero(2);
    digit.ResetDegit(true);
    EXPECT_EQ(digit.Value(), QVariant(QStringLiteral("88")));
    EXPECT_EQ(digit.accessibleName(), "88");
    EXPECT_EQ(digit.ZeroMode(), 2);
    EXPECT_EQ(digit.Shift(), 1);
    EXPECT_EQ(digit.FillZero(), 2);
    const QImage image = grabbed();
    // The lit "8"s cover the unlit ones exactly: no unlit segment, no mixed pixel.
    for (int position = 0; position < 2; ++position) {
        EXPECT_GT(count(image, kLit, position), 20) << position;
        EXPECT_EQ(count(image, kBase, position), 0) << position;
        // Lit and back colour together must fill all 260 pixels of the position, which rules out
        // blended edges.
        EXPECT_EQ(count(image, kLit, position) + count(image, kBack, position), 13 * 20) << position;
    }
}

TEST_F(QDegitTest, ResetToBlankShowsOnlyUnlitFigures) {
    digit.setValue(1234);
    // Blanking stores an empty string as the value, not a zero, and the unlit figures stay
    // visible.
    digit.ResetDegit(false);
    EXPECT_EQ(digit.Value(), QVariant(QString()));
    EXPECT_EQ(digit.accessibleName(), "");
    const QImage image = grabbed();
    for (int position = 0; position < 4; ++position) {
        EXPECT_EQ(count(image, kLit, position), 0) << position;
        EXPECT_GT(count(image, kBase, position), 20) << position;
        EXPECT_EQ(count(image, kBase, position) + count(image, kBack, position), 13 * 20) << position;
    }
}

// Each lit figure lights a part of the unlit "8" of its position, pixel for pixel, in one colour.
TEST_F(QDegitTest, LitFiguresLieOnTheUnlitEight) {
    for (const int style : {0, 1, 2}) {
        digit.setDegitStyle(static_cast<qint16>(style));
        digit.ResetDegit(false);
        // Taken anew for each style, as the unlit figure has to come from the same face as the lit
        // ones compared with it.
        const QImage blank = grabbed();
        for (int figure = 0; figure <= 9; ++figure) {
            // Without mode 1 the figure 0 would stay blank and light no pixel.
            digit.setZeroMode(1);
            digit.setValue(figure);
            const QImage lit = grabbed();
            int litPixels = 0;
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 52; ++x) {
                    const QRgb p = lit.pixel(x, y);
                    if (p == colorFromBgr(kLit).rgb()) {
                        ++litPixels;
                        // A single figure stands in the last of the four positions, which begins
                        // at x = 3 * 13 = 39.
                        EXPECT_GE(x, 39) << "style " << style << " figure " << figure;
                        EXPECT_EQ(blank.pixel(x, y), colorFromBgr(kBase).rgb())
                            << "style " << style << " figure " << figure << " at " << x << "," << y;
                    } else {
                        // A pixel that is not lit must equal the blank image, so lighting a figure
                        // may not shift or smear anything around it.
                        EXPECT_EQ(p, blank.pixel(x, y)) << "style " << style << " figure " << figure;
                    }
                }
            }
            EXPECT_GT(litPixels, 5) << "style " << style << " figure " << figure;
        }
    }
}

TEST_F(QDegitTest, FiguresStandRightAlignedInTheirPositions) {
    struct Case {
        const char* name;
        qint16 keta, fillZero, shift;
        QVariant value;
        std::array<bool, 4> lit;
    };
    // One flag for each position from the left; at Keta 2 only the first two are read. Fill 3
    // turns 5 into "005", which lights positions 1 to 3, and shift 1 moves 7 from position 3 to
    // position 2.
    const Case cases[] = {
        {"fill 3 with 5", 4, 3, 0, 5, {false, true, true, true}},
        {"shift 1 with 7", 4, 0, 1, 7, {false, false, true, false}},
        {"keta 2 with 345", 2, 0, 0, 345, {true, true, false, false}},
        {"minus 1", 4, 0, 0, -1, {false, false, true, true}},
        {"space", 4, 0, 0, QStringLiteral(" "), {false, false, false, false}},
    };
    for (const Case& c : cases) {
        Q_Degit d(nullptr, &cache);
        // Keta goes first because it limits the two options, and the value last because only then
        // are they applied.
        d.setKeta(c.keta);
        d.setFillZero(c.fillZero);
        d.setShift(c.shift);
        d.setValue(c.value);
        const QImage image = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int position = 0; position < c.keta; ++position) {
            EXPECT_EQ(count(image, kLit, position) > 0, c.lit[static_cast<std::size_t>(position)])
                << c.name << ", position " << position;
            // No case contains an 8, so each position has at least one segment left in the unlit
            // colour, whether or not a figure is lit there.
            EXPECT_GT(count(image, kBase, position), 0) << c.name << ", position " << position;
        }
    }
}

TEST_F(QDegitTest, ColoursAndSizeClassesRedraw) {
    digit.setValue(8);
    digit.setDegitForeColor(0x0000FF); // red
    digit.setBaseForeColor(0x303030);
    digit.setBackColor(0x000000);
    QImage image = grabbed();
    // The 8 stands in position 3 and hides the unlit figure there, so the unlit colour is looked
    // for in position 0.
    EXPECT_GT(count(image, 0x0000FF, 3), 0);
    EXPECT_EQ(count(image, kLit, 3), 0);
    EXPECT_GT(count(image, 0x303030, 0), 0);
    EXPECT_EQ(count(image, kBack, 0), 0);

    // Size class 3 has positions 11 pixels wide, which count() must be told. The 8 is redrawn in
    // position 3 without setting the value again.
    digit.setDegitSize(3);
    image = grabbed();
    EXPECT_EQ(image.size(), QSize(44, 15));
    EXPECT_GT(count(image, 0x0000FF, 3, 11), 0);
    EXPECT_EQ(count(image, 0x0000FF, 2, 11), 0);
}

// A digit draws when it is painted or its surface is read, not at each change: what it then holds
// must be what drawing at once would have left, also when the widget was resized in between.
TEST_F(QDegitTest, ADrawingLeftForLaterIsTheDrawingOfThatMoment) {
    DegitCache ownCache;
    Q_Degit atOnce{nullptr, &ownCache};
    Q_Degit later{nullptr, &ownCache};
    for (Q_Degit* d : {&atOnce, &later}) {
        d->setBackColor(kBack);
        d->setDegitForeColor(kLit);
        d->setValue(57);
    }
    (void)atOnce.surface(); // drawn now
    // At this point one digit has drawn its 57 and the other has not. The late drawing must still
    // match one made before the resize.
    for (Q_Degit* d : {&atOnce, &later})
        d->resize(d->width() + 20, d->height() + 4);
    EXPECT_EQ(later.surface(), atOnce.surface());
    // The last of several changes is what is drawn.
    for (Q_Degit* d : {&atOnce, &later}) {
        // One digit draws after each change, the other only once at the end, so steps that were
        // skipped may leave no trace.
        d->setValue(1);
        if (d == &atOnce)
            (void)d->surface();
        d->setDegitSize(2);
        if (d == &atOnce)
            (void)d->surface();
        d->setValue(908);
    }
    EXPECT_EQ(later.surface(), atOnce.surface());
    EXPECT_EQ(later.accessibleName(), QStringLiteral("908"));
}

TEST_F(QDegitTest, StylesDrawDifferentFaces) {
    std::vector<QImage> images;
    for (const qint16 style : {0, 1, 2}) {
        digit.setDegitStyle(style);
        digit.setValue(1230);
        images.push_back(grabbed());
    }
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[1], images[2]);
    EXPECT_NE(images[0], images[2]);
}

// Without a seven-segment face the figures still read: each lit figure stands alone in its
// position, the other positions show the face's own "8" unlit.
TEST_F(QDegitTest, MissingFaceShowsPlainFigures) {
    // An unknown family makes Qt fall back to an ordinary font, whose figures do not lie on its
    // "8". A lit position therefore must not contain the unlit colour, unlike with the
    // seven-segment faces.
    DegitCache plain({QStringLiteral("No Such Digit Face"), QStringLiteral("No Such Digit Face"),
                      QStringLiteral("No Such Digit Face")});
    Q_Degit d(nullptr, &plain);
    d.setValue(12);
    const QImage image = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const int position : {2, 3}) {
        EXPECT_GT(count(image, kLit, position), 0) << position;
        EXPECT_EQ(count(image, kBase, position), 0) << position;
    }
    for (const int position : {0, 1}) {
        EXPECT_EQ(count(image, kLit, position), 0) << position;
        EXPECT_GT(count(image, kBase, position), 0) << position;
    }
    EXPECT_EQ(d.accessibleName(), "12");
}

class QDegitDialogTest : public QDegitTest {
protected:
    QDegitDialogTest() {
        digit.setCompanion(&companion);
        digit.setKeta(4);
        digit.setZeroMode(1);
        digit.setShift(0);
        digit.setFillZero(0);
        digit.setValue(5);
        // Connected after the setup calls, so that the list holds only what the dialog itself
        // reports.
        QObject::connect(&digit, &Q_Degit::PropertyChanged, &digit,
                         [this](const QString& key) { changes << key; });
    }
    FakeCompanion companion;
};

TEST_F(QDegitDialogTest, AcceptedSettingsAreTakenAsTheyComeAndRedraw) {
    companion.dlg100Result = 1;
    // The 9 is the Shift, well above the 3 that setShift() would allow at Keta 4, which shows that
    // the dialog's values bypass the setters.
    companion.dlg100Values = std::array<qint16, 3>{3, 9, 3};
    EXPECT_EQ(digit.ShowSetDlg(), 1);
    ASSERT_EQ(companion.dlg100Calls.size(), 1u);
    const auto& call = companion.dlg100Calls[0];
    EXPECT_EQ(call.owner, &digit);
    EXPECT_EQ(call.keta, 4);
    EXPECT_EQ(call.zeroMode, 1);
    EXPECT_EQ(call.shift, 0);
    EXPECT_EQ(call.fillZero, 0);
    // No range checks, not marked as changed.
    EXPECT_EQ(digit.ZeroMode(), 3);
    EXPECT_EQ(digit.Shift(), 9);
    EXPECT_EQ(digit.FillZero(), 3);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(digit.accessibleName(), ""); // "005" shifted out of all four positions
}

TEST_F(QDegitDialogTest, CancelledDialogKeepsTheSettings) {
    companion.dlg100Result = 0;
    EXPECT_EQ(digit.ShowSetDlg(), 0);
    EXPECT_EQ(digit.ZeroMode(), 1);
    EXPECT_EQ(digit.Shift(), 0);
    EXPECT_EQ(digit.FillZero(), 0);
    EXPECT_EQ(digit.accessibleName(), "5");
}

TEST_F(QDegitDialogTest, ResultIsReturnedUnchanged) {
    // 7 is neither the accepting 1 nor the cancelling 0, so the caller must get the companion's
    // own number.
    companion.dlg100Result = 7;
    EXPECT_EQ(digit.ShowSetDlg(), 7);
}

// With no companion set, the call returns 0, the same as a cancelled dialog, and the settings
// stay.
TEST_F(QDegitTest, WithoutCompanionTheDialogCancels) {
    digit.setZeroMode(2);
    EXPECT_EQ(digit.ShowSetDlg(), 0);
    EXPECT_EQ(digit.ZeroMode(), 2);
}

TEST_F(QDegitTest, WritesEveryPersistedProperty) {
    digit.setKeta(2);
    digit.setValue(QStringLiteral("12"));
    const QVariantMap written = digit.writeProperties();
    // Equal size together with the presence of each key means that no other key is written.
    EXPECT_EQ(written.size(), static_cast<qsizetype>(Q_Degit::kPersistedKeys.size()));
    for (const char* key : Q_Degit::kPersistedKeys)
        EXPECT_TRUE(written.contains(QString::fromLatin1(key))) << key;
    EXPECT_EQ(written.value("Keta").toInt(), 2);
    EXPECT_EQ(written.value("Value"), QVariant(QStringLiteral("12")));
    EXPECT_EQ(written.value("BackColor").toUInt(), kBack);

    // Writing the restored digit again must give the same map, including a value that is text
    // rather than a number.
    Q_Degit restored(nullptr, &cache);
    restored.readProperties(written);
    EXPECT_EQ(restored.writeProperties(), written);
}

// Each key keeps the type of its member, so that what is stored reads back the same way.
TEST_F(QDegitTest, EachPersistedPropertyIsWrittenAsItsMembersType) {
    const QVariantMap written = digit.writeProperties();
    const std::array<std::pair<const char*, QMetaType>, 11> types{{
        {"BaseForeColor", QMetaType::fromType<quint32>()},
        {"DegitForeColor", QMetaType::fromType<quint32>()},
        {"FillZero", QMetaType::fromType<qint16>()},
        {"ZeroMode", QMetaType::fromType<qint16>()},
        {"Shift", QMetaType::fromType<qint16>()},
        {"Keta", QMetaType::fromType<qint16>()},
        {"DegitSize", QMetaType::fromType<qint16>()},
        {"DegitStyle", QMetaType::fromType<qint16>()},
        {"Value", QMetaType::fromType<qint16>()},
        {"UserSet", QMetaType::fromType<bool>()},
        {"BackColor", QMetaType::fromType<quint32>()},
    }};
    // QVariant can treat equal numbers of different integer types as equal, so the type is
    // compared by itself.
    for (const auto& [key, type] : types)
        EXPECT_EQ(written.value(QString::fromLatin1(key)).metaType(), type) << key;
}

TEST_F(QDegitTest, MissingKeysReadAsTheirDefaults) {
    digit.setKeta(2);
    digit.setZeroMode(3);
    digit.setValue(QStringLiteral("x"));
    digit.setUserSet(false);
    // An empty map resets each property instead of keeping the current one. The text "x" also
    // gives way to a 16-bit number, so the value's type returns to its default too.
    digit.readProperties({});
    Q_Degit fresh(nullptr, &cache);
    EXPECT_EQ(digit.writeProperties(), fresh.writeProperties());
    EXPECT_EQ(digit.Value().typeId(), QMetaType::Short);
}

TEST_F(QDegitTest, RestoringTakesValuesAsTheyAreWithoutResizingOrRedrawing) {
    digit.setValue(1234);
    // The setters would turn Keta 40 into 4 and ZeroMode 9 into 0. The 1234 has not been painted
    // yet, so restoring must also drop the drawing that is still waiting.
    digit.readProperties({{"Keta", 40}, {"ZeroMode", 9}, {"FillZero", -2}, {"BackColor", 0x00FF00u}});
    EXPECT_EQ(digit.Keta(), 40);
    EXPECT_EQ(digit.ZeroMode(), 9);
    EXPECT_EQ(digit.FillZero(), -2);
    EXPECT_EQ(digit.size(), QSize(52, 20));
    // The surface is cleared to the restored back colour and nothing is drawn on it.
    const QImage image = grabbed();
    EXPECT_EQ(count(image, 0x00FF00, 0, 52), 52 * 20);
    EXPECT_EQ(digit.accessibleName(), "");
}

TEST_F(QDegitTest, DoubleClickRaisesDblClick) {
    int clicks = 0;
    QObject::connect(&digit, &Q_Degit::DblClick, &digit, [&clicks] { ++clicks; });
    const QPointF at(5, 5);
    QMouseEvent left(QEvent::MouseButtonDblClick, at, digit.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    // sendEvent delivers before it returns, so the counter can be read at once. Only the left
    // button raises the signal.
    QApplication::sendEvent(&digit, &left);
    EXPECT_EQ(clicks, 1);
    QMouseEvent right(QEvent::MouseButtonDblClick, at, digit.mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&digit, &right);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QDegitTest, DigitsShareTheUnlitFigureOfTheirCache) {
    const QImage a = cache.unlitFigure(1, 0, true, kBase);
    const QImage b = cache.unlitFigure(1, 0, true, kBase);
    // Equal cache keys mean that both images share the same pixel data, not merely the same look.
    // Another colour must get an image of its own.
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_NE(cache.unlitFigure(1, 0, true, 0x123456).cacheKey(), a.cacheKey());
}

} // namespace
