/*
 * Builds the operator's panel window out of fixed-size Qt controls and turns their signals into
 * calls on two objects it is given, one for route entry and one for stepping through stops. The
 * constructor makes the controls group by group, then shapes, names and describes them and
 * connects the outgoing signals; those later passes dereference the pointers the builders have
 * stored, so they have to come after them. Code outside the class names a control by its Control
 * value, which one switch turns into the button behind it. Two entry frames share one spot and
 * take turns in front, and the digit lists of the one that starts hidden are made late. A route
 * entry is read back from the text the widgets show at the moment a reset is pressed.
 */
#include "frmCtl.h"

#include "DigitList.h"
#include "FaceButton.h"
#include "LeftHighScrollBar.h"
#include "WidgetStyle.h"
#include "core/RouteEntry.h"
#include "core/StopDisplay.h"
#include "ticket/SeirikenPicture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

constexpr int kClientWidth = 353;
constexpr int kClientHeight = 173;

// Colour numbers hold blue in the high byte and red in the low one, the reverse of the usual web
// order, and go through colorFromBgr before Qt sees them. So 0x00FFFF is full green plus full red,
// which is yellow, and 0x0080FF is an orange.
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kKeyGrey = 0xE0E0E0;
constexpr quint32 kGreen = 0x00C000;
constexpr quint32 kReadout = 0x0080FF;

// A rectangle in pixels, relative to the parent widget's top-left corner.
struct Place {
    int x, y, w, h;
};

// Keypad keys by index: digits 0..9, then 系統 and 区間.
constexpr std::array<Place, 12> kKeyPlaces{{
    {22, 121, 30, 27}, // 0
    {22, 93, 30, 26},
    {54, 93, 30, 26},
    {86, 93, 30, 26}, // 1 2 3
    {22, 65, 30, 26},
    {54, 65, 30, 26},
    {86, 65, 30, 26}, // 4 5 6
    {22, 38, 30, 26},
    {54, 38, 30, 26},
    {86, 38, 30, 26}, // 7 8 9
    {54, 121, 30, 26},
    {86, 121, 30, 26}, // 系統 区間
}};
// Counts the enumerators by the last one, so Preview has to stay at the end of Control: its value
// 27 gives 28 controls. One added after it would be left out by forwardPresses.
constexpr int kControlCount = static_cast<int>(frmCtl::Control::Preview) + 1;

// Route lists are 31 wide but stand 13 apart, so each is partly covered by what lies on top of it.
// The last spans 58 to 89; the separator at 71 and the first section list at 82 cover its right
// part, which leaves 13 pixels in view, the same as for the other four. Section lists are 15 wide
// and 16 apart, so they do not overlap.
constexpr std::array<int, 5> kRouteListX{6, 19, 32, 45, 58};
constexpr std::array<int, 3> kSectionListX{82, 98, 114};

void place(QWidget* w, const Place& p) {
    w->setGeometry(p.x, p.y, p.w, p.h);
}

// The label belongs to its parent, which deletes it; callers that need no later access just drop
// the returned pointer.
QLabel* makeLabel(QWidget* parent, const QString& text, const Place& p, quint32 colour, const QFont& font,
                  Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    place(label, p);
    label->setFont(font);
    label->setAlignment(align);
    setTextColour(label, colour);
    return label;
}

DigitList* makeDigitList(QWidget* parent, int x, int width) {
    auto* list = new DigitList(parent);
    place(list, {x, 61, width, 21});
    list->setFont(pointFont(kGothic, 12.75));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape(QFrame::Box);
    return list;
}

// With nothing chosen the result is an empty string, so entryText can join the columns without a
// test for each.
QString selectedText(const QListWidget* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// Step button captions are two lines on the panel; the accessible name keeps the caption itself.
FaceButton* makeFaceButton(QWidget* parent, const QString& caption, const Place& p, quint32 face,
                           const QString& shown = {}) {
    auto* button = new FaceButton(shown.isEmpty() ? caption : shown, parent);
    // Set, not inherited: a style sheet on a group box keeps its children at the desktop's font.
    button->setFont(parent->font());
    place(button, p);
    button->setAccessibleName(caption);
    button->setFace(face);
    return button;
}

// A plain button of the panel: its face in the keys' grey, drawn as the coloured ones are, which
// costs a fraction of the style's own button at the first picture.
FaceButton* makeButton(QWidget* parent, const QString& caption, const Place& p) {
    return makeFaceButton(parent, caption, p, kKeyGrey);
}

} // namespace

void EntryFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    // By now the signal has run the swap, which hides this frame but does not delete it, so the
    // base class can still be called on it.
    QFrame::mouseDoubleClickEvent(event);
}

frmCtl::frmCtl(RouteEntry& routeEntry, StopDisplay& stops, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      routeEntry_(routeEntry), stops_(stops) {
    setWindowTitle(QStringLiteral("集中操作盤"));
    // The closed size. The height stays as set here, while Check4_Click later replaces the fixed
    // width to uncover or hide the preview half.
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kBlack));
    palette.setColor(QPalette::WindowText, colorFromBgr(kWhite));
    setPalette(palette);
    // The panel's face for every caption that names none: one face that holds the Japanese
    // captions, where the desktop's default face would fall back to another for them.
    setFont(pointFont(kPGothic, 9));

    buildDigitListFrame();
    buildKeypadFrame();
    buildStepControls();
    buildTapeFrame();
    buildBacklightFrame();
    buildScrollFrame();
    buildButtonsAndPreview();
    shapeKeys();
    nameControls();
    // Sets whole tool tips, so it has to run before anyone appends to them with addToolTipLine.
    describeControls();
    connect(Command4, &QPushButton::clicked, this, &frmCtl::optionsRequested);
    connect(Command8, &QPushButton::clicked, this, &frmCtl::versionRequested);
    forwardPresses();

    // The keypad frame starts in front: the digit-list frame is the one sent to the back.
    Frame1_DblClick(HiddenEntryFrame_);
}

void frmCtl::buildDigitListFrame() {
    auto* frame = new EntryFrame(this);
    Frame1[0] = frame;
    // The same rectangle as the keypad frame's, so whichever is in front covers the other
    // completely. The frame starts 4 pixels above the client area: a child at y 17 appears at 13
    // in the window.
    place(frame, {2, -4, 133, 175});
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kBlack));
    frame->setPalette(palette);

    makeLabel(frame, QStringLiteral("系統設定"), {15, 17, 102, 25}, kWhite, pointFont(kPGothic, 14.25),
              Qt::AlignCenter);
    makeLabel(frame, QStringLiteral("系　統"), {16, 47, 47, 16}, kWhite, pointFont(kPGothic, 9),
              Qt::AlignCenter);
    makeLabel(frame, QStringLiteral("区間"), {95, 47, 24, 16}, kWhite, pointFont(kPGothic, 9), Qt::AlignLeft);
    Command1[0] = makeButton(frame, QStringLiteral("リセット"), {7, 97, 123, 21});
    connect(Command1[0], &QPushButton::clicked, this, [this] { onReset(0); });
    connect(frame, &EntryFrame::doubleClicked, this, [this] { Frame1_DblClick(0); });
}

void frmCtl::buildDigitLists() {
    // The first list pointer serves as the mark that all eight lists exist, here and in entryText.
    // A second call does nothing, so the early call and the one from Frame1_DblClick can come in
    // either order.
    if (List2[0])
        return;
    QWidget* frame = Frame1[0];
    for (std::size_t i = 0; i < List2.size(); ++i) {
        List2[i] = makeDigitList(frame, kRouteListX[i], 31);
        // The reaction is not told which list or digit was chosen. The digits themselves are
        // collected by entryText when the reset button is pressed.
        connect(List2[i], &DigitList::chosen, this, [this] { routeEntry_.onRouteListClick(); });
        List2[i]->setAccessibleName(tr("系統 %1桁目").arg(i + 1));
        List2[i]->setToolTip(tr("系統番号の %1 桁目を選びます").arg(i + 1));
    }
    auto* separator = new QFrame(frame);
    place(separator, {71, 55, 11, 31});
    // Filled with the frame's own colour, because it has to hide the part of the last route list
    // that lies under it.
    separator->setAutoFillBackground(true);
    separator->setPalette(frame->palette());
    for (std::size_t i = 0; i < List3.size(); ++i) {
        List3[i] = makeDigitList(frame, kSectionListX[i], 15);
        // Undoes the setting made in makeDigitList: at 15 pixels wide, a scroll bar would take the
        // room the digit needs.
        List3[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(List3[i], &DigitList::chosen, this, [this] { routeEntry_.onSectionListClick(); });
        List3[i]->setAccessibleName(tr("区間 %1桁目").arg(i + 1));
        List3[i]->setToolTip(tr("区間の %1 桁目を選びます").arg(i + 1));
    }
    // Later lists lie on the earlier ones, so the route lists show their digits side by side; the
    // separator and the section lists lie on the last route list's edge.
    for (auto* list : List2)
        list->raise();
    separator->raise();
    for (auto* list : List3)
        list->raise();
}

void frmCtl::buildKeypadFrame() {
    auto* frame = new EntryFrame(this);
    Frame1[1] = frame;
    place(frame, {2, -4, 133, 175});
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kBlack));
    frame->setPalette(palette);

    // Made before the three labels that lie over it: later children are stacked above earlier
    // ones, so this border stays behind the readout text.
    Label9 = new QLabel(frame);
    place(Label9, {17, 11, 103, 22});
    Label9->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; background: transparent; }"));
    const QFont readoutFont = pointFont(kGothic, 14.25);
    Label2[0] =
        makeLabel(frame, {}, {15, 12, 54, 21}, kReadout, readoutFont, Qt::AlignRight | Qt::AlignVCenter);
    Label2[1] = makeLabel(frame, QStringLiteral("-"), {75, 12, 10, 10}, kReadout, readoutFont,
                          Qt::AlignLeft | Qt::AlignTop);
    Label2[2] =
        makeLabel(frame, {}, {86, 12, 31, 18}, kReadout, readoutFont, Qt::AlignRight | Qt::AlignVCenter);

    // The index ties four things together: the place in kKeyPlaces, the slot in CommandButton1,
    // the number handed to RouteEntry and the offset from Control::Key0. Reordering one of them
    // means reordering the others.
    for (int i = 0; i < 12; ++i) {
        const bool digit = i <= 9;
        auto* key = makeFaceButton(
            frame, digit ? QString::number(i) : (i == 10 ? QStringLiteral("系統") : QStringLiteral("区間")),
            kKeyPlaces[static_cast<std::size_t>(i)], digit ? kKeyGrey : kYellow);
        key->setFont(digit ? pointFont(kPGothic, 15.75, true) : pointFont(kPGothic, 8.25));
        // A mouse press on a key leaves the keyboard focus where it was.
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QPushButton::clicked, this, [this, i] { onKeypadKey(i); });
        CommandButton1[static_cast<std::size_t>(i)] = key;
    }
    Command1[1] = makeButton(frame, QStringLiteral("リセット"), {22, 150, 92, 21});
    connect(Command1[1], &QPushButton::clicked, this, [this] { onReset(1); });
    connect(frame, &EntryFrame::doubleClicked, this, [this] { Frame1_DblClick(1); });
}

void frmCtl::buildStepControls() {
    Check1 = makeButton(this, QStringLiteral("表示消去"), {142, 5, 85, 25});
    Check1->setCheckable(true);
    Check1->setEnabled(false);
    Command2[0] = makeFaceButton(this, QStringLiteral("データ戻し"), {138, 33, 43, 50}, kYellow,
                                 QStringLiteral("データ\n戻し"));
    Command2[1] = makeFaceButton(this, QStringLiteral("データ送り"), {182, 33, 46, 50}, kYellow,
                                 QStringLiteral("データ\n送り"));
    // Index 0 steps back and 1 steps forward, and that index is what StopDisplay::Step receives.
    // Both buttons stay disabled until enableStepControls.
    for (std::size_t i = 0; i < Command2.size(); ++i) {
        Command2[i]->setEnabled(false);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { stops_.Step(static_cast<int>(i)); });
    }
    // Bound to the change of state and not to the click, so checking the button from code has the
    // same effect as pressing it.
    connect(Check1, &QPushButton::toggled, this, [this](bool on) { stops_.DisplayClear(on); });
}

void frmCtl::buildTapeFrame() {
    grpQ_Tape = new QGroupBox(QStringLiteral("音合使用不可"), this);
    place(grpQ_Tape, {139, 84, 86, 85});
    grpQ_Tape->setStyleSheet(
        QStringLiteral(
            "QGroupBox { background-color: %1; border: 1px solid #5a5a5a; margin-top: 6px; }"
            "QGroupBox::title { color: %2; subcontrol-origin: margin; left: 4px; padding: 0 1px; }")
            .arg(colorFromBgr(0x969696).name(), colorFromBgr(kYellow).name()));
    // None of the four tape buttons gets a reaction of its own in this class; a press on them goes
    // out through controlClicked.
    cmdTapeBack = makeFaceButton(grpQ_Tape, QStringLiteral("戻し"), {5, 15, 39, 46}, kGreen);
    cmdTapeNext = makeFaceButton(grpQ_Tape, QStringLiteral("送り"), {44, 15, 38, 46}, kGreen);
    cmdTapeStop = makeButton(grpQ_Tape, QStringLiteral("■"), {5, 62, 39, 20});
    cmdTapeSet = makeButton(grpQ_Tape, QStringLiteral("調整"), {44, 62, 38, 20});
    // Two locks apply, one on the buttons and one on the group box around them. Qt lets a child be
    // used only when it and its parents are enabled, so the buttons need both enableTapeButtons
    // and setTapeFrameEnabled(true), in either order.
    for (auto* button : {cmdTapeBack, cmdTapeNext, cmdTapeStop, cmdTapeSet})
        button->setEnabled(false);
    grpQ_Tape->setEnabled(false);
}

void frmCtl::buildBacklightFrame() {
    Frame2 = new QGroupBox(QStringLiteral("バックライト"), this);
    place(Frame2, {231, 4, 113, 48});
    Frame2->setStyleSheet(
        QStringLiteral("QGroupBox { background-color: black; border: 1px solid #606060; margin-top: 7px; }"
                       "QGroupBox::title { color: white; subcontrol-origin: margin; left: 4px; }"));
    const std::array<QString, 3> captions{QStringLiteral("OFF"), QStringLiteral("ON1"),
                                          QStringLiteral("ON2")};
    constexpr std::array<int, 3> xs{5, 41, 76};
    // Blue-high order again: ON1 is written in red and ON2 in blue.
    constexpr std::array<quint32, 3> colours{0x000000, 0x0000FF, 0xFF0000};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* button = makeFaceButton(Frame2, captions[i], {xs[i], 22, 34, 22}, kKeyGrey);
        button->setCheckable(true);
        // Exclusive among the buttons of the same parent: checking one unchecks the other, and a
        // click cannot uncheck the last one. That is why selectedBacklight can take ON2 for
        // granted once OFF and ON1 are ruled out.
        button->setAutoExclusive(true);
        button->setCaptionColour(colorFromBgr(colours[i]));
        Option4[i] = button;
    }
    // Checked before the signals are connected, so building the panel does not announce a
    // backlight choice.
    Option4[0]->setChecked(true);
    // Any change of state chooses the backlight, not only a click (the accessibility action too).
    for (std::size_t i = 0; i < Option4.size(); ++i)
        connect(Option4[i], &QPushButton::toggled, this, [this, i](bool on) {
            // A switch toggles two buttons, the old one off and the new one on; reacting to the
            // latter alone gives one signal for each change.
            if (on)
                emit backlightChosen(static_cast<int>(i));
        });
}

void frmCtl::buildScrollFrame() {
    Frame6 = new QFrame(this);
    place(Frame6, {230, 52, 115, 94});
    const QFont small = pointFont(kPGothic, 9);
    Label3[0] =
        makeLabel(Frame6, QStringLiteral("ｽｸﾛｰﾙ速度"), {4, 10, 65, 14}, kWhite, small, Qt::AlignCenter);
    Label3[1] =
        makeLabel(Frame6, QStringLiteral("ｽｸﾛｰﾙ間隔"), {4, 43, 64, 14}, kWhite, small, Qt::AlignCenter);
    constexpr std::array<Place, 2> labelPlaces{{{70, 9, 38, 16}, {70, 41, 38, 16}}};
    constexpr std::array<Place, 2> barPlaces{{{8, 27, 96, 12}, {9, 60, 94, 12}}};
    constexpr std::array<int, 2> largest{2000, 3000};
    constexpr std::array<int, 2> smallest{1, 0};
    for (std::size_t i = 0; i < 2; ++i) {
        Label1[i] = makeLabel(Frame6, QString::number(smallest[i]), labelPlaces[i], 0x80C0FF, small,
                              Qt::AlignRight | Qt::AlignVCenter);
        Label1[i]->setStyleSheet(
            QStringLiteral("QLabel { background: black; border: 1px solid #808080; color: %1; }")
                .arg(colorFromBgr(0x80C0FF).name()));
        // The larger number lies at the left end: moving right lowers the value.
        auto* bar = new LeftHighScrollBar(Frame6);
        place(bar, barPlaces[i]);
        // Range and value are set before valueChanged is connected. For the first bar the range 1
        // to 2000 already moves the value from 0 to 1, and onScrollBarChanged reads both bars, of
        // which the second does not exist yet at that point.
        bar->setRange(smallest[i], largest[i]);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(smallest[i]);
        // The arrows take the text colour, which is white in this window: dark on the bar's light
        // face, as the system's bars have them.
        QPalette arrows = bar->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
            arrows.setColor(role, colorFromBgr(0x000000));
        bar->setPalette(arrows);
        HScroll1[i] = bar;
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { onScrollBarChanged(static_cast<int>(i)); });
    }
    Check2 = new QCheckBox(QStringLiteral("深夜料金"), Frame6);
    place(Check2, {7, 75, 101, 18});
    // These come out as dark blue #000080 behind pale yellow #ffffc0.
    Check2->setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; color: %2; }")
                              .arg(colorFromBgr(0x800000).name(), colorFromBgr(0xC0FFFF).name()));
}

void frmCtl::buildButtonsAndPreview() {
    Command4 = makeButton(this, QStringLiteral("設定..."), {230, 150, 56, 20});
    Command8 = makeButton(this, QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), {286, 150, 58, 20});
    Check4 = makeButton(this, QStringLiteral(">>"), {329, 3, 22, 20});
    Check4->setCheckable(true);
    Check4->setToolTip(tr("整理券プレビューを開きます"));
    // The preview controls from here on start at x 358 or beyond, outside the closed client width
    // of 353. They need no hiding: widening the window brings them into view.
    Label4 = makeLabel(this, QStringLiteral("整理券プレビュー"), {358, 9, 90, 15}, kWhite,
                       pointFont(kPGothic, 9), Qt::AlignLeft | Qt::AlignVCenter);
    picSeirikenPrev = new SeirikenPicture(this);
    picSeirikenPrev->move(361, 26);
    picSeirikenPrev->setPictureSize({220, 93});
    Combo1 = new QComboBox(this);
    place(Combo1, {362, 144, 200, 20});
    MnuHide = new QMenu(QStringLiteral("MnuHide"), this);
    MnuHideCopy = MnuHide->addAction(tr("コピー(&C)"));
    connect(MnuHideCopy, &QAction::triggered, this, &frmCtl::MnuHideCopy_Click);
    // QMenu::popup takes a position on the screen, so the picture has to send its point in screen
    // coordinates. The call returns at once, and a choice arrives later through the action's
    // signal.
    connect(picSeirikenPrev, &SeirikenPicture::rightButtonPressed, MnuHide,
            [this](const QPoint& at) { MnuHide->popup(at); });
    connect(Check4, &QPushButton::toggled, this, &frmCtl::Check4_Click);
}

// Reads the button's state instead of taking the signal's argument, so it can also be called
// directly to fit the width again without changing the state.
void frmCtl::Check4_Click() {
    const bool open = Check4->isChecked();
    // The client width is the outer width less the frame. Until the window is on the screen its
    // frame is unknown and taken as the dialog border the layout was drawn for; the application
    // runs this again once the window is exposed.
    const bool exposed = windowHandle() && windowHandle()->isExposed();
    // Before exposure the border is taken as 359 - 353 = 6, giving client widths of 353 closed and
    // 594 open. With a real frame of 8 pixels on either side the border is 16, and the widths
    // become 343 and 584.
    const int border = exposed ? frameGeometry().width() - width() : kClosedOuterWidth - kClientWidth;
    setFixedWidth((open ? kOpenOuterWidth : kClosedOuterWidth) - border);
    Check4->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    Check4->setToolTip(open ? tr("整理券プレビューを隠します") : tr("整理券プレビューを開きます"));
}

void frmCtl::MnuHideCopy_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(picSeirikenPrev->image());
}

// Each key keeps the face inside (2, 2)-(28, 25) with 2 x 2 rounding: the raised border is trimmed
// off three sides.
void frmCtl::shapeKeys() {
    // Covers x 2 to 27 and y 2 to 24, and the loop then takes one pixel off each corner. Outside
    // the mask a key is neither drawn nor clickable; the mouse reaches the frame beneath, where a
    // double-click swaps the frames.
    QRegion face(2, 2, 26, 23);
    for (const QPoint corner : {QPoint(2, 2), QPoint(27, 2), QPoint(2, 24), QPoint(27, 24)})
        face -= QRegion(corner.x(), corner.y(), 1, 1);
    for (auto* key : CommandButton1)
        key->setMask(face);
}

// Names for the controls whose caption is missing or shared by the two entry frames.
void frmCtl::nameControls() {
    Command1[0]->setAccessibleName(tr("リセット（リスト）"));
    Command1[1]->setAccessibleName(tr("リセット（キー）"));
    // As their printed captions say, in the language of the program's words.
    HScroll1[0]->setAccessibleName(tr("ｽｸﾛｰﾙ速度"));
    HScroll1[1]->setAccessibleName(tr("ｽｸﾛｰﾙ間隔"));
    // The names the settings file's record finds them by.
    HScroll1[0]->setObjectName(QStringLiteral("HScroll1(0)"));
    HScroll1[1]->setObjectName(QStringLiteral("HScroll1(1)"));
    Check2->setObjectName(QStringLiteral("Check2"));
    Check4->setObjectName(QStringLiteral("Check4"));
    Combo1->setAccessibleName(tr("整理券の会社"));
}

// A few words on what each control does; the keyboard layer adds its keys below them.
void frmCtl::describeControls() {
    for (int d = 0; d <= 9; ++d)
        button(keypadKey(d))->setToolTip(tr("数字 %1 を入力します").arg(d));
    // QT_TR_NOOP only marks the texts for the translation tools; the translation happens at
    // tr(tip) in the loop below. Preview is absent because its tip depends on its state and is set
    // in Check4_Click.
    const std::pair<Control, const char*> tips[] = {
        {Control::KeyRoute, QT_TR_NOOP("系統番号を入力します（続けて数字）")},
        {Control::KeySection, QT_TR_NOOP("区間（始まる停留所の番号）を入力します（続けて数字）")},
        {Control::ResetLists, QT_TR_NOOP("選んだ系統と区間を設定します")},
        {Control::ResetKeys, QT_TR_NOOP("入力した系統と区間を設定します")},
        {Control::DataBack, QT_TR_NOOP("前の停留所に戻します")},
        {Control::DataNext, QT_TR_NOOP("次の停留所に進めます")},
        {Control::DisplayClear, QT_TR_NOOP("表示を消します（もう一度押すと戻ります）")},
        {Control::TapeBack, QT_TR_NOOP("前の放送を読み上げます")},
        {Control::TapeNext, QT_TR_NOOP("次の放送を読み上げます")},
        {Control::TapeStop, QT_TR_NOOP("放送を止めます")},
        {Control::TapeSet, QT_TR_NOOP("放送の速さ・高さ・音量を調整します")},
        {Control::BacklightOff, QT_TR_NOOP("バックライトを消します")},
        {Control::BacklightOn1, QT_TR_NOOP("バックライトを点けます（ON1）")},
        {Control::BacklightOn2, QT_TR_NOOP("バックライトを点けます（ON2）")},
        {Control::LateNight, QT_TR_NOOP("深夜料金（運賃 2 倍）にします")},
        {Control::Options, QT_TR_NOOP("設定を開きます（フォルダー、色、文字、音）")},
        {Control::Version, QT_TR_NOOP("型番とバージョンを表示します")},
    };
    for (const auto& [control, tip] : tips)
        button(control)->setToolTip(tr(tip));
    HScroll1[0]->setToolTip(tr("停留所名のスクロールの速さ（左ほど速い）"));
    HScroll1[1]->setToolTip(tr("スクロールを始めるまでの待ち時間（左ほど長い）"));
    Combo1->setToolTip(tr("整理券の会社を選びます"));
}

void frmCtl::setTitleMark(TitleMark mark, bool shown) {
    // The array has one slot for each TitleMark value, so a new mark needs a larger array as well
    // as a line in composeTitle.
    bool& on = titleMarks_[static_cast<std::size_t>(mark)];
    if (on == shown)
        return;
    on = shown;
    composeTitle();
}

bool frmCtl::titleMark(TitleMark mark) const {
    return titleMarks_[static_cast<std::size_t>(mark)];
}

void frmCtl::setTitleNote(const QString& note) {
    if (titleNote_ == note)
        return;
    titleNote_ = note;
    composeTitle();
}

// Starts afresh from the stored marks and note, so the order of the parts does not depend on the
// order in which they were set. With AutoRun on and the note "x" the result is "集中操作盤 - 自動運行 - x".
void frmCtl::composeTitle() {
    QString title = QStringLiteral("集中操作盤");
    if (titleMark(TitleMark::AutoRun))
        title += tr(" - 自動運行");
    // The window system draws the title in its own colour: the dot cannot be red there.
    if (titleMark(TitleMark::Recording))
        title += QStringLiteral(" \u25CF");
    if (titleMark(TitleMark::FirstRouteHint))
        title += tr(" - 系統 → 番号 → 区間 → 番号 → リセット (キー: R 1 S 1 Enter)");
    if (!titleNote_.isEmpty())
        title += QStringLiteral(" - ") + titleNote_;
    setWindowTitle(title);
}

void frmCtl::onScrollBarChanged(int index) {
    Label1[static_cast<std::size_t>(index)]->setText(
        QString::number(HScroll1[static_cast<std::size_t>(index)]->value()));
    // The speed fits a qint16 because its bar ends at 2000; a limit above 32767 would no longer
    // fit.
    emit scrollSettingsChanged(static_cast<qint16>(HScroll1[0]->value()), HScroll1[1]->value());
}

// The handler runs while the event is still open, and its answer decides: an accepted event closes
// the window, an ignored one leaves it as it was.
void frmCtl::closeEvent(QCloseEvent* event) {
    if (closeHandler_ && closeHandler_())
        event->accept();
    else
        event->ignore();
}

void frmCtl::Frame1_DblClick(int index) {
    // setHiddenEntryFrame stores a number without checking it, and passing that number here is
    // what applies it. One that names no frame leaves the layout and the stored value alone, and
    // sends no signal.
    if (index != 0 && index != 1)
        return;
    HiddenEntryFrame_ = index;
    // Sending the keypad back brings the digit lists forward. They are made before front->show(),
    // because children added to a hidden frame appear along with it, while those added to a
    // visible one would each need their own show().
    if (index == 1)
        buildDigitLists();
    // The frame behind is wholly covered: hidden too, it takes no focus from the keyboard and
    // costs nothing to lay out or draw.
    QWidget* back = Frame1[static_cast<std::size_t>(index)];
    // With two frames, 1 - index is the other one: 0 gives 1 and 1 gives 0.
    QWidget* front = Frame1[static_cast<std::size_t>(1 - index)];
    back->lower();
    back->hide();
    front->show();
    emit entryFrameChanged();
}

RouteEntryText frmCtl::entryText(int index) const {
    if (index == 1)
        return {Label2[0]->text(), Label2[2]->text()};
    RouteEntryText entry;
    if (!List2[0])
        return entry; // lists not made yet have nothing chosen
    // Digits are joined from left to right, and a column with nothing chosen adds nothing: 1, 2
    // and 3 chosen in the last three columns give "123".
    for (const auto* list : List2)
        entry.route += selectedText(list);
    for (const auto* list : List3)
        entry.section += selectedText(list);
    return entry;
}

// The readouts are refreshed after every key because entryText(1) takes the entry from these
// labels. Without the refresh, a reset would hand over the text from before the last key.
void frmCtl::onKeypadKey(int index) {
    routeEntry_.onKeypadKey(index);
    showReadouts();
}

void frmCtl::onReset(int index) {
    routeEntry_.onReset(entryText(index));
}

void frmCtl::showReadouts() {
    Label2[0]->setText(routeEntry_.keypad().routeReadout());
    Label2[2]->setText(routeEntry_.keypad().sectionReadout());
}

int frmCtl::selectedBacklight() const {
    if (Option4[0]->isChecked())
        return 0;
    return Option4[1]->isChecked() ? 1 : 2;
}

void frmCtl::enableStepControls() {
    Command2[0]->setEnabled(true);
    Command2[1]->setEnabled(true);
    Check1->setEnabled(true);
    setTitleMark(TitleMark::FirstRouteHint, false);
}

void frmCtl::lockForDisplayClear(bool locked) {
    // The casts give the braced list one common element type, without which the loop would not
    // compile. Check1 is left out on purpose of the lock: it has to stay usable, since pressing it
    // again is what ends the cleared state.
    for (QWidget* w : {static_cast<QWidget*>(Frame1[0]), static_cast<QWidget*>(Frame1[1]),
                       static_cast<QWidget*>(Command2[0]), static_cast<QWidget*>(Command2[1]),
                       static_cast<QWidget*>(Frame6)})
        w->setEnabled(!locked);
}

bool frmCtl::lateNight() const {
    return Check2->isChecked();
}

int frmCtl::ticketCompanyIndex() const {
    return Combo1->currentIndex();
}

void frmCtl::setTapeFrameEnabled(bool enabled) {
    grpQ_Tape->setEnabled(enabled);
}

void frmCtl::setTapeFrameCaption(const QString& caption) {
    grpQ_Tape->setTitle(caption);
}

void frmCtl::setTapeFrameToolTip(const QString& text) {
    grpQ_Tape->setToolTip(text);
}

void frmCtl::enableTapeButtons() {
    for (QPushButton* button : {cmdTapeNext, cmdTapeBack, cmdTapeStop, cmdTapeSet})
        button->setEnabled(true);
}

frmCtl::Control frmCtl::keypadKey(int index) {
    // Relies on the twelve key enumerators being consecutive: index 10 gives KeyRoute and 11 gives
    // KeySection. The index is not checked, so callers have to keep it within 0 to 11.
    return static_cast<Control>(static_cast<int>(Control::Key0) + index);
}

frmCtl::Control frmCtl::reset(int frame) {
    return frame == 0 ? Control::ResetLists : Control::ResetKeys;
}

frmCtl::Control frmCtl::dataStep(int index) {
    return index == 0 ? Control::DataBack : Control::DataNext;
}

frmCtl::Control frmCtl::backlight(int state) {
    // The same arithmetic for states 0 to 2: state 2 gives BacklightOn2.
    return static_cast<Control>(static_cast<int>(Control::BacklightOff) + state);
}

QAbstractButton* frmCtl::button(Control control) const {
    const auto n = static_cast<std::size_t>(control);
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new Control value missing here. Callers use the result without a null check, which makes
    // an entry for every value a requirement.
    switch (control) {
    case Control::Key0:
    case Control::Key1:
    case Control::Key2:
    case Control::Key3:
    case Control::Key4:
    case Control::Key5:
    case Control::Key6:
    case Control::Key7:
    case Control::Key8:
    case Control::Key9:
    case Control::KeyRoute:
    case Control::KeySection:
        return CommandButton1.at(n - static_cast<std::size_t>(Control::Key0));
    case Control::ResetLists:
        return Command1[0];
    case Control::ResetKeys:
        return Command1[1];
    case Control::DataBack:
        return Command2[0];
    case Control::DataNext:
        return Command2[1];
    case Control::DisplayClear:
        return Check1;
    case Control::TapeBack:
        return cmdTapeBack;
    case Control::TapeNext:
        return cmdTapeNext;
    case Control::TapeStop:
        return cmdTapeStop;
    case Control::TapeSet:
        return cmdTapeSet;
    case Control::BacklightOff:
    case Control::BacklightOn1:
    case Control::BacklightOn2:
        return Option4.at(n - static_cast<std::size_t>(Control::BacklightOff));
    case Control::LateNight:
        return Check2;
    case Control::Options:
        return Command4;
    case Control::Version:
        return Command8;
    case Control::Preview:
        return Check4;
    }
    return nullptr;
}

// Connected last, so that whoever listens hears of a press after the panel's own reaction.
void frmCtl::forwardPresses() {
    for (int n = 0; n < kControlCount; ++n) {
        const auto control = static_cast<Control>(n);
        QAbstractButton* b = button(control);
        // Qt calls receivers in the order they were connected, which is what puts the panel's own
        // reaction first. On a click of a checkable button, controlToggled goes out before
        // controlClicked; a change of state made from code sends controlToggled alone.
        connect(b, &QAbstractButton::clicked, this, [this, control] { emit controlClicked(control); });
        if (b->isCheckable())
            connect(b, &QAbstractButton::toggled, this,
                    [this, control](bool on) { emit controlToggled(control, on); });
    }
}

void frmCtl::press(Control control) {
    button(control)->click(); // does nothing while the control is disabled
}

bool frmCtl::isControlEnabled(Control control) const {
    // Takes the parents into account: a tape button counts as disabled while its group box is,
    // even after enableTapeButtons.
    return button(control)->isEnabled();
}

bool frmCtl::isControlChecked(Control control) const {
    return button(control)->isChecked();
}

void frmCtl::addToolTipLine(Control control, const QString& line) {
    QAbstractButton* b = button(control);
    const QString tip = b->toolTip();
    // Appends on every call, so adding the same line twice shows it twice. A control without a tip
    // gets the line alone, with no empty line above it.
    b->setToolTip(tip.isEmpty() ? line : tip + QLatin1Char('\n') + line);
}

bool frmCtl::tapeFrameEnabled() const {
    return grpQ_Tape->isEnabled();
}
