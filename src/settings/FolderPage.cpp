/*
 * Builds the options page with the two data folders, the serving of the display and the language.
 * The constructor makes the controls folder by folder and then connects them. The folder paths
 * stay in Text2 and are not stored here, while the serving and language choices go to QSettings as
 * the user changes them. A change to any serving control ends in keepServeChoice, which writes the
 * four values together. Folders are picked through choosers_, and the import, editor and list
 * buttons call handlers set from outside.
 */
#include "FolderPage.h"

#include "OptionPageParts.h"
#include "platform/ServePreferences.h"
#include "platform/SettingsWriter.h"
#include "platform/UiLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

using namespace optionparts;

FolderPage::FolderPage(const QString& title, OptionChoosers& choosers, QWidget* parent)
    : QGroupBox(title, parent), choosers_(choosers) {
    QVBoxLayout* layout = pageLayout(this);
    const std::array<QString, 2> captions{tr("運賃データ(*.hy3)のあるフォルダー："),
                                          tr("放送用データ(*****Tp.csv)のあるフォルダー：")};
    const std::array<QString, 2> openCaptions{tr("上記運賃データの場所をエクスプローラで開く"),
                                              tr("上記放送用データの場所をエクスプローラで開く")};
    // Pass 0 makes the fare row with the editor and import buttons, pass 1 the broadcast row with
    // the route list. The connections further down need both passes, since each one makes only
    // some of the buttons.
    for (std::size_t i = 0; i < Text2.size(); ++i) {
        if (i > 0)
            layout->addSpacing(14);
        Label3[i] = makeLabel(captions[i], this);
        layout->addWidget(Label3[i]);
        Text2[i] = textBox(this);
        Command3[i] = browseButton(this);
        layout->addLayout(pathRow(Text2[i], Command3[i]));
        Command10[i] = makeButton(openCaptions[i], this);
        if (i != FolderPage::FareFolder) {
            // The routes of both folders, at the right end of the last row.
            cmdRouteList = makeButton(QCoreApplication::translate("FolderPage", "路線一覧…"), this);
            cmdRouteList->setAccessibleName(QCoreApplication::translate("FolderPage", "路線一覧"));
            QHBoxLayout* row = rowLayout();
            row->addWidget(Command10[i]);
            row->addStretch(1);
            row->addWidget(cmdRouteList);
            layout->addLayout(row);
            continue;
        }
        // Real routes from a published feed: at the right end of the open button's row, so that
        // the page's own controls keep their places.
        cmdGtfsImport = makeButton(tr("GTFS-JP から取り込む…"), this);
        cmdRouteEditor = makeButton(QCoreApplication::translate("FolderPage", "路線データの編集…"), this);
        cmdRouteEditor->setAccessibleName(QCoreApplication::translate("FolderPage", "路線データの編集"));
        QHBoxLayout* row = rowLayout();
        row->addWidget(Command10[i]);
        row->addStretch(1);
        row->addWidget(cmdRouteEditor);
        row->addWidget(cmdGtfsImport);
        layout->addLayout(row);
    }
    // The stretch takes the spare height, so the serving and language choices sit at the foot of
    // the page.
    layout->addStretch(1);
    addServeChoice(layout);
    addLanguageChoice(layout);

    for (std::size_t i = 0; i < Command3.size(); ++i)
        connect(Command3[i], &QPushButton::clicked, this, [this, i] {
            const QString folder = choosers_.chooseFolder();
            if (!folder.isEmpty())
                Text2[i]->setText(folder);
        });
    for (std::size_t i = 0; i < Command10.size(); ++i)
        connect(Command10[i], &QPushButton::clicked, this, [this, i] { openFolder(i); });
    // The handler is looked up at the click, so it can be set after the page is made; until then
    // the button does nothing. The two below work the same way.
    connect(cmdGtfsImport, &QPushButton::clicked, this, [this] {
        if (importHandler_)
            importHandler_();
    });
    connect(cmdRouteEditor, &QPushButton::clicked, this, [this] {
        if (editHandler_)
            editHandler_();
    });
    connect(cmdRouteList, &QPushButton::clicked, this, [this] {
        if (listHandler_)
            listHandler_();
    });

    // Names for assistive technology where the caption is "..." or shared.
    const std::array<QString, 2> folders{tr("運賃データ(*.hy3)のあるフォルダー"),
                                         tr("放送用データ(*****Tp.csv)のあるフォルダー")};
    // Each chooser is named after its folder with を選択 added, so that the two browse buttons can be
    // told apart.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        Text2[i]->setAccessibleName(folders[i]);
        Command3[i]->setAccessibleName(folders[i] + tr("を選択"));
    }
    legacyName(Text2, QStringLiteral("Text2"));
}

// The language of the program's words at the foot of the page: the system's, Japanese or English.
// The languages are named in their own words.
void FolderPage::addLanguageChoice(QVBoxLayout* layout) {
    cboLanguage = dropDownList(this);
    // The empty code stands for no language of the user's own. This first entry stays current when
    // no kept language is found below.
    cboLanguage->addItem(tr("システムに合わせる"), QString());
    cboLanguage->addItem(QStringLiteral("日本語"), uilanguage::code(UiLanguage::Japanese));
    cboLanguage->addItem(QStringLiteral("English"), uilanguage::code(UiLanguage::English));
    if (const std::optional<UiLanguage> kept = uilanguage::kept(QSettings()))
        cboLanguage->setCurrentIndex(cboLanguage->findData(uilanguage::code(*kept)));
    QLabel* caption = makeLabel(tr("表示の言語："), this);
    caption->setBuddy(cboLanguage);
    cboLanguage->setAccessibleName(tr("表示の言語"));
    QHBoxLayout* row = rowLayout();
    row->addWidget(caption);
    row->addWidget(cboLanguage);
    row->addWidget(makeLabel(tr("（次に起動したときから）"), this));
    row->addStretch(1);
    layout->addLayout(row);
    // activated comes from the user's pick and not from setCurrentIndex above, so opening the page
    // writes nothing. A pick is dropped without a message when mayWrite refuses the file.
    connect(cboLanguage, &QComboBox::activated, this, [this] {
        QSettings preferences;
        if (SettingsWriter::mayWrite(preferences.fileName()))
            uilanguage::keep(preferences, uilanguage::fromCode(cboLanguage->currentData().toString()));
    });
}

// Serving the display to browsers and a phone as the console: on or off, where, and the token.
// Another address than this computer's own lets every device of the network see the display.
void FolderPage::addServeChoice(QVBoxLayout* layout) {
    const ServePreferences kept = ServePreferences::read(QSettings());
    chkServe = new QCheckBox(tr("ブラウザーに表示を配信する"), this);
    chkServe->setChecked(kept.on);
    cboServeAddress = dropDownList(this);
    cboServeAddress->addItem(tr("このコンピューターだけ"), QStringLiteral("127.0.0.1"));
    cboServeAddress->addItem(tr("ネットワークのすべての機器"), QStringLiteral("0.0.0.0"));
    // An address that is not in the list gives -1 and leaves the first entry, this computer only,
    // so an unknown value is not shown as open to the network.
    if (const int i = cboServeAddress->findData(kept.address); i >= 0)
        cboServeAddress->setCurrentIndex(i);
    cboServeAddress->setAccessibleName(tr("配信の相手"));
    txtServePort = textBox(this);
    // The validator lets unfinished text stand while typing, such as an empty box or 0;
    // hasAcceptableInput in keepServeChoice tells these from a usable port.
    txtServePort->setValidator(new QIntValidator(1, 65535, txtServePort));
    txtServePort->setMaxLength(5);
    txtServePort->setText(QString::number(kept.port));
    txtServePort->setAccessibleName(tr("配信のポート"));
    QLabel* portCaption = makeLabel(tr("ポート："), this);
    portCaption->setBuddy(txtServePort);
    txtServeToken = textBox(this);
    txtServeToken->setText(QString::fromLatin1(kept.token));
    txtServeToken->setPlaceholderText(tr("起動ごとに新しく作る"));
    txtServeToken->setAccessibleName(tr("操作のトークン"));
    QLabel* tokenCaption = makeLabel(tr("トークン："), this);
    tokenCaption->setBuddy(txtServeToken);
    lblServeWarning =
        makeLabel(tr("同じネットワークのだれでも表示を見られます。操作にはトークンが要ります。"), this, true);
    QHBoxLayout* row = rowLayout();
    row->addWidget(chkServe);
    row->addWidget(cboServeAddress);
    row->addWidget(makeLabel(tr("（次に起動したときから）"), this));
    row->addStretch(1);
    layout->addLayout(row);
    QHBoxLayout* where = rowLayout(20);
    where->addWidget(portCaption);
    where->addWidget(txtServePort);
    where->addWidget(tokenCaption);
    where->addWidget(txtServeToken, 1);
    layout->addLayout(where);
    layout->addWidget(lblServeWarning);
    const auto showWarning = [this] {
        lblServeWarning->setVisible(cboServeAddress->currentData().toString() != QLatin1String("127.0.0.1"));
    };
    // Run once by hand, since setting the stored address above does not emit activated.
    showWarning();
    connect(chkServe, &QCheckBox::toggled, this, [this] { keepServeChoice(); });
    // showWarning is copied into the slot and captures only the page, so it can be called after
    // addServeChoice has returned.
    connect(cboServeAddress, &QComboBox::activated, this, [this, showWarning] {
        showWarning();
        keepServeChoice();
    });
    connect(txtServePort, &QLineEdit::editingFinished, this, [this] { keepServeChoice(); });
    connect(txtServeToken, &QLineEdit::editingFinished, this, [this] { keepServeChoice(); });
}

// Writes the serving choice as a whole from the controls. The tick, the address and the token can
// each bring control here while the port box is empty, where toInt would give 0; the stored port
// is written again instead, and the other changes are still kept.
void FolderPage::keepServeChoice() {
    ServePreferences choice;
    choice.on = chkServe->isChecked();
    choice.address = cboServeAddress->currentData().toString();
    // A port typed only in part keeps the one before.
    if (txtServePort->hasAcceptableInput())
        choice.port = txtServePort->text().toInt();
    else
        choice.port = ServePreferences::read(QSettings()).port;
    // Blanks around a pasted token are dropped: " ab12 " is kept as "ab12", and blanks alone
    // become the empty token, which means a new one at each start.
    choice.token = txtServeToken->text().trimmed().toLatin1();
    QSettings preferences;
    choice.write(preferences);
}

// Shows the folder in the desktop's file manager. An empty or missing folder shows nothing, and a
// failure to open is passed over.
void FolderPage::openFolder(std::size_t index) {
    const QString folder = Text2.at(index)->text();
    if (folder.isEmpty())
        return;
    const QFileInfo info(folder);
    if (!info.exists())
        return;
    // A file URL needs a full path, so a relative folder is resolved against the program's current
    // directory.
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}
