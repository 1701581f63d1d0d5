#include "ControlPanelControls.h"
#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "app/Application.h"
#include "app/LateServe.h"
#include "companion/DegitSettingsDialog.h"
#include "companion/TextBoxDialog.h"
#include "editor/ReadingDialog.h"
#include "editor/RouteEditorWindow.h"
#include "editor/RouteListWindow.h"
#include "gtfs/FeedMessages.h"
#include "gtfsui/GtfsImportDialog.h"
#include "platform/UiLanguage.h"
#include "settings/FolderPage.h"
#include "settings/frmOption.h"
#include "sound/NullSoundOutput.h"
#include "sound/SpeechAdjustDialog.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The device's own face, Japanese in every language: the control panel's printed captions, the
// windows' titles, the ticket-number captions the panel prints, and the languages' own names.
const QStringList kDeviceTexts{QStringLiteral("集中操作盤"),   QStringLiteral("ミモザ盤 - 型番:"),
                               QStringLiteral("系統設定"),     QStringLiteral("系　統"),
                               QStringLiteral("系統"),         QStringLiteral("区間"),
                               QStringLiteral("リセット"),     QStringLiteral("表示消去"),
                               QStringLiteral("データ\n戻し"), QStringLiteral("データ\n送り"),
                               QStringLiteral("データ戻し"),   QStringLiteral("データ送り"),
                               QStringLiteral("音合使用不可"), QStringLiteral("音合使用可"),
                               QStringLiteral("戻し"),         QStringLiteral("送り"),
                               QStringLiteral("調整"),         QStringLiteral("バックライト"),
                               QStringLiteral("ｽｸﾛｰﾙ速度"),    QStringLiteral("ｽｸﾛｰﾙ間隔"),
                               QStringLiteral("深夜料金"),     QStringLiteral("設定..."),
                               QStringLiteral("ﾊﾞｰｼﾞｮﾝ"),      QStringLiteral("整理券プレビュー"),
                               QStringLiteral("券なし"),       QStringLiteral("券無し"),
                               QStringLiteral("無券"),         QStringLiteral("なし"),
                               QStringLiteral("日本語")};

// Kana, kanji, and the full-width and Japanese punctuation forms.
const QRegularExpression
    kJapanese(QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));

// Works on its own copy, so the caller can still report the text as the widget gave it.
QString withoutDeviceTexts(QString text) {
    // Longest first, so that データ送り goes before 送り.
    QStringList texts = kDeviceTexts;
    // If 送り went first, データ送り would shrink to データ, which no other entry removes, and an allowed
    // caption would be reported. Entries of equal length may come in either order, since neither
    // can contain the other.
    std::sort(texts.begin(), texts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // Each entry is cut out wherever it occurs, not only when it is the whole text. An
    // untranslated 系統番号 therefore still leaves 番号 behind and is reported.
    for (const QString& device : texts)
        text.remove(device);
    return text;
}

// What a window is: one of the program's own, or the device, whose face stays Japanese and
// only whose explanations follow the language.
enum class Face { Program, Device };

// Picks out the properties that explain a widget rather than label it. Names must match exactly,
// so text, title and windowTitle all fall outside and may stay Japanese on the device.
bool explains(const char* property) {
    static const QStringList names{QStringLiteral("toolTip"), QStringLiteral("accessibleName"),
                                   QStringLiteral("accessibleDescription"), QStringLiteral("statusTip"),
                                   QStringLiteral("whatsThis")};
    return names.contains(QLatin1String(property));
}

// Every text a widget shows or tells assistive technology: its string properties (text, title,
// window title, tool tip, accessible name and description, placeholder), list entries, item
// views' headers and its actions. Of the device's face only the explanations.
QStringList textsOf(const QWidget& widget, Face face) {
    QStringList texts;
    const QMetaObject* meta = widget.metaObject();
    // The count includes inherited properties, so this one loop reaches what QWidget declares as
    // well as what the subclasses add. It takes in objectName and styleSheet too, as they are also
    // strings.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The type is tested first, so icons, sizes and flags are never turned into strings.
        if (property.typeId() == QMetaType::QString && property.isReadable() &&
            (face == Face::Program || explains(property.name())))
            texts << property.read(&widget).toString();
    }
    // List entries, headers and actions belong to the device's face, so for the device the walk
    // ends with the properties.
    if (face == Face::Device)
        return texts;
    // The currentText property gives just the selected entry; the loop adds the ones a user sees
    // after opening the list.
    if (const auto* list = qobject_cast<const QComboBox*>(&widget))
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    // A view has no model until one is set, hence the null test. Column headings live in the model
    // and not in a widget property, so the loop above cannot see them.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget); view && view->model())
        for (int i = 0; i < view->model()->columnCount(); ++i)
            texts << view->model()->headerData(i, Qt::Horizontal).toString()
                  << view->model()->headerData(i, Qt::Horizontal, Qt::ToolTipRole).toString();
    // A tree is an item view as well, so its headings can be gathered twice; japaneseLeftIn drops
    // the repeats.
    if (const auto* tree = qobject_cast<const QTreeWidget*>(&widget))
        for (int i = 0; i < tree->columnCount(); ++i)
            texts << tree->headerItem()->text(i);
    // Actions are not widgets, so findChildren<QWidget*> does not return them and their texts have
    // to be taken from the widget that holds them.
    for (const QAction* action : widget.actions())
        texts << action->text() << action->toolTip();
    return texts;
}

// Each text with Japanese left once the device's texts are taken out, named by its widget.
QStringList japaneseLeftIn(const QWidget& top, Face face = Face::Program) {
    // findChildren leaves out the widget it is called on, so the window goes in by hand. The
    // search is recursive and includes hidden widgets, so pages not on view are checked too.
    QList<const QWidget*> widgets{&top};
    for (const QWidget* child : top.findChildren<QWidget*>())
        widgets << child;
    // Matching uses the stripped text but the entry keeps the full one, so a failure prints what
    // the user would see. Passing three strings to a single arg() call replaces the places in one
    // pass, so a percent sign with a digit inside a widget's text is left alone.
    QStringList found;
    for (const QWidget* w : widgets)
        for (const QString& text : textsOf(*w, face))
            if (withoutDeviceTexts(text).contains(kJapanese))
                found << QStringLiteral("%1 (%2): %3")
                             .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), text);
    found.removeDuplicates();
    return found;
}

// The whole program on fakes, built after the language's translations are in.
class LanguageTest : public ::testing::Test {
protected:
    // Test mode sends Qt's standard locations to separate test folders. The switch holds for the
    // whole process, so TearDown turns it off again for tests outside this fixture.
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }

    // The derived fixtures hand these to their Application. As base class members they are built
    // before it and destroyed after it, so it never outlives what it was given.
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;
};

class EnglishTest : public LanguageTest {
protected:
    // Must stay above app: members are built in the order they are declared, and a text the
    // application's constructor looks up before the translators are in would stay in the source
    // language.
    UiTranslators english{UiLanguage::English};
    Application app{fake.platform, companion, sound, speech};
};

TEST_F(EnglishTest, NoWindowShowsJapaneseButTheDevicesOwn) {
    app.start();
    GtfsImportDialog import(fake.platform.messages, companion, QStringLiteral("fares"),
                            QStringLiteral("tapes"), [](int) {});
    // The companion's dialogs: digit settings, the version box, the voice adjustment.
    DegitSettingsDialog digit(nullptr, 3, 0, 0, 0);
    TextBoxDialog version(nullptr, QStringLiteral("MZ70"));
    SpeechAdjustDialog voice(SpeechSettings{}, QStringLiteral("Adjust"));
    for (const QWidget* dialog : std::initializer_list<const QWidget*>{&digit, &version, &voice})
        EXPECT_EQ(japaneseLeftIn(*dialog), QStringList()) << dialog->metaObject()->className();
    EXPECT_EQ(japaneseLeftIn(app.panel(), Face::Device), QStringList());
    // The route editor on a route not written yet, so that no stop names of a route are shown.
    QTemporaryDir routes;
    RouteEditorServices services;
    services.messages = &fake.messages;
    services.fareFolder = routes.path();
    services.tapeFolder = routes.path();
    services.routeNo = 99;
    const RouteEditorWindow editor(services);
    EXPECT_EQ(japaneseLeftIn(editor), QStringList());
    // The route list on a folder without routes, and the reading asked for a stop.
    RouteListServices listServices;
    listServices.fareFolder = routes.path();
    listServices.tapeFolder = routes.path();
    RouteListWindow list(listServices);
    list.settle();
    EXPECT_EQ(japaneseLeftIn(list), QStringList());
    const ReadingDialog reading(QStringLiteral("Hachiman"));
    EXPECT_EQ(japaneseLeftIn(reading), QStringList());
    for (const QWidget* window :
         std::initializer_list<const QWidget*>{&app.controlPanel(), &app.options(), &import})
        EXPECT_EQ(japaneseLeftIn(*window), QStringList()) << window->metaObject()->className();
}

TEST_F(EnglishTest, TheControlPanelKeepsItsCaptionsAndExplainsThemInEnglish) {
    app.start();
    const ControlPanelControls panel(app.controlPanel());
    EXPECT_EQ(app.controlPanel().windowTitle().left(5), QStringLiteral("集中操作盤"));
    EXPECT_EQ(panel.Command1[1]->text(), QStringLiteral("リセット"));
    EXPECT_EQ(panel.CommandButton1[10]->text(), QStringLiteral("系統"));
    EXPECT_TRUE(
        panel.CommandButton1[10]->toolTip().startsWith(QStringLiteral("Route: press, then the route number")))
        << panel.CommandButton1[10]->toolTip().toStdString();
    EXPECT_EQ(app.options().windowTitle(),
              QStringLiteral("Options")); // a window of the program, not of the device
}

TEST_F(EnglishTest, TheCloseQuestionAndTheDefaultTitleAreEnglish) {
    // The fake box takes its reply from this list, so the reply has to be there before confirmQuit
    // asks. A No must make confirmQuit return false.
    fake.messages.answers = {MessageAnswer::No};
    app.start();
    EXPECT_FALSE(app.confirmQuit());
    // back() on an empty list is undefined, so the test stops here if no box was shown. Reading
    // the last entry also keeps any message from start() out of the comparison.
    ASSERT_FALSE(fake.messages.shown.empty());
    EXPECT_EQ(fake.messages.shown.back().text, QStringLiteral("Quit Mimosa Panel?"));
    EXPECT_EQ(fake.messages.shown.back().title, QStringLiteral("Quit Mimosa Panel"));
    // Shown without a title, so the default title is filled in and must come out in English as
    // well.
    fake.platform.messages.show(QStringLiteral("x"));
    EXPECT_EQ(fake.messages.shown.back().title, QStringLiteral("Mimosa Panel Ver4"));
}

// The import's messages in English are the feed reader's own, with their place.
TEST_F(EnglishTest, TheFeedReadersMessagesAreItsOwn) {
    // The second text is what the user must see, and null means the message comes through
    // unchanged. The others show the rewording: the fare conflict gets a sentence of its own, the
    // zip message loses its bracketed detail, and an unknown problem keeps its place, trips.txt,
    // but gets a general text.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"fare_attributes.txt, fare_rules.txt: the feed has no fares: every fare is 0", nullptr},
        {u"translations.txt line 2: the reading \"えきまえ\" has white space around it: trimmed", nullptr},
        {u"stop_times.txt line 2: the trip's first stop has no time: the trip's times are not written",
         nullptr},
        {u"stops.txt: line 1: the header has no column stop_id", nullptr},
        {u"stops.txt line 4: the name \"駅\u2600\" has a character that code page 932 cannot hold (U+2600)",
         nullptr},
        {u"the zip holds \"stops.txt\" more than once: the first one is read", nullptr},
        {u"fare_rules.txt lines 3, 31: route \"R\" from stop 1 A (zone Z1) to stop 2 B (zone Z2) costs 210 "
         u"or 320: "
         u"the feed does not tell which rule belongs to this ride",
         u"fare_rules.txt lines 3, 31: route \"R\" from stop 1 \"A\" to stop 2 \"B\" has several fares (210 "
         u"or 320 "
         u"yen) and the feed does not tell which one applies"},
        {u"not a readable zip file (Not a zip archive)", u"not a readable zip file"},
        {u"trips.txt: something new went wrong", u"trips.txt: the data has a problem"},
    };
    // With the English translators in, japanese() gives English text. The null is replaced by the
    // message before fromUtf16 is called, so each case compares two real strings.
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(FeedMessages::japanese(QString::fromUtf16(message)),
                  QString::fromUtf16(shown ? shown : message));
}

class JapaneseTest : public LanguageTest {
protected:
    // Built before app for the same reason as in EnglishTest, so both fixtures differ in nothing
    // but the language.
    UiTranslators japanese{UiLanguage::Japanese};
    Application app{fake.platform, companion, sound, speech};
};

// The tool tip is compared up to its first line break, leaving the longer explanation below free
// to change. The label expected at the end has no object name, which is why its entry starts with
// a space.
TEST_F(JapaneseTest, TheTextsAreTheSourceTexts) {
    fake.messages.answers = {MessageAnswer::No};
    app.start();
    EXPECT_FALSE(app.confirmQuit());
    ASSERT_FALSE(fake.messages.shown.empty());
    EXPECT_EQ(fake.messages.shown.back().text, QStringLiteral("ミモザ盤を終了しますか？"));
    EXPECT_EQ(ControlPanelControls(app.controlPanel())
                  .CommandButton1[10]
                  ->toolTip()
                  .section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("系統番号を入力します（続けて数字）"));
    fake.platform.messages.show(QStringLiteral("x"));
    EXPECT_EQ(fake.messages.shown.back().title, QStringLiteral("ミモザ盤Ver4"));
    // The walk of the English test sees what is there to see.
    EXPECT_TRUE(japaneseLeftIn(app.options())
                    .contains(QStringLiteral(" (QLabel): 運賃データ(*.hy3)のあるフォルダー：")))
        << japaneseLeftIn(app.options()).join(QLatin1Char('\n')).toStdString();
}

// The choice on the options' first page is kept in the user's configuration for the next start.
TEST_F(JapaneseTest, TheLanguageChosenOnTheFirstPageIsKept) {
    app.start();
    QComboBox* choice = app.options().folderPage().cboLanguage;
    ASSERT_NE(choice, nullptr);
    // Looked up by the entry's data, not its caption, so the order and wording of the list may
    // change. findData gives -1 when nothing matches, which the next check catches.
    const int english = choice->findData(QStringLiteral("en"));
    ASSERT_GE(english, 0);
    choice->setCurrentIndex(english);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test
    // emits it to set off the saving.
    emit choice->activated(english);
    EXPECT_EQ(uilanguage::kept(QSettings()), UiLanguage::English);
    // The first entry stands for no choice of one's own: picking it must leave nothing kept, not a
    // third language value.
    choice->setCurrentIndex(0);
    emit choice->activated(0);
    EXPECT_EQ(uilanguage::kept(QSettings()), std::nullopt);
}

// Serving is kept the same way, and the next start serves where it says.
TEST_F(JapaneseTest, TheServingChosenOnTheFirstPageIsKept) {
    app.start();
    FolderPage& page = app.options().folderPage();
    ASSERT_NE(page.chkServe, nullptr);
    EXPECT_TRUE(page.lblServeWarning->isHidden()); // this computer only
    page.chkServe->setChecked(true);
    const int everyone = page.cboServeAddress->findData(QStringLiteral("0.0.0.0"));
    page.cboServeAddress->setCurrentIndex(everyone);
    emit page.cboServeAddress->activated(everyone);
    EXPECT_FALSE(page.lblServeWarning->isHidden());
    page.txtServePort->setText(QStringLiteral("8123"));
    emit page.txtServePort->editingFinished();
    page.txtServeToken->setText(QStringLiteral(" fixed "));
    emit page.txtServeToken->editingFinished();
    const QSettings preferences;
    const std::optional<StartOptions::Serve> serve = serveChoice(StartOptions{}, preferences);
    ASSERT_TRUE(serve.has_value());
    EXPECT_EQ(serve->address, QStringLiteral("0.0.0.0"));
    EXPECT_EQ(serve->port, 8123);
    EXPECT_EQ(fixedServeToken(preferences), "fixed");
    // The command line goes before them.
    StartOptions typed;
    typed.serve = StartOptions::Serve{QStringLiteral("127.0.0.1"), 1};
    EXPECT_EQ(serveChoice(typed, preferences)->port, 1);
    page.chkServe->setChecked(false);
    EXPECT_FALSE(serveChoice(StartOptions{}, QSettings()).has_value());
    QSettings().remove(QStringLiteral("serve"));
}

} // namespace
