#include "frmOption.h"

#include "ColourButton.h"
#include "DigitPage.h"
#include "FolderPage.h"
#include "OptionPageParts.h"
#include "PanelPage.h"
#include "SettingsTransfer.h"
#include "SoundPage.h"
#include "StopNamePage.h"
#include "TicketPage.h"
#include "WrappingPushButton.h"
#include "controls/BgrColor.h"
#include "windows/WidgetStyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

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
constexpr quint32 kDisabledText = 0x808080;

const QString kFace = QStringLiteral("ＭＳ Ｐゴシック");

} // namespace

frmOption::frmOption(const Clock& clock, Companion& companion, QWidget* parent)
    : QDialog(parent), choosers_(std::make_unique<OptionChoosers>(companion, *this, CustomColors)) {
    buildFrame();
    buildPages(clock);
    findNamedControls();
}

frmOption::~frmOption() = default;

// The window, the page buttons and OK. The pages come after, so that Tab goes through the page
// buttons and OK first.
void frmOption::buildFrame() {
    setWindowTitle(tr("オプション"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kDialogWidth, kDialogHeight);
    setFont(pointFont(kFace, 9));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colorFromBgr(kDialogGrey));
    colours.setColor(QPalette::Button, colorFromBgr(kDialogGrey));
    // The system's grey text, which stays legible on the grey face.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        colours.setColor(QPalette::Disabled, role, colorFromBgr(kDisabledText));
    setPalette(colours);
    setAutoFillBackground(true);

    const std::array<QString, 6> buttonCaptions{tr("運賃データと　放送用データ"),
                                                tr("パネルと整理券番号表示"),
                                                tr("デジタル部品と情報用数字"),
                                                tr("停名の設定"),
                                                tr("サウンド"),
                                                tr("　　整理券　　　プレビュー")};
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
    }
    Option1[Folders]->setChecked(true);

    Command4 = optionparts::makeButton(QStringLiteral("OK"), this);
    Command4->setGeometry(kOk.x, kOk.y, kOk.w, kOk.h);
    connect(Command4, &QPushButton::clicked, this, [this] { pressOk(); });
}

// The six pages in the order of their buttons; page 0 is in front.
void frmOption::buildPages(const Clock& clock) {
    folderPage_ = new FolderPage(tr("運賃データと放送用データ"), *choosers_, pages_);
    panelPage_ = new PanelPage(tr("パネルと整理券番号表示"), *choosers_, pages_);
    digitPage_ = new DigitPage(tr("デジタル部品と情報用数字"), *choosers_, pages_);
    stopNamePage_ = new StopNamePage(tr("停名の設定"), *choosers_, pages_);
    soundPage_ = new SoundPage(tr("サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"),
                               *choosers_, pages_);
    ticketPage_ = new TicketPage(tr("整理券プレビュー"), clock, *choosers_, pages_);
    Frame1 = {folderPage_, panelPage_, digitPage_, stopNamePage_, soundPage_, ticketPage_};
    // Stacking a page shows it, which would lay it out now, while the dialog is hidden: its layout
    // waits until the dialog is shown.
    for (QGroupBox* page : Frame1) {
        page->layout()->setEnabled(false);
        pages_->addWidget(page);
        page->layout()->setEnabled(true);
    }
    pages_->setCurrentWidget(Frame1[Folders]);
    for (std::size_t i = 0; i < Option1.size(); ++i)
        connect(Option1[i], &QPushButton::toggled, this, [this, i](bool checked) {
            if (checked)
                pages_->setCurrentWidget(Frame1[i]);
        });
}

void frmOption::setGtfsImportHandler(std::function<void()> handler) {
    folderPage_->setImportHandler(std::move(handler));
}

void frmOption::setRouteEditorHandler(std::function<void()> handler) {
    folderPage_->setEditHandler(std::move(handler));
}

void frmOption::setRouteListHandler(std::function<void()> handler) {
    folderPage_->setRouteListHandler(std::move(handler));
}

void frmOption::pressOk() {
    if (okHandler_)
        okHandler_();
    accept();
}

void frmOption::reject() {}

void frmOption::setTicketPreview(MessageBox& messages, SeirikenPicture& picture, QComboBox& companies) {
    ticketPage_->setTicketPreview(messages, picture, companies);
}

qint32 frmOption::SetPlgin(const QString& path) {
    return ticketPage_->SetPlgin(path);
}

void frmOption::fill(Record record) const {
    gatherRecord(*this, record);
}

QWidget* frmOption::control(std::string_view name) const {
    return controls_.value(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

// The controls that hold an option carry their legacy names; found once, since the pages never
// change their controls.
void frmOption::findNamedControls() {
    for (QWidget* widget : findChildren<QWidget*>())
        if (!widget->objectName().isEmpty())
            controls_.insert(widget->objectName(), widget);
}
