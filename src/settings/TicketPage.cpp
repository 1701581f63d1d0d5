/*
 * Builds the ticket-preview options page and handles its controls. One check box shows or hides
 * two frames, the plug-in's and the ticket date's. A chosen file goes through SetPlgin, which
 * fills the property list and the comment box and, once setTicketPreview has supplied them, sizes
 * the preview picture and fills the company list. choosePlugin writes the path box only after
 * SetPlgin has accepted the file; otherwise showRefusal looks for a reason to display. The fixed
 * date is kept as the text of Label10.
 */
#include "TicketPage.h"

#include "OptionPageParts.h"
#include "WrappingRadioButton.h"
#include "companion/Companion.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "ticket/PlgInfoLines.h"
#include "ticket/SeirikenPicture.h"
#include "ticket/SeirikenPlugin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace optionparts;

// What its controls do belongs to the ticket preview.
TicketPage::TicketPage(const QString& title, const Clock& clock, OptionChoosers& choosers, QWidget* parent)
    : QGroupBox(title, parent), choosers_(choosers) {
    QVBoxLayout* layout = pageLayout(this);
    chkUseSeiriPrev = new QCheckBox(tr("整理券プレビュー機能を使用する"), this);
    layout->addWidget(chkUseSeiriPrev);

    Frame10 = makeFrame(tr("整理券プラグイン設定"), this);
    auto* plugin = new QVBoxLayout(Frame10);
    plugin->setContentsMargins(8, 2, 8, 4);
    plugin->setSpacing(3);
    Label2 = makeLabel(tr("整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）："),
                       Frame10, true);
    plugin->addWidget(Label2);
    txtSeiriPlgDir = textBox(Frame10);
    Command1 = browseButton(Frame10);
    Command11 = makeButton(QStringLiteral("×"), Frame10);
    Command11->setFixedWidth(kBrowseButtonWidth);
    QHBoxLayout* path = pathRow(txtSeiriPlgDir, Command1);
    path->addWidget(Command11);
    plugin->addLayout(path);
    lblPluginRefusal = makeLabel(QString(), Frame10, true);
    // Hidden explicitly, so that showing Frame10 later does not bring up an empty refusal line
    // with it.
    lblPluginRefusal->hide();
    plugin->addWidget(lblPluginRefusal);
    auto* about = new QGridLayout;
    about->setHorizontalSpacing(8);
    about->setVerticalSpacing(1);
    Label11 = makeLabel(tr("上記プラグインのプロパティ："), Frame10);
    List1 = new QListWidget(Frame10);
    Label13 = makeLabel(tr("上記プラグインの特記事項："), Frame10);
    txtPlginComment = new QPlainTextEdit(Frame10);
    txtPlginComment->setReadOnly(true);
    // The casts give the braced list one element type, which the loop needs; the equal heights
    // keep the two boxes level side by side.
    for (QWidget* box : {static_cast<QWidget*>(List1), static_cast<QWidget*>(txtPlginComment)})
        box->setFixedHeight(64);
    about->addWidget(Label11, 0, 0);
    about->addWidget(List1, 1, 0);
    about->addWidget(Label13, 0, 1);
    about->addWidget(txtPlginComment, 1, 1);
    plugin->addLayout(about);
    layout->addWidget(Frame10);

    Frame7 = makeFrame(tr("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"), this);
    auto* date = new QVBoxLayout(Frame7);
    date->setContentsMargins(8, 2, 8, 4);
    date->setSpacing(2);
    Option4[TicketPage::DateAtPrint] = new WrappingRadioButton(
        tr("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"), Frame7);
    Option4[TicketPage::DateAtRouteSet] =
        new WrappingRadioButton(tr("システムの日付を使用（系統設定した時点の日付を保持）"), Frame7);
    Option4[TicketPage::DateFixed] = new QRadioButton(tr("右記の日付に固定"), Frame7);
    exclusive(this, {Option4[TicketPage::DateAtPrint], Option4[TicketPage::DateAtRouteSet],
                     Option4[TicketPage::DateFixed]});
    // One mode is chosen from the start, so the group of three is not left without a selection.
    Option4[TicketPage::DateAtPrint]->setChecked(true);
    date->addWidget(Option4[TicketPage::DateAtPrint]);
    date->addWidget(Option4[TicketPage::DateAtRouteSet]);
    Label14 = makeLabel(tr("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで"
                           "整理券の日付変更を行いません。"),
                        Frame7, true);
    Label14->setContentsMargins(20, 0, 0, 0);
    date->addWidget(Label14);
    Label10 = new QLabel(Frame7);
    Label10->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label10->setMinimumWidth(84);
    Label10->setAlignment(Qt::AlignCenter);
    Command7 = makeButton(tr("日付選択..."), Frame7);
    QHBoxLayout* fixed = rowLayout();
    fixed->addWidget(Option4[TicketPage::DateFixed]);
    fixed->addWidget(Label10);
    fixed->addWidget(Command7);
    fixed->addStretch(1);
    date->addLayout(fixed);
    layout->addWidget(Frame7);
    layout->addStretch(1);

    // The check box starts unchecked and toggled fires only on a change, so the matching state of
    // the frames has to be set here by hand.
    for (QGroupBox* frame : {Frame10, Frame7}) {
        frame->setVisible(false);
        frame->setEnabled(false);
    }

    // toggled also fires when code changes the box with setChecked, so the frames follow a value
    // set by the program as well as a click.
    connect(chkUseSeiriPrev, &QCheckBox::toggled, this, &TicketPage::chkUseSeiriPrev_Click);
    connect(Command1, &QPushButton::clicked, this, &TicketPage::choosePlugin);
    connect(Command11, &QPushButton::clicked, this, &TicketPage::clearPlugin);
    connect(Command7, &QPushButton::clicked, this, &TicketPage::chooseFixedDate);
    nameControls();
    // Today's date stands in the label until another is chosen, in the same year/month/day form
    // that chooseFixedDate writes.
    Label10->setText(clock.now().date().toString(QStringLiteral("yyyy/MM/dd")));
}

// Stores plain pointers without taking ownership, so the three objects must stay alive while the
// page can use them. Until this is called the pointers are null, and the code that uses them skips
// the picture, the company list or the message.
void TicketPage::setTicketPreview(MessageBox& messages, SeirikenPicture& picture, QComboBox& companies) {
    messages_ = &messages;
    seirikenPrev_ = &picture;
    companies_ = &companies;
}

void TicketPage::chkUseSeiriPrev_Click() {
    const bool on = chkUseSeiriPrev->isChecked();
    for (QGroupBox* frame : {Frame10, Frame7}) {
        frame->setEnabled(on);
        frame->setVisible(on);
    }
}

// Queries the plug-in first and touches the controls only after a non-zero answer, so a refused
// file leaves the previous description in place. It does not write the path box; that is left to
// the caller.
qint32 TicketPage::SetPlgin(const QString& path) {
    if (path.isEmpty())
        return 0;
    TicketPluginHost& plugins = choosers_.companion().plugins();
    PlgInfo info;
    if (plugins.Zlk_GetPlgInfo(path, info) == 0)
        return 0;
    plugins.Zlk_SetPlgComment(path, txtPlginComment);
    // addItems appends, so the lines of the previous plug-in have to go first.
    List1->clear();
    List1->addItems(PlgInfoLines::lines(info));
    if (seirikenPrev_)
        seirikenPrev_->setPictureSize({info.PrevWidth, info.PrevHeight});
    // A plug-in without companies leaves the list as it was, which is why choosePlugin empties it
    // beforehand.
    if (info.CorpCount > 0 && companies_)
        plugins.Zlk_SetCorpAddList(path, companies_);
    return 2;
}

// Runs the file chooser, then tries the path with SetPlgin. Success hides an earlier refusal and
// records the path; failure leaves the path box unchanged, so it can still name the plug-in loaded
// before.
void TicketPage::choosePlugin() {
    const QString path = choosers_.chooseFile(
        companionFilter({tr("整理券プラグイン(*.4SP)"), QStringLiteral("*.4SP")}), tr("プラグインの選択"));
    // Emptied before SetPlgin runs, since clearing afterwards would remove the companies it has
    // just added.
    if (companies_)
        companies_->clear();
    if (SetPlgin(path) != 0) {
        lblPluginRefusal->hide();
        txtSeiriPlgDir->setText(path);
        return;
    }
    // The line on the page is updated before the message box is shown, so the reason is already in
    // place at that point.
    showRefusal(path);
    if (messages_)
        messages_->show(tr("指定したファイルはプラグインでないか、内容が不正です"),
                        tr("プラグインロードエラー"), MessageIcon::Critical);
}

// The reader's line and reason beside the path, where the file says why it was refused.
void TicketPage::showRefusal(const QString& path) {
    const SeirikenPlugin::Result result = SeirikenPlugin::readWithReason(path);
    // There is a refusal to show only when the reader yields no plug-in. If the reader accepts a
    // file that SetPlgin turned down, it has no reason to offer, and an older one must not stay
    // visible.
    if (path.isEmpty() || result.plugin) {
        lblPluginRefusal->hide();
        return;
    }
    lblPluginRefusal->setText(tr("読み込めません（%1）").arg(result.refusal.text()));
    lblPluginRefusal->show();
}

// Empties what describes the plug-in on this page; the preview picture and the company list are
// not touched.
void TicketPage::clearPlugin() {
    lblPluginRefusal->hide();
    txtSeiriPlgDir->clear();
    List1->clear();
    txtPlginComment->clear();
}

void TicketPage::chooseFixedDate() {
    DateRecord date;
    // A result of 0 means no date was taken, and the label keeps its present text.
    if (choosers_.companion().dialogs().Call_dlg111(&choosers_.owner(), date) == 0)
        return;
    // Month and day are padded to two digits and the year is written as it is: 2024, 3 and 5 give
    // 2024/03/05.
    Label10->setText(QStringLiteral("%1/%2/%3")
                         .arg(date.year)
                         .arg(date.month, 2, 10, QLatin1Char('0'))
                         .arg(date.day, 2, 10, QLatin1Char('0')));
}

// Has to run during construction, after the controls exist: frmOption collects the object names
// once, straight after building its pages, and would not find a control named later.
void TicketPage::nameControls() {
    legacyName(chkUseSeiriPrev, QStringLiteral("chkUseSeiriPrev"));
    legacyName(txtSeiriPlgDir, QStringLiteral("txtSeiriPlgDir"));
    legacyName(Option4, QStringLiteral("Option4"));
    legacyName(Label10, QStringLiteral("Label10"));
    txtSeiriPlgDir->setAccessibleName(tr("整理券プラグイン"));
    Command1->setAccessibleName(tr("整理券プラグインを選択"));
    Command11->setAccessibleName(tr("整理券プラグインを外す"));
    List1->setAccessibleName(tr("上記プラグインのプロパティ"));
    txtPlginComment->setAccessibleName(tr("上記プラグインの特記事項"));
}
