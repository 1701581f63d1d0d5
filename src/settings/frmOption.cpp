#include "frmOption.h"

#include "BgrColor.h"
#include "Clock.h"
#include "ColourButton.h"
#include "Companion.h"
#include "MessageBox.h"
#include "PlgInfoLines.h"
#include "QDegit.h"
#include "SeirikenPicture.h"
#include "WidgetStyle.h"
#include "WrappingPushButton.h"
#include "WrappingRadioButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <initializer_list>
#include <vector>

namespace {

struct Place {
    int x, y, w, h;
};

// The dialog's client area, the page buttons down the left edge (stacked by their height), the
// pages all at one place to their right, and OK below the pages' right end.
constexpr int kDialogWidth = 638;
constexpr int kDialogHeight = 374;
constexpr Place kPageButton{6, 6, 83, 56};
constexpr Place kPage{95, 6, 533, 333};
constexpr Place kOk{548, 343, 80, 25};

constexpr quint32 kDialogGrey = 0xC0C0C0;
constexpr quint32 kNoteYellow = 0x00FFFF;
constexpr quint32 kDisabledText = 0x808080;

constexpr int kCellCount = 70;
constexpr int kDataColumnCount = 150;
constexpr QSize kColourButtonSize{48, 20};
constexpr int kBrowseButtonWidth = 24;
constexpr int kRowHeight = 20; // text boxes, lists and "..." buttons
constexpr int kCellListWidth = 52;
constexpr int kColumnListWidth = 58;
constexpr int kSoundLabelWidth = 130;

const QString kFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString kFolderTitle = QStringLiteral("フォルダーを選択してください");
const QString kSoundTitle = QStringLiteral("サウンドの選択");
const QString kPanelTitle = QStringLiteral("パネル画像の選択");

// Designer colours of the colour buttons, 0xBBGGRR.
constexpr std::array<quint32, 3> kLabelColours{0xFFFFFF, 0xC0FFC0, 0x80C0FF};
constexpr std::array<quint32, 3> kDigitColours{0x808080, 0x969696, 0x72D2F8};
constexpr std::array<quint32, 2> kChimeiColours{0x808080, 0x00FFFF};

// The label styles: the first labels shown, one space, the last number.
const std::array<QString, 12> kLabelStyles{
    QStringLiteral("1,2,3... 70 （既定の表示）"), QStringLiteral("0,1,2... 69"),
    QStringLiteral("「なし」、1,2... 69"),        QStringLiteral("「なし」、2,3... 70"),
    QStringLiteral("「無券」、1,2... 69"),        QStringLiteral("「無券」、2,3... 70"),
    QStringLiteral("「券なし」、1,2... 69"),      QStringLiteral("「券なし」、2,3... 70"),
    QStringLiteral("「券無し」、1,2... 69"),      QStringLiteral("「券無し」、2,3... 70"),
    QStringLiteral("(無地)、1,2... 69"),          QStringLiteral("(無地)、2,3... 70")};

// A chooser filter as the companion library takes it: each text ended by NUL, one more NUL last.
QString companionFilter(std::initializer_list<QString> descriptionsAndPatterns) {
    QString filter;
    for (const QString& part : descriptionsAndPatterns)
        filter += part + QChar(u'\0');
    return filter + QChar(u'\0');
}

QString soundFilter() {
    return companionFilter({QStringLiteral("Waveサウンド(*.wav)"), QStringLiteral("*.wav"),
                            QStringLiteral("MP3サウンド(*.mp3)"), QStringLiteral("*.mp3"),
                            QStringLiteral("MIDIシーケンス(*.mid)"), QStringLiteral("*.mid")});
}

QString panelFilter() {
    return companionFilter({QStringLiteral("ビットマップ(*.bmp)"), QStringLiteral("*.bmp"),
                            QStringLiteral("GIF画像(*.gif)"), QStringLiteral("*.gif"),
                            QStringLiteral("JPEG画像(*.jpg)"), QStringLiteral("*.jpg")});
}

QLabel* makeLabel(const QString& text, QWidget* parent, bool wrap = false) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(wrap);
    return label;
}

// Enter in a text box must not press a button: none is a default button.
QPushButton* makeButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

QPushButton* browseButton(QWidget* parent) {
    QPushButton* button = makeButton(QStringLiteral("..."), parent);
    button->setFixedSize(kBrowseButtonWidth, kRowHeight);
    return button;
}

QLineEdit* textBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setFixedHeight(kRowHeight);
    return box;
}

ColourButton* colourButton(quint32 bgr, QWidget* parent) {
    auto* button = new ColourButton(bgr, parent);
    button->setAutoDefault(false);
    button->setFixedSize(kColourButtonSize);
    return button;
}

QComboBox* dropDownList(QWidget* parent, int width = 0) {
    auto* list = new QComboBox(parent);
    list->setFixedHeight(kRowHeight);
    if (width > 0)
        list->setFixedWidth(width);
    return list;
}

QGroupBox* makeFrame(const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    // Keeps its place in the layout while hidden, so nothing around it moves.
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
    return frame;
}

QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    return layout;
}

QHBoxLayout* rowLayout(int indent = 0) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(indent, 0, 0, 0);
    row->setSpacing(4);
    return row;
}

// A path box with its "..." button, in one row.
QHBoxLayout* pathRow(QLineEdit* box, QPushButton* browse) {
    QHBoxLayout* row = rowLayout();
    row->addWidget(box, 1);
    row->addWidget(browse);
    return row;
}

void exclusive(QObject* owner, std::initializer_list<QAbstractButton*> buttons) {
    auto* group = new QButtonGroup(owner);
    for (QAbstractButton* button : buttons)
        group->addButton(button);
}

// A sound row of a sub-page: caption (an option button or a label), the file and its "...".
void addSoundRow(QGridLayout* grid, int row, QWidget* caption, QLineEdit* box, QPushButton* browse) {
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(browse, row, 2);
}

QGridLayout* soundGrid(int indent) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(indent, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(0, kSoundLabelWidth - indent);
    grid->setColumnStretch(1, 1);
    return grid;
}

QColor grey() {
    return colorFromBgr(kDialogGrey);
}

} // namespace

frmOption::frmOption(const Clock& clock, Companion& companion, QWidget* parent)
    : QDialog(parent), companion_(companion) {
    buildFrame();
    buildFolderPage(Frame1[0]);
    buildPanelPage(Frame1[1]);
    buildDigitPage(Frame1[2]);
    buildStopNamePage(Frame1[3]);
    buildSoundPage(Frame1[4]);
    buildTicketPage(Frame1[5]);
    connectReactions();
    nameControls();
    load(clock);
}

// The window, the page buttons and the pages, OK. Page 0 is in front.
void frmOption::buildFrame() {
    setWindowTitle(QStringLiteral("オプション"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kDialogWidth, kDialogHeight);
    setFont(pointFont(kFace, 9));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, grey());
    colours.setColor(QPalette::Button, grey());
    // The system's grey text, which stays legible on the grey face.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        colours.setColor(QPalette::Disabled, role, colorFromBgr(kDisabledText));
    setPalette(colours);
    setAutoFillBackground(true);

    const std::array<QString, 6> buttonCaptions{QStringLiteral("運賃データと　放送用データ"),
                                                QStringLiteral("パネルと整理券番号表示"),
                                                QStringLiteral("デジタル部品と情報用数字"),
                                                QStringLiteral("停名の設定"),
                                                QStringLiteral("サウンド"),
                                                QStringLiteral("　　整理券　　　プレビュー")};
    const std::array<QString, 6> pageTitles{
        QStringLiteral("運賃データと放送用データ"),
        QStringLiteral("パネルと整理券番号表示"),
        QStringLiteral("デジタル部品と情報用数字"),
        QStringLiteral("停名の設定"),
        QStringLiteral("サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"),
        QStringLiteral("整理券プレビュー")};
    pages_ = new QStackedWidget(this);
    pages_->setGeometry(kPage.x, kPage.y, kPage.w, kPage.h);
    auto* pageButtons = new QButtonGroup(this);
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new WrappingPushButton(buttonCaptions[i], this);
        Option1[i]->setCheckable(true);
        Option1[i]->setAutoDefault(false);
        Option1[i]->setGeometry(kPageButton.x, kPageButton.y + static_cast<int>(i) * kPageButton.h,
                                kPageButton.w, kPageButton.h);
        pageButtons->addButton(Option1[i]);
        Frame1[i] = new QGroupBox(pageTitles[i], pages_);
        pages_->addWidget(Frame1[i]);
    }
    Option1[0]->setChecked(true);
    pages_->setCurrentWidget(Frame1[0]);

    Command4 = makeButton(QStringLiteral("OK"), this);
    Command4->setGeometry(kOk.x, kOk.y, kOk.w, kOk.h);
}

void frmOption::buildFolderPage(QGroupBox* page) {
    QVBoxLayout* layout = pageLayout(page);
    const std::array<QString, 2> captions{QStringLiteral("運賃データ(*.hy3)のあるフォルダー："),
                                          QStringLiteral("放送用データ(*****Tp.csv)のあるフォルダー：")};
    const std::array<QString, 2> openCaptions{QStringLiteral("上記運賃データの場所をエクスプローラで開く"),
                                              QStringLiteral("上記放送用データの場所をエクスプローラで開く")};
    for (std::size_t i = 0; i < Text2Box.size(); ++i) {
        if (i > 0)
            layout->addSpacing(14);
        Label3[i] = makeLabel(captions[i], page);
        layout->addWidget(Label3[i]);
        Text2Box[i] = textBox(page);
        Command3[i] = browseButton(page);
        layout->addLayout(pathRow(Text2Box[i], Command3[i]));
        Command10[i] = makeButton(openCaptions[i], page);
        if (i > 0) {
            layout->addWidget(Command10[i], 0, Qt::AlignLeft);
            continue;
        }
        // Real routes from a published feed: at the right end of the open button's row, so that
        // the page's own controls keep their places.
        cmdGtfsImport = makeButton(QStringLiteral("GTFS-JP から取り込む…"), page);
        QHBoxLayout* row = rowLayout();
        row->addWidget(Command10[i]);
        row->addStretch(1);
        row->addWidget(cmdGtfsImport);
        layout->addLayout(row);
    }
    layout->addStretch(1);
}

void frmOption::buildPanelPage(QGroupBox* page) {
    QVBoxLayout* layout = pageLayout(page);
    auto* halves = new QHBoxLayout;
    halves->setSpacing(8);
    layout->addLayout(halves, 1);

    // Left half: the labels' switch, and what it enables.
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    halves->addLayout(left, 10);
    Check1 = new QCheckBox(QStringLiteral("整理券番号自動表示機能を使用"), page);
    left->addWidget(Check1);
    Frame3 = new QFrame(page);
    Frame3->setEnabled(false);
    left->addWidget(Frame3);
    auto* inner = new QVBoxLayout(Frame3);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(4);
    Label15 =
        makeLabel(QStringLiteral(
                      "※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。"),
                  Frame3, true);
    inner->addWidget(Label15);
    Label4[1] = makeLabel(QStringLiteral("整理券番号のバックライトカラー(文字色)"), Frame3, true);
    inner->addWidget(Label4[1]);
    auto* colourGrid = new QGridLayout;
    colourGrid->setContentsMargins(12, 0, 0, 0);
    colourGrid->setHorizontalSpacing(4);
    colourGrid->setVerticalSpacing(3);
    const std::array<QString, 3> stateCaptions{QStringLiteral("OFF："), QStringLiteral("ON1："),
                                               QStringLiteral("ON2：")};
    for (std::size_t i = 0; i < Command5.size(); ++i) {
        Label4[i + 2] = makeLabel(stateCaptions[i], Frame3);
        Command5[i] = colourButton(kLabelColours[i], Frame3);
        const int row = static_cast<int>(i);
        colourGrid->addWidget(Label4[i + 2], row, 0, Qt::AlignRight);
        colourGrid->addWidget(Command5[i], row, 1, Qt::AlignLeft);
    }
    colourGrid->setColumnStretch(2, 1);
    inner->addLayout(colourGrid);
    inner->addSpacing(4);
    Label4[5] = makeLabel(QStringLiteral("整理券番号表示設定"), Frame3);
    inner->addWidget(Label4[5]);
    Combo2 = dropDownList(Frame3);
    inner->addWidget(Combo2);
    Check2 = new QCheckBox(QStringLiteral("数字が1桁の番号は頭に0を付け足す"), Frame3);
    inner->addWidget(Check2);
    left->addStretch(1);

    // Right half: the panel pictures.
    Frame4 = new QGroupBox(QStringLiteral("本体パネル"), page);
    halves->addWidget(Frame4, 11);
    auto* pictures = new QVBoxLayout(Frame4);
    pictures->setContentsMargins(6, 2, 6, 4);
    pictures->setSpacing(2);
    Option3[0] = new QRadioButton(QStringLiteral("内蔵しているパネルを自動で割り当てる"), Frame4);
    Option3[1] = new QRadioButton(QStringLiteral("個別に設定する"), Frame4);
    exclusive(this, {Option3[0], Option3[1]});
    Option3[0]->setChecked(true);
    pictures->addWidget(Option3[0]);
    pictures->addWidget(Option3[1]);
    Frame6[0] = buildPictureFrame(Frame4, QStringLiteral("バックライトOFF時の画像："), 7, 6, 0);
    Frame6[1] = buildPictureFrame(Frame4, QStringLiteral("ON1の画像："), 3, 2, 1);
    Frame6[2] = buildPictureFrame(Frame4, QStringLiteral("ON2の画像："), 4, 5, 2);
    for (QGroupBox* frame : Frame6)
        pictures->addWidget(frame);
    pictures->addStretch(1);

    // Below both halves: the note, drawn over its yellow strip.
    Label12 = new QLabel(page);
    Label12->setAutoFillBackground(true);
    QPalette yellow = Label12->palette();
    yellow.setColor(QPalette::Window, colorFromBgr(kNoteYellow));
    Label12->setPalette(yellow);
    auto* strip = new QVBoxLayout(Label12);
    strip->setContentsMargins(4, 2, 4, 2);
    Label5[1] = makeLabel(QStringLiteral("※ユーザーパネルには、現在の機種に対応の画像をご使用ください。"
                                         "大きいパネルの場合、はみ出た部分（右・下）が切り取られます。"
                                         "逆に小さいパネルの場合は左上から表示され、"
                                         "余白部分はグレーになりますのでご注意ください。"),
                          Label12, true);
    strip->addWidget(Label5[1]);
    layout->addWidget(Label12);
}

// One backlight state's picture: built-in or the user's file. Starts hidden and disabled, built-in
// selected.
QGroupBox* frmOption::buildPictureFrame(QWidget* parent, const QString& title, int builtIn, int user,
                                        int state) {
    QGroupBox* frame = makeFrame(title, parent);
    frame->setVisible(false);
    frame->setEnabled(false);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 0, 6, 3);
    layout->setSpacing(1);
    auto& builtInButton = Option3[static_cast<std::size_t>(builtIn)];
    auto& userButton = Option3[static_cast<std::size_t>(user)];
    builtInButton = new QRadioButton(QStringLiteral("内蔵"), frame);
    userButton = new QRadioButton(QStringLiteral("ユーザーパネル"), frame);
    exclusive(this, {builtInButton, userButton});
    builtInButton->setChecked(true);
    QHBoxLayout* choice = rowLayout();
    choice->setSpacing(12);
    choice->addWidget(builtInButton);
    choice->addWidget(userButton);
    choice->addStretch(1);
    layout->addLayout(choice);
    const auto index = static_cast<std::size_t>(state);
    txtSelectPanel[index] = textBox(frame);
    Command6[index] = browseButton(frame);
    layout->addLayout(pathRow(txtSelectPanel[index], Command6[index]));
    return frame;
}

void frmOption::buildDigitPage(QGroupBox* page) {
    QVBoxLayout* layout = pageLayout(page);

    Frame5[0] = makeFrame(
        QStringLiteral("デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"), page);
    layout->addWidget(Frame5[0]);
    auto* colours = new QGridLayout(Frame5[0]);
    colours->setContentsMargins(12, 4, 12, 6);
    colours->setHorizontalSpacing(6);
    colours->setVerticalSpacing(4);
    const std::array<QString, 3> captions{QStringLiteral("背景色："), QStringLiteral("未発光時の文字色："),
                                          QStringLiteral("発光時の文字色：")};
    for (std::size_t i = 0; i < Command8.size(); ++i) {
        Label6[i] = makeLabel(captions[i], Frame5[0]);
        Command8[i] = colourButton(kDigitColours[i], Frame5[0]);
        const int row = static_cast<int>(i);
        colours->addWidget(Label6[i], row, 0, Qt::AlignRight);
        colours->addWidget(Command8[i], row, 1, Qt::AlignLeft);
    }
    colours->setColumnMinimumWidth(2, 40);
    Label6[3] = makeLabel(QStringLiteral("プレビュー"), Frame5[0]);
    colours->addWidget(Label6[3], 0, 3, Qt::AlignLeft | Qt::AlignBottom);
    Q_Degit1 = new Q_Degit(Frame5[0]);
    Q_Degit1->setUserSet(false);
    Q_Degit1->setValue(QStringLiteral("123"));
    showPreviewColours();
    colours->addWidget(Q_Degit1, 1, 3, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    colours->setColumnStretch(4, 1);

    Frame5[1] = makeFrame(QStringLiteral("情報用数字の設定"), page);
    layout->addWidget(Frame5[1]);
    auto* info = new QVBoxLayout(Frame5[1]);
    info->setContentsMargins(8, 4, 8, 6);
    info->setSpacing(4);
    for (std::size_t i = 0; i < Combo4List.size(); ++i) {
        Combo4List[i] = dropDownList(Frame5[1], i == 4 ? kColumnListWidth : kCellListWidth);
        Combo4List[i]->setEnabled(false);
    }
    const QString cellEnd = QStringLiteral("コマ目に表示する。");
    // A check box, its list and the rest of the sentence, in one row.
    const auto cellRow = [&](std::size_t check, const QString& caption, std::size_t list) {
        Check3Box[check] = new QCheckBox(caption, Frame5[1]);
        QHBoxLayout* row = rowLayout();
        row->addWidget(Check3Box[check]);
        row->addWidget(Combo4List[list]);
        row->addWidget(makeLabel(cellEnd, Frame5[1]));
        row->addStretch(1);
        info->addLayout(row);
    };
    cellRow(0, QStringLiteral("停留所の順番（区間・個数）を、"), 0);
    Check3Box[4] = new QCheckBox(QStringLiteral("0から数える"), Frame5[1]);
    Check3Box[4]->setEnabled(false);
    QHBoxLayout* fromZero = rowLayout(20);
    fromZero->addWidget(Check3Box[4]);
    info->addLayout(fromZero);
    cellRow(1, QStringLiteral("整理券番号を、"), 1);
    cellRow(2, QStringLiteral("系統番号を、"), 2);
    Check3Box[3] = new QCheckBox(QStringLiteral("データの"), Frame5[1]);
    QHBoxLayout* column = rowLayout();
    column->addWidget(Check3Box[3]);
    column->addWidget(Combo4List[4]);
    column->addWidget(makeLabel(QStringLiteral("列目の値を、"), Frame5[1]));
    column->addWidget(Combo4List[3]);
    column->addWidget(makeLabel(cellEnd, Frame5[1]));
    column->addStretch(1);
    info->addLayout(column);

    Label7 = makeLabel(
        QStringLiteral("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。"
                       "また、これら情報用数字は運賃の表示よりも優先されます。"),
        page, true);
    layout->addWidget(Label7);
    layout->addStretch(1);
}

void frmOption::buildStopNamePage(QGroupBox* page) {
    QVBoxLayout* layout = pageLayout(page);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(12, 8, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    const std::array<QString, 2> captions{QStringLiteral("背景色："), QStringLiteral("文字色：")};
    for (std::size_t i = 0; i < Command9.size(); ++i) {
        Label8[i] = makeLabel(captions[i], page);
        Command9[i] = colourButton(kChimeiColours[i], page);
        const int row = static_cast<int>(i);
        grid->addWidget(Label8[i], row, 0, Qt::AlignRight);
        grid->addWidget(Command9[i], row, 1, Qt::AlignLeft);
    }
    Label9 = makeLabel(QStringLiteral("フォントオプション："), page);
    Combo3 = dropDownList(page, 260);
    Combo3->addItems({QStringLiteral("ゴシック体"), QStringLiteral("明朝体"),
                      QStringLiteral("漢字はゴシック、それ以外は明朝"),
                      QStringLiteral("漢字は明朝、それ以外はゴシック"),
                      QStringLiteral("英数字はゴシック、それ以外は明朝")});
    Combo3->setCurrentIndex(-1);
    grid->addWidget(Label9, 2, 0, Qt::AlignRight);
    grid->addWidget(Combo3, 2, 1, Qt::AlignLeft);
    Check4 = new QCheckBox(QStringLiteral("太字（表示の不具合はサポート対象外）"), page);
    grid->addWidget(Check4, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
}

void frmOption::buildSoundPage(QGroupBox* page) {
    for (std::size_t i = 0; i < txtSelectSoundBox.size(); ++i) {
        txtSelectSoundBox[i] = textBox(page);
        cmdSelectSound[i] = browseButton(page);
    }
    // Slot 2 is no sound row: kept, never shown, so that the array is indexed as the sounds are.
    txtSelectSoundBox[2]->hide();
    cmdSelectSound[2]->hide();
    QVBoxLayout* layout = pageLayout(page);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(3);
    const std::array<QString, 2> captions{QStringLiteral("系統設定時のサウンド："),
                                          QStringLiteral("リセット時のサウンド：")};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        Label1[i] = makeLabel(captions[i], page);
        Label1[i]->setFixedWidth(kSoundLabelWidth);
        const int row = static_cast<int>(i);
        rows->addWidget(Label1[i], row, 0);
        rows->addWidget(txtSelectSoundBox[i], row, 1);
        rows->addWidget(cmdSelectSound[i], row, 2);
    }
    layout->addLayout(rows);

    Option5[1] = makeButton(QStringLiteral("送り・戻し時のサウンド..."), page);
    Option5[0] = makeButton(QStringLiteral("放送前のサウンド..."), page);
    auto* subPageButtons = new QButtonGroup(this);
    QHBoxLayout* buttons = rowLayout();
    for (std::size_t i : {1u, 0u}) {
        Option5[i]->setCheckable(true);
        subPageButtons->addButton(Option5[i]);
        buttons->addWidget(Option5[i]);
    }
    Label1[7] = makeLabel(
        QStringLiteral("「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、"
                       "あらかじめご了承ください。"),
        page, true);
    buttons->addSpacing(4);
    buttons->addWidget(Label1[7], 1);
    layout->addLayout(buttons);

    soundPages_ = new QStackedWidget(page);
    Frame2[0] = new QGroupBox(
        QStringLiteral("放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。"),
        soundPages_);
    Frame2[1] = new QGroupBox(QStringLiteral("送り・戻し時のサウンド"), soundPages_);
    soundPages_->addWidget(Frame2[0]);
    soundPages_->addWidget(Frame2[1]);
    buildStepSoundPage(Frame2[1]);
    buildPreSoundPage(Frame2[0]);
    Option5[1]->setChecked(true);
    soundPages_->setCurrentWidget(Frame2[1]);
    layout->addWidget(soundPages_, 1);
}

void frmOption::buildStepSoundPage(QGroupBox* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(3);
    Frame8 = new QGroupBox(QStringLiteral("再生方法"), page);
    auto* method = new QVBoxLayout(Frame8);
    method->setContentsMargins(8, 0, 8, 2);
    method->setSpacing(0);
    Option6Button[0] = new WrappingRadioButton(
        QStringLiteral("同期再生(サウンドが完全に再生された後で運賃切り替え)"), Frame8);
    Option6Button[1] =
        new WrappingRadioButton(QStringLiteral("非同期再生(サウンドを再生しながら運賃切り替え)"), Frame8);
    exclusive(this, {Option6Button[0], Option6Button[1]});
    Option6Button[1]->setChecked(true);
    method->addWidget(Option6Button[0]);
    method->addWidget(Option6Button[1]);
    layout->addWidget(Frame8);

    Option2Button[0] = new QRadioButton(QStringLiteral("常に右記のサウンドを鳴らす"), page);
    Option2Button[1] = new WrappingRadioButton(
        QStringLiteral("運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす"
                       "（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"),
        page);
    exclusive(this, {Option2Button[0], Option2Button[1]});
    Option2Button[0]->setChecked(true);
    QGridLayout* always = soundGrid(0);
    addSoundRow(always, 0, Option2Button[0], txtSelectSoundBox[7], cmdSelectSound[7]);
    layout->addLayout(always);
    layout->addWidget(Option2Button[1]);

    Label1[2] = makeLabel(QStringLiteral("運賃データの"), page);
    Combo1List = dropDownList(page, kColumnListWidth);
    QHBoxLayout* column = rowLayout(20);
    column->addWidget(Label1[2]);
    column->addWidget(Combo1List);
    column->addWidget(makeLabel(QStringLiteral("列目"), page));
    column->addSpacing(8);
    column->addWidget(makeLabel(QStringLiteral("のデータが、"), page));
    column->addStretch(1);
    layout->addLayout(column);

    QGridLayout* byValue = soundGrid(20);
    for (int value = 1; value <= 3; ++value) {
        const auto label = static_cast<std::size_t>(2 + value); // Label1(3..5)
        const auto box = static_cast<std::size_t>(7 + value);   // txtSelectSound(8..10)
        Label1[label] = makeLabel(QStringLiteral("「%1」の場合").arg(value), page);
        addSoundRow(byValue, value - 1, Label1[label], txtSelectSoundBox[box], cmdSelectSound[box]);
    }
    layout->addLayout(byValue);
    layout->addStretch(1);
}

void frmOption::buildPreSoundPage(QGroupBox* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(3);
    Frame9 = new QGroupBox(QStringLiteral("再生方法"), page);
    auto* method = new QVBoxLayout(Frame9);
    method->setContentsMargins(8, 0, 8, 2);
    method->setSpacing(0);
    Option7Button[0] =
        new WrappingRadioButton(QStringLiteral("同期再生(サウンドが完全に再生された後で放送開始)"), Frame9);
    Option7Button[1] =
        new WrappingRadioButton(QStringLiteral("非同期再生(サウンドを再生しながら放送開始)"), Frame9);
    exclusive(this, {Option7Button[0], Option7Button[1]});
    Option7Button[0]->setChecked(true);
    method->addWidget(Option7Button[0]);
    method->addWidget(Option7Button[1]);
    layout->addWidget(Frame9);

    Option2Button[2] = new QRadioButton(QStringLiteral("常に右記のサウンドを鳴らす"), page);
    Option2Button[3] = new WrappingRadioButton(
        QStringLiteral("放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
                       "（フラグの内容が1～3以外の場合はサウンドは鳴りません）"),
        page);
    exclusive(this, {Option2Button[2], Option2Button[3]});
    Option2Button[2]->setChecked(true);
    QGridLayout* always = soundGrid(0);
    addSoundRow(always, 0, Option2Button[2], txtSelectSoundBox[3], cmdSelectSound[3]);
    layout->addLayout(always);
    layout->addWidget(Option2Button[3]);

    QGridLayout* byFlag = soundGrid(20);
    for (int flag = 1; flag <= 3; ++flag) {
        const auto label = static_cast<std::size_t>(8 + flag); // Label1(9..11)
        const auto box = static_cast<std::size_t>(3 + flag);   // txtSelectSound(4..6)
        Label1[label] = makeLabel(QStringLiteral("「%1」の場合").arg(flag), page);
        addSoundRow(byFlag, flag - 1, Label1[label], txtSelectSoundBox[box], cmdSelectSound[box]);
    }
    layout->addLayout(byFlag);
    layout->addStretch(1);
}

// The ticket preview's page; what its controls do belongs to the ticket preview.
void frmOption::buildTicketPage(QGroupBox* page) {
    QVBoxLayout* layout = pageLayout(page);
    chkUseSeiriPrevBox = new QCheckBox(QStringLiteral("整理券プレビュー機能を使用する"), page);
    layout->addWidget(chkUseSeiriPrevBox);

    Frame10 = makeFrame(QStringLiteral("整理券プラグイン設定"), page);
    auto* plugin = new QVBoxLayout(Frame10);
    plugin->setContentsMargins(8, 2, 8, 4);
    plugin->setSpacing(3);
    Label2 = makeLabel(
        QStringLiteral("整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）："),
        Frame10, true);
    plugin->addWidget(Label2);
    txtSeiriPlgDirBox = textBox(Frame10);
    Command1 = browseButton(Frame10);
    Command11 = makeButton(QStringLiteral("×"), Frame10);
    Command11->setFixedWidth(kBrowseButtonWidth);
    QHBoxLayout* path = pathRow(txtSeiriPlgDirBox, Command1);
    path->addWidget(Command11);
    plugin->addLayout(path);
    auto* about = new QGridLayout;
    about->setHorizontalSpacing(8);
    about->setVerticalSpacing(1);
    Label11 = makeLabel(QStringLiteral("上記プラグインのプロパティ："), Frame10);
    List1 = new QListWidget(Frame10);
    Label13 = makeLabel(QStringLiteral("上記プラグインの特記事項："), Frame10);
    txtPlginComment = new QPlainTextEdit(Frame10);
    txtPlginComment->setReadOnly(true);
    for (QWidget* box : {static_cast<QWidget*>(List1), static_cast<QWidget*>(txtPlginComment)})
        box->setFixedHeight(64);
    about->addWidget(Label11, 0, 0);
    about->addWidget(List1, 1, 0);
    about->addWidget(Label13, 0, 1);
    about->addWidget(txtPlginComment, 1, 1);
    plugin->addLayout(about);
    layout->addWidget(Frame10);

    Frame7 = makeFrame(
        QStringLiteral("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"), page);
    auto* date = new QVBoxLayout(Frame7);
    date->setContentsMargins(8, 2, 8, 4);
    date->setSpacing(2);
    Option4Button[0] = new WrappingRadioButton(
        QStringLiteral("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"), Frame7);
    Option4Button[1] = new WrappingRadioButton(
        QStringLiteral("システムの日付を使用（系統設定した時点の日付を保持）"), Frame7);
    Option4Button[2] = new QRadioButton(QStringLiteral("右記の日付に固定"), Frame7);
    exclusive(this, {Option4Button[0], Option4Button[1], Option4Button[2]});
    Option4Button[0]->setChecked(true);
    date->addWidget(Option4Button[0]);
    date->addWidget(Option4Button[1]);
    Label14 =
        makeLabel(QStringLiteral("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで"
                                 "整理券の日付変更を行いません。"),
                  Frame7, true);
    Label14->setContentsMargins(20, 0, 0, 0);
    date->addWidget(Label14);
    Label10Label = new QLabel(Frame7);
    Label10Label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label10Label->setMinimumWidth(84);
    Label10Label->setAlignment(Qt::AlignCenter);
    Command7 = makeButton(QStringLiteral("日付選択..."), Frame7);
    QHBoxLayout* fixed = rowLayout();
    fixed->addWidget(Option4Button[2]);
    fixed->addWidget(Label10Label);
    fixed->addWidget(Command7);
    fixed->addStretch(1);
    date->addLayout(fixed);
    layout->addWidget(Frame7);
    layout->addStretch(1);

    for (QGroupBox* frame : {Frame10, Frame7}) {
        frame->setVisible(false);
        frame->setEnabled(false);
    }
}

// Reactions run on programmatic changes too (toggled), as a restore of the settings relies on.
void frmOption::connectReactions() {
    connect(chkUseSeiriPrevBox, &QCheckBox::toggled, this, &frmOption::chkUseSeiriPrev_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOption::choosePlugin);
    connect(Command11, &QPushButton::clicked, this, &frmOption::clearPlugin);
    connect(Command7, &QPushButton::clicked, this, &frmOption::chooseFixedDate);
    for (std::size_t i = 0; i < Option1.size(); ++i)
        connect(Option1[i], &QPushButton::toggled, this, [this, i](bool checked) {
            if (checked)
                pages_->setCurrentWidget(Frame1[i]);
        });
    for (std::size_t i = 0; i < Option5.size(); ++i)
        connect(Option5[i], &QPushButton::toggled, this, [this, i](bool checked) {
            if (checked)
                soundPages_->setCurrentWidget(Frame2[i]);
        });
    connect(Check1, &QCheckBox::toggled, Frame3, &QWidget::setEnabled);
    // What each information check box makes usable; Check3(4) enables nothing.
    const std::array<std::vector<QWidget*>, 5> enabledBy{{
        {Combo4List[0], Check3Box[4]},
        {Combo4List[1]},
        {Combo4List[2]},
        {Combo4List[3], Combo4List[4]},
        {},
    }};
    for (std::size_t i = 0; i < Check3Box.size(); ++i)
        connect(Check3Box[i], &QCheckBox::toggled, this, [widgets = enabledBy[i]](bool checked) {
            for (QWidget* widget : widgets)
                widget->setEnabled(checked);
        });
    for (QRadioButton* option : Option3)
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                updatePictureFrames();
        });
    for (std::size_t i = 0; i < Command3.size(); ++i)
        connect(Command3[i], &QPushButton::clicked, this, [this, i] {
            const QString folder = GetPathString(QString());
            if (!folder.isEmpty())
                Text2Box[i]->setText(folder);
        });
    for (std::size_t i = 0; i < Command10.size(); ++i)
        connect(Command10[i], &QPushButton::clicked, this, [this, i] { openFolder(static_cast<int>(i)); });
    connect(cmdGtfsImport, &QPushButton::clicked, this, [this] {
        if (gtfsImportHandler_)
            gtfsImportHandler_();
    });
    for (std::size_t i = 0; i < cmdSelectSound.size(); ++i)
        connect(cmdSelectSound[i], &QPushButton::clicked, this,
                [this, i] { chooseSound(static_cast<int>(i)); });
    for (std::size_t i = 0; i < Command6.size(); ++i)
        connect(Command6[i], &QPushButton::clicked, this,
                [this, i] { choosePanelPicture(static_cast<int>(i)); });
    for (ColourButton* button : Command5)
        connect(button, &QPushButton::clicked, this, [this, button] { GetBtnColor(*button); });
    for (ColourButton* button : Command9)
        connect(button, &QPushButton::clicked, this, [this, button] { GetBtnColor(*button); });
    for (ColourButton* button : Command8)
        connect(button, &QPushButton::clicked, this, [this, button] {
            GetBtnColor(*button);
            showPreviewColours();
        });
    connect(Command4, &QPushButton::clicked, this, [this] { pressOk(); });
}

// The load reaction: the preview's size, the number lists, the label styles and today's date.
void frmOption::load(const Clock& clock) {
    Q_Degit1->setDegitSize(0);
    // The page's layout keeps the size that the size class gave.
    Q_Degit1->setFixedSize(Q_Degit1->size());
    for (int n = 1; n <= kCellCount; ++n)
        for (std::size_t i = 0; i < 4; ++i)
            Combo4List[i]->addItem(QString::number(n));
    for (std::size_t i = 0; i < 4; ++i)
        Combo4List[i]->setCurrentIndex(0);
    for (int n = 1; n <= kDataColumnCount; ++n) {
        Combo1List->addItem(QString::number(n));
        Combo4List[4]->addItem(QString::number(n));
    }
    Combo1List->setCurrentIndex(0);
    Combo4List[4]->setCurrentIndex(0);
    AddComboItem();
    Label10Label->setText(clock.now().date().toString(QStringLiteral("yyyy/MM/dd")));
}

void frmOption::AddComboItem() {
    for (const QString& style : kLabelStyles)
        Combo2->addItem(style);
    Combo2->setCurrentIndex(0);
}

// strDefPath is not used: the chooser always starts where it likes.
QString frmOption::GetPathString(const QString& /*strDefPath*/) {
    return companion_.ZlqFolderDlg(this, kFolderTitle);
}

void frmOption::GetBtnColor(ColourButton& objBtn) {
    quint32 colour = objBtn.backColour();
    if (companion_.ZlqChooseColor(this, colour, CustomColors) != 0)
        objBtn.setBackColour(colour);
}

void frmOption::updatePictureFrames() {
    const bool individual = !Option3[0]->isChecked();
    for (QGroupBox* frame : Frame6) {
        frame->setEnabled(individual);
        frame->setVisible(individual);
    }
}

void frmOption::showPreviewColours() {
    Q_Degit1->setBackColor(Command8[0]->backColour());
    Q_Degit1->setBaseForeColor(Command8[1]->backColour());
    Q_Degit1->setDegitForeColor(Command8[2]->backColour());
}

// Shows the folder in the desktop's file manager. An empty or missing folder shows nothing, and a
// failure to open is passed over.
void frmOption::openFolder(int index) {
    const QString folder = Text2Box.at(static_cast<std::size_t>(index))->text();
    if (folder.isEmpty())
        return;
    const QFileInfo info(folder);
    if (!info.exists())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void frmOption::chooseSound(int index) {
    const QString file = companion_.ZlqFileDlg(this, 0, soundFilter(), QString(), kSoundTitle);
    if (!file.isEmpty())
        txtSelectSoundBox.at(static_cast<std::size_t>(index))->setText(file);
}

void frmOption::choosePanelPicture(int index) {
    const QString file = companion_.ZlqFileDlg(this, 0, panelFilter(), QString(), kPanelTitle);
    if (!file.isEmpty())
        txtSelectPanel.at(static_cast<std::size_t>(index))->setText(file);
}

void frmOption::pressOk() {
    if (okHandler_)
        okHandler_();
    accept();
}

void frmOption::reject() {}

QString frmOption::Text2(int index) const {
    return Text2Box.at(static_cast<std::size_t>(index))->text();
}

QString frmOption::txtSelectSound(int index) const {
    return txtSelectSoundBox.at(static_cast<std::size_t>(index))->text();
}

bool frmOption::Option2(int index) const {
    return Option2Button.at(static_cast<std::size_t>(index))->isChecked();
}

bool frmOption::Option6(int index) const {
    return Option6Button.at(static_cast<std::size_t>(index))->isChecked();
}

bool frmOption::Option7(int index) const {
    return Option7Button.at(static_cast<std::size_t>(index))->isChecked();
}

int frmOption::Combo1() const {
    return Combo1List->currentIndex();
}

bool frmOption::Check3(int index) const {
    return Check3Box.at(static_cast<std::size_t>(index))->isChecked();
}

int frmOption::Combo4(int index) const {
    return Combo4List.at(static_cast<std::size_t>(index))->currentIndex();
}

bool frmOption::Option4(int index) const {
    return Option4Button.at(static_cast<std::size_t>(index))->isChecked();
}

QString frmOption::Label10() const {
    return Label10Label->text();
}

bool frmOption::chkUseSeiriPrev() const {
    return chkUseSeiriPrevBox->isChecked();
}

QString frmOption::txtSeiriPlgDir() const {
    return txtSeiriPlgDirBox->text();
}

void frmOption::setTicketPreview(MessageBox& messages, SeirikenPicture& picture, QComboBox& companies) {
    messages_ = &messages;
    seirikenPrev_ = &picture;
    companies_ = &companies;
}

void frmOption::chkUseSeiriPrev_Click() {
    const bool on = chkUseSeiriPrevBox->isChecked();
    for (QGroupBox* frame : {Frame10, Frame7}) {
        frame->setEnabled(on);
        frame->setVisible(on);
    }
}

qint32 frmOption::SetPlgin(const QString& path) {
    if (path.isEmpty())
        return 0;
    PlgInfo info;
    if (companion_.Zlk_GetPlgInfo(path, info) == 0)
        return 0;
    companion_.Zlk_SetPlgComment(path, txtPlginComment);
    List1->clear();
    List1->addItems(PlgInfoLines::lines(info));
    if (seirikenPrev_)
        seirikenPrev_->setPictureSize({info.PrevWidth, info.PrevHeight});
    if (info.CorpCount > 0 && companies_)
        companion_.Zlk_SetCorpAddList(path, companies_);
    return 2;
}

void frmOption::choosePlugin() {
    const QString path = companion_.ZlqFileDlg(this, 0,
                                               QStringLiteral("整理券プラグイン(*.4SP)") + QChar(u'\0') +
                                                   QStringLiteral("*.4SP") + QChar(u'\0') + QChar(u'\0'),
                                               QString(), QStringLiteral("プラグインの選択"));
    if (companies_)
        companies_->clear();
    if (SetPlgin(path) != 0) {
        txtSeiriPlgDirBox->setText(path);
        return;
    }
    if (messages_)
        messages_->show(QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"),
                        QStringLiteral("プラグインロードエラー"), MessageIcon::Critical);
}

void frmOption::clearPlugin() {
    txtSeiriPlgDirBox->clear();
    List1->clear();
    txtPlginComment->clear();
}

void frmOption::chooseFixedDate() {
    DateRecord date;
    if (companion_.Call_dlg111(this, date) == 0)
        return;
    Label10Label->setText(QStringLiteral("%1/%2/%3")
                              .arg(date.year)
                              .arg(date.month, 2, 10, QLatin1Char('0'))
                              .arg(date.day, 2, 10, QLatin1Char('0')));
}

// Names for assistive technology where a caption is missing ("...", a colour, a list) or shared by
// controls of several groups.
void frmOption::nameControls() {
    const std::array<QString, 2> folders{QStringLiteral("運賃データ(*.hy3)のあるフォルダー"),
                                         QStringLiteral("放送用データ(*****Tp.csv)のあるフォルダー")};
    for (std::size_t i = 0; i < folders.size(); ++i) {
        Text2Box[i]->setAccessibleName(folders[i]);
        Command3[i]->setAccessibleName(folders[i] + QStringLiteral("を選択"));
    }
    const std::array<QString, 3> states{QStringLiteral("OFF"), QStringLiteral("ON1"), QStringLiteral("ON2")};
    for (std::size_t i = 0; i < states.size(); ++i)
        Command5[i]->setAccessibleName(QStringLiteral("整理券番号の文字色 ") + states[i]);
    Combo2->setAccessibleName(QStringLiteral("整理券番号表示設定"));
    // The built-in and user buttons of each picture frame: OFF, ON1, ON2.
    constexpr std::array<std::pair<std::size_t, std::size_t>, 3> pictureButtons{{{7, 6}, {3, 2}, {4, 5}}};
    for (std::size_t i = 0; i < states.size(); ++i) {
        const QString picture = QStringLiteral("%1の画像").arg(states[i]);
        Option3[pictureButtons[i].first]->setAccessibleName(picture + QStringLiteral("：内蔵"));
        Option3[pictureButtons[i].second]->setAccessibleName(picture + QStringLiteral("：ユーザーパネル"));
        txtSelectPanel[i]->setAccessibleName(picture + QStringLiteral("のファイル"));
        Command6[i]->setAccessibleName(picture + QStringLiteral("を選択"));
    }
    const std::array<QString, 3> digitColours{QStringLiteral("デジタル部品の背景色"),
                                              QStringLiteral("デジタル部品の未発光時の文字色"),
                                              QStringLiteral("デジタル部品の発光時の文字色")};
    for (std::size_t i = 0; i < digitColours.size(); ++i)
        Command8[i]->setAccessibleName(digitColours[i]);
    const std::array<QString, 5> infoLists{
        QStringLiteral("停留所の順番を表示するコマ"), QStringLiteral("整理券番号を表示するコマ"),
        QStringLiteral("系統番号を表示するコマ"), QStringLiteral("データの値を表示するコマ"),
        QStringLiteral("表示するデータの列")};
    for (std::size_t i = 0; i < infoLists.size(); ++i)
        Combo4List[i]->setAccessibleName(infoLists[i]);
    Command9[0]->setAccessibleName(QStringLiteral("停名の背景色"));
    Command9[1]->setAccessibleName(QStringLiteral("停名の文字色"));
    Combo3->setAccessibleName(QStringLiteral("フォントオプション"));

    const QString step = QStringLiteral("送り・戻し時のサウンド");
    const QString pre = QStringLiteral("放送前のサウンド");
    const std::array<QString, 11> sounds{QStringLiteral("系統設定時のサウンド"),
                                         QStringLiteral("リセット時のサウンド"),
                                         {},
                                         pre + QStringLiteral("（常に）"),
                                         pre + QStringLiteral("「1」の場合"),
                                         pre + QStringLiteral("「2」の場合"),
                                         pre + QStringLiteral("「3」の場合"),
                                         step + QStringLiteral("（常に）"),
                                         step + QStringLiteral("「1」の場合"),
                                         step + QStringLiteral("「2」の場合"),
                                         step + QStringLiteral("「3」の場合")};
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (sounds[i].isEmpty())
            continue; // slot 2 is never shown
        txtSelectSoundBox[i]->setAccessibleName(sounds[i]);
        cmdSelectSound[i]->setAccessibleName(sounds[i] + QStringLiteral("を選択"));
    }
    Option2Button[0]->setAccessibleName(step + QStringLiteral("：常に右記のサウンドを鳴らす"));
    Option2Button[2]->setAccessibleName(pre + QStringLiteral("：常に右記のサウンドを鳴らす"));
    Combo1List->setAccessibleName(QStringLiteral("サウンドを決める運賃データの列"));

    txtSeiriPlgDirBox->setAccessibleName(QStringLiteral("整理券プラグイン"));
    Command1->setAccessibleName(QStringLiteral("整理券プラグインを選択"));
    Command11->setAccessibleName(QStringLiteral("整理券プラグインを外す"));
    List1->setAccessibleName(QStringLiteral("上記プラグインのプロパティ"));
    txtPlginComment->setAccessibleName(QStringLiteral("上記プラグインの特記事項"));
}
