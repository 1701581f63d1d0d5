/*
 * Edits one route in two tables, stops with fares and announcements, whose models share one undo
 * stack: its clean state drives the title's mark and the question before changes are dropped.
 * load() fills the models from the route's files; check() stands before saving and previewing, and
 * writeTo() marks the stack clean once the files are written. CSV imports run on a thread of their
 * own and come back through takeImport(). services_.routeNo says which route the window is on, and
 * changes when another number is saved to or a new route is begun.
 */
#include "RouteEditorWindow.h"

#include "EditedRouteFiles.h"
#include "Pronunciations.h"
#include "ReadingDialog.h"
#include "RouteListing.h"
#include "RouteStripPanel.h"
#include "StopCellDelegate.h"
#include "StopEdits.h"
#include "StopTableModel.h"
#include "TapeTableModel.h"
#include "core/Credits.h"
#include "core/RouteNumber.h"
#include "core/RouteSource.h"
#include "core/RouteSourceLines.h"
#include "gtfs/RouteFiles.h"
#include "platform/MessageBox.h"
#include "platform/SettingsWriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kGeometryKey = QStringLiteral("routeEditor/geometry");

// The box takes over label, extra and body through its layout and has no parent until the splitter
// adopts it. Only the body stretches, so added height goes to the table or list and not to the
// title.
QWidget* titled(const QString& title, QWidget* body, QWidget* extra = nullptr) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* label = new QLabel(title, box);
    label->setAccessibleName(title);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    if (extra)
        layout->addWidget(extra);
    layout->addWidget(body, 1);
    return box;
}

} // namespace

// Members are initialised in the order they are declared, and pronunciations_ reads
// services_.pronounce, so services_ has to be declared before it. In the body the order counts
// too: the models exist before buildTables() sets them on the views, and buildActions() makes the
// source label that load() fills.
RouteEditorWindow::RouteEditorWindow(RouteEditorServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)),
      pronunciations_(std::make_unique<Pronunciations>(services_.pronounce)) {
    setObjectName(QStringLiteral("RouteEditorWindow"));
    setAccessibleName(tr("路線データの編集"));
    stops_ = new StopTableModel(undo_, this);
    Pronunciations* pronunciations = pronunciations_.get();
    tape_ = new TapeTableModel(
        undo_, [pronunciations](const QString& text) { return pronunciations->kanaOf(text); }, this);
    // kanaOf() answers "…" on the first asking, so the tape model has to be told when a reading
    // has come in.
    connect(pronunciations, &Pronunciations::arrived, tape_, &TapeTableModel::readingsChanged);
    connect(&importWatcher_, &QFutureWatcherBase::finished, this, &RouteEditorWindow::takeImport);
    // An announcement naming a stop in kanji leaves its reading to the voice's guess.
    tape_->setGuessedIn([stops = stops_](const QString& text) {
        // Names are compared trimmed: a stop typed as "八幡 " still matches an announcement
        // containing 八幡. A name without kanji is passed over, since the voice has nothing to guess
        // in it.
        for (const EditorStop& stop : stops->stops())
            if (readingIsGuessed(stop.name) && !stop.name.trimmed().isEmpty() &&
                text.contains(stop.name.trimmed()))
                return true;
        return false;
    });
    // Whether a reading is guessed depends on the stops' names as well as on the announcement, so
    // a renamed, replaced or removed stop must reach the tape table too.
    connect(stops_, &QAbstractItemModel::dataChanged, tape_, &TapeTableModel::readingsChanged);
    connect(stops_, &QAbstractItemModel::modelReset, tape_, &TapeTableModel::readingsChanged);
    connect(stops_, &QAbstractItemModel::rowsRemoved, tape_, &TapeTableModel::readingsChanged);
    // Two kinds of "nothing" come back: nullopt when the dialog is cancelled, an empty string when
    // it is accepted with an empty field. makeAnnouncementsFromStops() gives up on the first and
    // uses the written name for the second.
    askReading_ = [this, pronunciations](const QString& name) -> std::optional<QString> {
        ReadingDialog dialog(name, this);
        // The voice's reading arrives from its worker; the dialog takes it until the user types.
        dialog.propose(pronunciations->kanaOf(name));
        // arrived() does not say which text it is for, so the slot asks again for its own name; if
        // that is still "…", propose() ignores it. The dialog is the connection's context, so the
        // connection ends with it and the captured reference does not outlive it.
        connect(pronunciations, &Pronunciations::arrived, &dialog,
                [&dialog, pronunciations, name] { dialog.propose(pronunciations->kanaOf(name)); });
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.reading();
    };
    buildTables();
    buildActions();
    auto refused = [this](const QString& message) { statusBar()->showMessage(message, 10000); };
    connect(stops_, &StopTableModel::refused, this, refused);
    connect(tape_, &TapeTableModel::refused, this, refused);
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { updateTitle(); });
    load();
    showStrip();
    // The keys go to the stops table, at its first cell, from the start.
    stopView_->setFocus();
    // An empty route has no cell to make current.
    if (stops_->rowCount() > 0)
        stopView_->setCurrentIndex(stops_->index(0, 0));
    // The size set here stands when no geometry was kept: restoreGeometry() does nothing with an
    // empty value.
    resize(1280, 820);
    if (services_.preferences)
        restoreGeometry(services_.preferences->value(kGeometryKey).toByteArray());
    // cleanChanged comes only when the state changes, and a new stack is already clean, so the
    // first title is set directly.
    updateTitle();
}

// Defined here, where Pronunciations is a complete type, as its unique_ptr needs for the deletion.
RouteEditorWindow::~RouteEditorWindow() = default;

void RouteEditorWindow::buildTables() {
    stopView_ = new QTableView;
    stopView_->setObjectName(QStringLiteral("stopTable"));
    stopView_->setAccessibleName(tr("停留所と運賃の表"));
    stopView_->setModel(stops_);
    stopView_->setItemDelegate(new StopCellDelegate(stopView_));
    stopView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    stopView_->horizontalHeader()->setMinimumSectionSize(24);
    stopView_->horizontalHeader()->setDefaultSectionSize(46);
    stopView_->setColumnWidth(StopTableModel::kNameColumn, 170);
    stopView_->setColumnWidth(StopTableModel::kTicketColumn, 52);
    stopView_->verticalHeader()->setDefaultSectionSize(24);
    // eventFilter() handles Enter for both tables, as the edit triggers above do not include it.
    stopView_->installEventFilter(this);

    tapeView_ = new QTableView;
    tapeView_->setObjectName(QStringLiteral("tapeTable"));
    tapeView_->setAccessibleName(tr("放送文の表"));
    tapeView_->setModel(tape_);
    tapeView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    tapeView_->setColumnWidth(TapeTableModel::PlayColumn, 30);
    tapeView_->setColumnWidth(TapeTableModel::TextColumn, 400);
    tapeView_->setColumnWidth(TapeTableModel::EnglishColumn, 260);
    tapeView_->setColumnWidth(TapeTableModel::StepColumn, 64);
    tapeView_->setColumnWidth(TapeTableModel::SoundColumn, 40);
    tapeView_->horizontalHeader()->setStretchLastSection(true);
    tapeView_->verticalHeader()->setDefaultSectionSize(24);
    tapeView_->installEventFilter(this);
    connect(tapeView_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == TapeTableModel::PlayColumn)
            playRow(index.row());
    });

    problemList_ = new QListWidget;
    problemList_->setObjectName(QStringLiteral("problemList"));
    problemList_->setAccessibleName(tr("保存の前に直すところ"));
    // Activation serves the keyboard and the click a single press of the mouse; where both arrive,
    // the second goes to the same cell. The item's row is the index into problems_, which holds as
    // long as check() fills both in the same order.
    connect(problemList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { goToProblem(problemList_->row(item)); });
    connect(problemList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { goToProblem(problemList_->row(item)); });

    voiceNote_ = new QLabel(
        tr("▶ の列をクリックすると、その行を本体の音声と調整で読み上げます。右端は音声の読みです。"));
    voiceNote_->setAccessibleName(tr("読み上げの説明"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setAccessibleName(tr("表の区切り"));
    splitter->addWidget(titled(tr("停留所と運賃（行 r は整理券 1〜r−1 からの運賃。赤い線：表示器は 70 "
                                  "まで、運賃ファイルは 150 まで）"),
                               stopView_));
    splitter->addWidget(titled(tr("放送"), tapeView_, voiceNote_));
    splitter->addWidget(titled(tr("確認"), problemList_));
    strip_ = new RouteStripPanel(services_.messages);
    splitter->addWidget(strip_);
    // The factors go by position in the splitter, so they follow the addWidget() calls: stops,
    // announcements, problems, strip. A pane put in between would shift them.
    splitter->setStretchFactor(0, 5);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 1);
    splitter->setStretchFactor(3, 2);
    // The strip shows the stops' names in order, so inserting, removing, moving, editing and
    // resetting rows each redraw it.
    connect(stops_, &QAbstractItemModel::modelReset, this, &RouteEditorWindow::showStrip);
    connect(stops_, &QAbstractItemModel::dataChanged, this, &RouteEditorWindow::showStrip);
    connect(stops_, &QAbstractItemModel::rowsInserted, this, &RouteEditorWindow::showStrip);
    connect(stops_, &QAbstractItemModel::rowsRemoved, this, &RouteEditorWindow::showStrip);
    connect(stops_, &QAbstractItemModel::rowsMoved, this, &RouteEditorWindow::showStrip);
    // panelStop is a plain function that cannot announce a change, so the panel's position is
    // polled twice a second. showStrip() therefore runs often, also with no edit made, and should
    // stay cheap.
    auto* panelWatch = new QTimer(this);
    connect(panelWatch, &QTimer::timeout, this, &RouteEditorWindow::showStrip);
    panelWatch->start(500);
    setCentralWidget(splitter);
}

void RouteEditorWindow::showStrip() {
    QStringList names;
    for (const EditorStop& stop : stops_->stops())
        names << stop.name;
    // The panel's row counts from 1 and the strip's from 0: row 3 becomes 2. When the panel shows
    // another route the strip gets -1, and so it does for {0, 0}, the answer when no route is set.
    const auto [shownRoute, shownRow] = services_.panelStop ? services_.panelStop() : std::pair(0, 0);
    strip_->setName(QStringLiteral("route-%1").arg(routeNo()));
    strip_->setRoute(names, shownRoute == routeNo() ? shownRow - 1 : -1);
}

void RouteEditorWindow::buildActions() {
    // Makes an action owned by the window; an empty key leaves it without a shortcut. The slots
    // take no argument, so the checked flag of triggered is dropped.
    auto action = [this](const QString& text, const QKeySequence& key, auto slot) {
        auto* a = new QAction(text, this);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QAction* save = action(tr("保存"), QKeySequence::Save, [this] { this->save(); });
    QAction* saveAs = action(tr("別の系統として保存…"), {}, [this] {
        bool ok = false;
        const int n = QInputDialog::getInt(this, tr("別の系統として保存"), tr("系統番号："), routeNo(), 1,
                                           RouteNumber::kLargest, 1, &ok);
        if (ok)
            this->saveAs(n);
    });
    QAction* importFares = action(tr("運賃表 CSV を読み込む…"), {}, [this] { chooseAndImport(true); });
    QAction* importTape = action(tr("放送文 CSV を読み込む…"), {}, [this] { chooseAndImport(false); });
    QAction* exportFares = action(tr("運賃表 CSV に書き出す…"), {}, [this] { chooseAndExport(true); });
    QAction* exportTape = action(tr("放送文 CSV に書き出す…"), {}, [this] { chooseAndExport(false); });
    QAction* close = action(tr("閉じる"), QKeySequence::Close, [this] { this->close(); });
    QAction* open =
        action(tr("開く（路線一覧）…"), QKeySequence::Open, [this] { services_.openRouteList(); });
    // Calling an empty std::function throws, and the slot above calls it without a test. Disabling
    // the action keeps both the menu entry and its shortcut from getting there.
    open->setEnabled(static_cast<bool>(services_.openRouteList));
    QAction* makeNew = action(tr("新規"), QKeySequence::New, [this] { newRoute(); });
    QAction* guide = action(tr("路線データの編集の手引き"), QKeySequence::HelpContents,
                            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(services_.guide)); });
    guide->setEnabled(!services_.guide.isEmpty());

    // Actions made by the stack follow it by themselves: they are disabled when there is nothing
    // to undo or redo.
    QAction* undo = undo_.createUndoAction(this, tr("元に戻す"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = undo_.createRedoAction(this, tr("やり直し"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QAction* insert = action(tr("行を挿入"), QKeySequence(Qt::Key_Insert), [this] { insertStop(); });
    QAction* append =
        action(tr("行を末尾に追加"), QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { appendStop(); });
    QAction* remove = action(tr("行を削除"), QKeySequence(Qt::Key_Delete), [this] { removeStop(); });
    QAction* up = action(tr("行を上へ"), QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { moveStop(-1); });
    QAction* down = action(tr("行を下へ"), QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { moveStop(1); });
    QAction* paste = action(tr("表計算から貼り付け"), QKeySequence::Paste,
                            [this] { pasteBlock(QApplication::clipboard()->text()); });
    QAction* fill =
        action(tr("規則で埋める…"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { askFillRule(); });
    QAction* fromStops = action(tr("停留所から作る"), QKeySequence(Qt::CTRL | Qt::Key_T),
                                [this] { makeAnnouncementsFromStops(); });
    QAction* checkNow = action(tr("確認"), QKeySequence(Qt::Key_F7), [this] { check(); });
    QAction* preview = action(tr("表示で確認"), QKeySequence(Qt::Key_F5), [this] { previewCurrentStop(); });
    // Without a current row the first one is played; in an empty table playRow() turns row 0 down.
    QAction* play = action(tr("▶ 聞く"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        playRow(tapeView_->currentIndex().isValid() ? tapeView_->currentIndex().row() : 0);
    });
    for (QAction* a : {undo, redo})
        addAction(a);

    QMenu* file = menuBar()->addMenu(tr("ファイル"));
    file->addActions({makeNew, open});
    file->addSeparator();
    file->addActions({save, saveAs});
    file->addSeparator();
    file->addActions({importFares, importTape, exportFares, exportTape});
    // Kept so that startImport() can switch these two off and takeImport() on again.
    importActions_ = {importFares, importTape};
    file->addSeparator();
    file->addAction(close);
    QMenu* edit = menuBar()->addMenu(tr("編集"));
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addActions({insert, append, remove, up, down, paste});
    edit->addSeparator();
    edit->addActions({fill, fromStops});
    QMenu* route = menuBar()->addMenu(tr("確認"));
    route->addActions({checkNow, preview, play});
    QMenu* help = menuBar()->addMenu(tr("ヘルプ"));
    help->addAction(guide);
    help->addSeparator();
    help->addAction(action(tr("この路線の出所…"), {}, [this] { showRouteSource(); }));
    help->addAction(action(tr("クレジット…"), {}, [this] { showCredits(); }));

    QToolBar* bar = addToolBar(tr("道具"));
    bar->setObjectName(QStringLiteral("editorTools"));
    bar->setAccessibleName(tr("道具"));
    bar->addActions({save, undo, redo});
    bar->addSeparator();
    bar->addActions({insert, append, remove, up, down});
    bar->addSeparator();
    bar->addActions({fill, fromStops});
    bar->addSeparator();
    bar->addActions({checkNow, preview, play});
    for (QAction* a : bar->actions())
        if (QWidget* button = bar->widgetForAction(a))
            button->setAccessibleName(a->text());
    menuBar()->setAccessibleName(tr("メニュー"));
    statusBar()->setAccessibleName(tr("状態"));
    sourceLine_ = new QLabel;
    sourceLine_->setObjectName(QStringLiteral("sourceLine"));
    sourceLine_->setAccessibleName(tr("路線の出所"));
    // A permanent widget is not covered by the passing messages of the status bar, so the source
    // stays readable beside them.
    statusBar()->addPermanentWidget(sourceLine_);
}

// Fills the window from the files of services_.routeNo. After a failed read the models are left as
// they are, empty when the window opens, and the user is told why; the files themselves are not
// touched here.
void RouteEditorWindow::load() {
    const RouteFiles files(routeNo(), services_.fareFolder, services_.tapeFolder);
    const EditedRouteFiles::Read read = EditedRouteFiles::load(files);
    if (!read.ok) {
        showMessage(
            tr("系統 %1 のデータを読めません。空の路線から始めます。\n%2").arg(routeNo()).arg(read.error),
            static_cast<int>(MessageIcon::Warning));
    } else {
        stops_->applyRows(read.route.stops);
        tape_->applyRows(read.route.tape);
    }
    // The loaded rows become the starting point: Undo cannot go back past them, and the window
    // counts as unchanged until the first edit.
    undo_.clear();
    undo_.setClean();
    updateSourceLine();
    // A route without files reads as ok with no stops. Testing read.ok as well keeps a failed
    // read, also without stops, from being called a new route.
    if (read.ok && read.route.stops.empty())
        statusBar()->showMessage(tr("系統 %1 はまだありません：新しい路線です").arg(routeNo()));
}

// The icon is a MessageIcon passed as an int. Without a message service the text is dropped, so
// callers still have to report failure through their own return value.
void RouteEditorWindow::showMessage(const QString& text, int icon) {
    if (services_.messages)
        services_.messages->show(text, tr("路線データの編集"), static_cast<MessageIcon>(icon));
}

void RouteEditorWindow::updateTitle() {
    // Qt shows its mark for unsaved changes where "[*]" stands, and hides the placeholder
    // otherwise. The title goes first, because setWindowModified(true) expects the placeholder to
    // be there.
    setWindowTitle(tr("路線データの編集 — 系統 %1").arg(routeNo()) + QStringLiteral("[*]"));
    setWindowModified(!undo_.isClean());
}

// Reads the route's record from the fare folder on each call, by the current route number, so a
// caller that changes the number has to update the label afterwards.
QString RouteEditorWindow::sourceLine() const {
    const std::optional<RouteSource> source =
        RouteSource::read(services_.fareFolder, QString::number(routeNo()));
    return tr("出所：%1").arg(source ? source->summary() : tr("記録なし"));
}

void RouteEditorWindow::updateSourceLine() {
    sourceLine_->setText(sourceLine());
}

void RouteEditorWindow::showRouteSource() {
    const std::optional<RouteSource> source =
        RouteSource::read(services_.fareFolder, QString::number(routeNo()));
    const QStringList lines =
        source ? RouteSourceLines::describe(*source) : QStringList{RouteSourceLines::unknown()};
    showMessage(tr("系統 %1").arg(routeNo()) + QLatin1Char('\n') + lines.join(QLatin1Char('\n')),
                static_cast<int>(MessageIcon::Information));
}

void RouteEditorWindow::showCredits() {
    showMessage(Credits::text(QCoreApplication::applicationName(), QStringLiteral("docs/recording.md")),
                static_cast<int>(MessageIcon::Information));
}

int RouteEditorWindow::currentStopRow() const {
    const QModelIndex current = stopView_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Decides which table the row commands work on: the announcements when their table itself has the
// focus, the stops from anywhere else, such as the problem list.
QTableView* RouteEditorWindow::focusedTable() const {
    return tapeView_->hasFocus() ? tapeView_ : stopView_;
}

// Runs the checks on the rows as they stand and shows the result, replacing the earlier list.
// Returns true when nothing was found, which save(), saveAs() and previewCurrentStop() require
// before they write.
bool RouteEditorWindow::check() {
    problems_ = RouteChecks::check(stops_->stops(), tape_->lines());
    problemList_->clear();
    for (const RouteChecks::Problem& p : problems_) {
        const QString table = p.table == RouteChecks::Table::Stops ? tr("停留所") : tr("放送");
        // Rows are shown counting from 1: row 4 reads "停留所 5 行". A problem of the whole table has
        // row -1 and is shown without a number. The message is put in last, or together with the
        // table's name, so a "%1" inside it is not taken for a place to fill.
        problemList_->addItem(p.row < 0 ? tr("%1：%2").arg(table, p.message)
                                        : tr("%1 %2 行：%3").arg(table).arg(p.row + 1).arg(p.message));
    }
    if (problems_.empty())
        problemList_->addItem(tr("直すところはありません"));
    return problems_.empty();
}

void RouteEditorWindow::goToProblem(int index) {
    // The "nothing to correct" line also sits in the list, at row 0 with problems_ empty, and is
    // turned away here.
    if (index < 0 || index >= static_cast<int>(problems_.size()))
        return;
    const RouteChecks::Problem& p = problems_[static_cast<std::size_t>(index)];
    QTableView* view = p.table == RouteChecks::Table::Stops ? stopView_ : tapeView_;
    if (p.row < 0)
        return;
    // A problem of a whole row has column -1 and leads to the row's first cell.
    const QModelIndex cell = view->model()->index(p.row, std::max(p.column, 0));
    view->setCurrentIndex(cell);
    view->scrollTo(cell);
    view->setFocus();
}

// The checks come first because the rows written to file must fit 16 bits, while the editor holds
// wider values.
bool RouteEditorWindow::save() {
    if (!check()) {
        showMessage(tr("保存できません。下の「確認」の一覧を直してください（クリックでそのセルへ）。"),
                    static_cast<int>(MessageIcon::Warning));
        return false;
    }
    return writeTo(routeNo());
}

bool RouteEditorWindow::saveAs(int routeNo) {
    // Choosing the current number is a plain save, without the question about replacing a route.
    if (routeNo == this->routeNo())
        return save();
    if (!check()) {
        showMessage(tr("保存できません。下の「確認」の一覧を直してください（クリックでそのセルへ）。"),
                    static_cast<int>(MessageIcon::Warning));
        return false;
    }
    const RouteFiles files(routeNo, services_.fareFolder, services_.tapeFolder);
    // The question is asked only when the target has files and there is a message service; without
    // the service the route is replaced unasked. It comes after check(), so nobody is asked about
    // a save that cannot go ahead.
    if (EditedRouteFiles::exists(files) && services_.messages &&
        services_.messages->show(
            tr("系統 %1 のデータはすでにあります。置き換えますか？（元のファイルは .bak に残します）")
                .arg(routeNo),
            tr("路線データの編集"), MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    if (!writeTo(routeNo))
        return false;
    // The window moves to the new number only after the write has succeeded; a failed one leaves
    // it on the old route. writeTo() has already marked the stack clean, with the old number still
    // in the title, or sent no signal if it was clean before, so the title is set again here.
    services_.routeNo = routeNo;
    updateTitle();
    updateSourceLine();
    return true;
}

// Starts an empty route under the first free number. Nothing is written until it is saved, so the
// number is not reserved meanwhile.
bool RouteEditorWindow::newRoute() {
    // This comes before the number changes, since answering Yes saves the present rows under the
    // present number.
    if (!changesSettled())
        return false;
    services_.routeNo = RouteListing::firstFreeNumber(services_.fareFolder, services_.tapeFolder);
    stops_->applyRows({});
    tape_->applyRows({});
    // Without this, Undo could bring the former route's rows back under the new number.
    undo_.clear();
    undo_.setClean();
    problemList_->clear();
    updateTitle();
    statusBar()->showMessage(tr("新しい路線：系統 %1（空いている最初の番号）").arg(routeNo()));
    return true;
}

// Tells whether the present rows may be given up; newRoute() and closeEvent() go on only when it
// returns true. No lets them go, Cancel keeps them, and Yes depends on save(), so a failed check
// or write also stops the caller. Without a message service the changes are given up unasked.
bool RouteEditorWindow::changesSettled() {
    if (undo_.isClean() || !services_.messages)
        return true;
    const MessageAnswer answer =
        services_.messages->show(tr("系統 %1 の変更を保存しますか？").arg(routeNo()), tr("路線データの編集"),
                                 MessageIcon::Question, MessageButtons::YesNoCancel);
    return answer == MessageAnswer::No || (answer == MessageAnswer::Yes && save());
}

// The common end of save() and saveAs(), which both run check() first; it does not check by
// itself. The number is a parameter because saveAs() writes before it takes the new number over.
bool RouteEditorWindow::writeTo(int routeNo) {
    const RouteFiles files(routeNo, services_.fareFolder, services_.tapeFolder);
    QString error;
    if (!EditedRouteFiles::save(files, {stops_->stops(), tape_->lines()}, &error)) {
        showMessage(tr("保存できませんでした。ファイルは元のままです。\n%1").arg(error),
                    static_cast<int>(MessageIcon::Critical));
        return false;
    }
    // Set only after a successful write, so that after a failure the title keeps its mark and
    // closing still asks.
    undo_.setClean();
    statusBar()->showMessage(tr("保存しました：%1").arg(QFileInfo(files.farePath()).absoluteFilePath()));
    return true;
}

void RouteEditorWindow::insertStop() {
    QTableView* view = focusedTable();
    // The new row goes in at the current one, or at the end when no cell is current. With no cell
    // the column is -1, which becomes 0.
    const int row = view->currentIndex().isValid() ? view->currentIndex().row() : view->model()->rowCount();
    const int column = std::max(view->currentIndex().column(), 0);
    // The stops model can turn a row down, and then the selection stays where it was.
    if (view == tapeView_)
        tape_->insertLine(row);
    else if (!stops_->insertStop(row))
        return;
    view->setCurrentIndex(view->model()->index(row, column));
}

void RouteEditorWindow::appendStop() {
    QTableView* view = focusedTable();
    // Taken before inserting, the count is the new row's index: with 5 rows, 0 to 4, the new one
    // is row 5.
    const int row = view->model()->rowCount();
    if (view == tapeView_)
        tape_->insertLine(row);
    else if (!stops_->insertStop(row))
        return;
    view->setCurrentIndex(view->model()->index(row, view == tapeView_ ? TapeTableModel::TextColumn : 0));
}

void RouteEditorWindow::removeStop() {
    QTableView* view = focusedTable();
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    if (view == tapeView_)
        tape_->removeLine(current.row());
    else
        stops_->removeStop(current.row());
    // The selection stays at the same row number, or moves to the new last row: removing row 4 of
    // 5 leaves 4 rows, and min(4, 3) selects row 3. Just the numbers of the old index are used, as
    // it no longer stands for the removed row.
    const int rows = view->model()->rowCount();
    if (rows > 0)
        view->setCurrentIndex(view->model()->index(std::min(current.row(), rows - 1), current.column()));
}

void RouteEditorWindow::moveStop(int delta) {
    QTableView* view = focusedTable();
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    // At the first or last row the move would leave the table, and nothing happens: row 0 with
    // delta -1 gives -1.
    const int to = current.row() + delta;
    if (to < 0 || to >= view->model()->rowCount())
        return;
    if (view == tapeView_)
        tape_->moveLine(current.row(), to);
    else
        stops_->moveStop(current.row(), to);
    // The selection goes along with the row, so pressing the key again moves the same row further.
    view->setCurrentIndex(view->model()->index(to, current.column()));
}

// Goes into the stops table at its current cell, whichever table has the focus.
void RouteEditorWindow::pasteBlock(const QString& tabSeparated) {
    stops_->paste(stopView_->currentIndex(), tabSeparated);
}

void RouteEditorWindow::fillByRule(int base, int step, bool selectionOnly) {
    std::vector<QModelIndex> cells;
    if (selectionOnly)
        for (const QModelIndex& index : stopView_->selectionModel()->selectedIndexes())
            cells.push_back(index);
    // An empty list of cells does not mean "none" to the model: it is what the unticked box sends
    // to have the empty cells filled throughout the table. "Selected cells only" with nothing
    // selected must therefore end here.
    if (selectionOnly && cells.empty())
        return;
    stops_->fillByRule(base, step, cells);
}

void RouteEditorWindow::askFillRule() {
    QDialog dialog(this);
    dialog.setWindowTitle(tr("規則で埋める"));
    auto* form = new QFormLayout(&dialog);
    auto* base = new QSpinBox(&dialog);
    base->setRange(0, 32767);
    base->setValue(170);
    base->setSuffix(tr(" 円"));
    base->setAccessibleName(tr("初乗り運賃"));
    auto* step = new QSpinBox(&dialog);
    step->setRange(0, 10000);
    step->setValue(20);
    step->setSuffix(tr(" 円"));
    step->setAccessibleName(tr("一停留所ごとの加算"));
    auto* selectionOnly = new QCheckBox(tr("選んだセルだけ（外すと空のセルすべて）"), &dialog);
    selectionOnly->setAccessibleName(tr("選んだセルだけ"));
    // One selected cell is usually just where the cursor stands, so the box starts ticked from two
    // cells on.
    selectionOnly->setChecked(stopView_->selectionModel()->selectedIndexes().size() > 1);
    form->addRow(tr("初乗り（一停留所）："), base);
    form->addRow(tr("一停留所ごとに："), step);
    form->addRow(selectionOnly);
    form->addRow(new QLabel(tr("運賃は 10 円単位に切り上げます。"), &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setAccessibleName(tr("決定と取消"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() == QDialog::Accepted)
        fillByRule(base->value(), step->value(), selectionOnly->isChecked());
}

// Writes one announcement for each stop after the first, asking for the reading of names with
// kanji. The tape is replaced at the very end, so cancelling a reading or refusing the replacement
// leaves it as it was.
bool RouteEditorWindow::makeAnnouncementsFromStops() {
    const std::vector<EditorStop>& stops = stops_->stops();
    if (stops.size() < 2) {
        statusBar()->showMessage(tr("停留所が二つ以上要ります"));
        return false;
    }
    // The first stop is not announced: its reading is not asked for.
    QStringList readings{stops.front().name.trimmed()};
    // The loop runs over a copy because the reading dialog has an event loop of its own: an import
    // finishing meanwhile replaces the model's stops, and a loop over them directly would be left
    // with dead references.
    for (const EditorStop& stop : std::vector<EditorStop>(stops.begin() + 1, stops.end())) {
        if (!readingIsGuessed(stop.name)) {
            readings << stop.name.trimmed();
            continue;
        }
        const std::optional<QString> reading = askReading_(stop.name);
        if (!reading)
            return false;
        // An empty reading puts the written name into the announcement, so the voice guesses after
        // all. One entry is added for each stop, which keeps readings[i] the reading of stop i.
        readings << (reading->isEmpty() ? stop.name : *reading);
    }
    if (!tape_->lines().empty() && services_.messages &&
        services_.messages->show(tr("今の放送文を置き換えますか？"), tr("路線データの編集"),
                                 MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    // As a bus announces: its destination with the first stop, then each next stop, the last as
    // the terminus with its own sound.
    std::vector<TapeLine> lines;
    const qsizetype last = readings.size() - 1;
    // With stops A, B and C, i = 1 gives "このバスは、Cゆきです。次は、Bです。" with sound 1, and i = 2 gives
    // "次は、終点、Cです。" with sound 2. With only A and B, i = 1 is first and last at once:
    // "このバスは、Bゆきです。次は、終点、Bです。" with sound 2.
    for (qsizetype i = 1; i <= last; ++i) {
        QString text =
            i == last ? tr("次は、終点、%1です。").arg(readings[i]) : tr("次は、%1です。").arg(readings[i]);
        if (i == 1)
            text = tr("このバスは、%1ゆきです。").arg(readings[last]) + text;
        lines.push_back({text, 1, i == last ? 2 : 1});
    }
    tape_->replaceAll(lines, tr("停留所から作る"));
    return true;
}

void RouteEditorWindow::playRow(int row) {
    // Callers pass rows without looking at them, so a row outside the table and a missing voice
    // are both turned away here.
    if (row < 0 || row >= tape_->rowCount() || !services_.speak)
        return;
    const QString text = tape_->lines()[static_cast<std::size_t>(row)].announcement;
    if (text.trimmed().isEmpty())
        return;
    services_.speak(text);
    // What is heard is the row as written, read as the voice reads it.
    const QString reading = pronunciations_->kanaOf(text);
    // Empty means there is no pronunciation to show, and the status bar is left alone.
    if (!reading.isEmpty())
        statusBar()->showMessage(tr("読み上げ：%1").arg(reading), 10000);
}

// Shows the rows as they stand, unsaved edits included, by writing them to a temporary folder and
// pointing the panel there; the route's own files are not touched. The panel's row counts from 1:
// with row 4 current it gets 5, and with no current cell 1.
bool RouteEditorWindow::previewCurrentStop() {
    if (!check()) {
        showMessage(tr("表示できません。下の「確認」の一覧を直してください。"),
                    static_cast<int>(MessageIcon::Warning));
        return false;
    }
    if (!services_.preview)
        return false;
    // A copy of its own each time: the panel reads the route when it is set.
    auto folder = std::make_unique<QTemporaryDir>();
    const RouteFiles files(routeNo(), folder->path(), folder->path());
    QString error;
    // The folder is tested first, so nothing is written when it could not be made; the message
    // then takes the folder's own error, as error is still empty.
    if (!folder->isValid() || !files.writeFareAndTape(toFareRows(stops_->stops()), tape_->lines(), &error)) {
        showMessage(
            tr("一時ファイルを書けません。\n%1").arg(folder->isValid() ? error : folder->errorString()),
            static_cast<int>(MessageIcon::Critical));
        return false;
    }
    // Held as a member because a QTemporaryDir deletes its folder when it is destroyed. The
    // earlier preview's folder goes at this point, and stays in place if writing the new one
    // failed.
    previewFolder_ = std::move(folder);
    // The last stop cannot start a route: it is reached by stepping.
    services_.preview(previewFolder_->path(), previewFolder_->path(), routeNo(),
                      std::max(currentStopRow(), 0) + 1);
    return true;
}

// The result says whether the import was started, not whether the file could be read; that comes
// later with importFinished().
bool RouteEditorWindow::importFareCsv(const QString& path) {
    return startImport(true, path);
}

bool RouteEditorWindow::importTapeCsv(const QString& path) {
    return startImport(false, path);
}

// A CSV of tens of megabytes takes a second to read: the window keeps answering meanwhile, its
// imports off until this one is taken in.
bool RouteEditorWindow::startImport(bool fares, const QString& path) {
    // One import at a time: importingFares_ and the watcher hold the state of a single one, and a
    // second would overwrite it.
    if (importing())
        return false;
    importingFares_ = fares;
    importUnderWay_ = true;
    for (QAction* action : importActions_)
        action->setEnabled(false);
    statusBar()->showMessage(tr("読み込み中：%1").arg(path));
    // The task has its own copies of the flag and the path and does not touch the window or its
    // models; the tables change in takeImport(), on the window's thread.
    importWatcher_.setFuture(importThread_.start([fares, path] {
        return fares ? EditedRouteFiles::importFareCsv(path) : EditedRouteFiles::importTapeCsv(path);
    }));
    return true;
}

void RouteEditorWindow::takeImport() {
    // The result is there, but the thread may still be finishing; it is joined before a new import
    // can be started. After waitForImport() this is a second join, which has to be harmless.
    importThread_.join();
    importUnderWay_ = false;
    for (QAction* action : importActions_)
        action->setEnabled(true);
    statusBar()->clearMessage();
    const EditedRouteFiles::Imported imported = importWatcher_.result();
    // An import replaces one table and leaves the other. A failed one changes neither and shows
    // the messages, one to a line.
    if (imported.ok && importingFares_)
        stops_->replaceAll(imported.stops, tr("運賃表 CSV の読み込み"));
    else if (imported.ok)
        tape_->replaceAll(imported.tape, tr("放送文 CSV の読み込み"));
    else if (importingFares_)
        showMessage(tr("運賃表 CSV を読めません。表は元のままです。\n%1").arg(imported.messages.join(u'\n')),
                    static_cast<int>(MessageIcon::Warning));
    else
        showMessage(tr("放送文 CSV を読めません。表は元のままです。\n%1").arg(imported.messages.join(u'\n')),
                    static_cast<int>(MessageIcon::Warning));
    // Sent last, when the tables hold the new rows and importing is allowed again, so a receiver
    // may start the next import at once.
    emit importFinished(imported.ok);
}

void RouteEditorWindow::waitForImport() {
    if (!importing())
        return;
    // Blocks the window's thread until the file is read. Delivering the posted event below then
    // runs takeImport(), so on return the tables are already up to date.
    importThread_.join();
    importWatcher_.waitForFinished();
    // The watcher's finished signal is a posted event.
    QCoreApplication::sendPostedEvents(&importWatcher_);
}

void RouteEditorWindow::chooseAndImport(bool fares) {
    const QString path =
        QFileDialog::getOpenFileName(this, fares ? tr("運賃表 CSV を読み込む") : tr("放送文 CSV を読み込む"),
                                     services_.fareFolder, tr("CSV (*.csv);;すべて (*)"));
    // The path is empty when the dialog was cancelled.
    if (!path.isEmpty())
        fares ? importFareCsv(path) : importTapeCsv(path);
}

void RouteEditorWindow::chooseAndExport(bool fares) {
    const QString utf8 = tr("CSV UTF-8 (*.csv)");
    const QString cp932 = tr("CSV シフトJIS (*.csv)");
    QString filter = utf8;
    const QString path =
        QFileDialog::getSaveFileName(this, fares ? tr("運賃表 CSV に書き出す") : tr("放送文 CSV に書き出す"),
                                     services_.fareFolder, utf8 + QStringLiteral(";;") + cp932, &filter);
    if (path.isEmpty())
        return;
    // Both filters name the same extension, so the chosen filter's text is what tells the
    // encodings apart; anything but the Shift-JIS one means UTF-8. The dialog starts with UTF-8
    // selected and writes the choice back into filter.
    const auto encoding =
        filter == cp932 ? EditedRouteFiles::Encoding::Cp932 : EditedRouteFiles::Encoding::Utf8;
    QString error;
    // check() is not run first: a route that cannot be saved yet may still be handed to the
    // exporter.
    const bool written = fares ? EditedRouteFiles::exportFareCsv(path, stops_->stops(), encoding, &error)
                               : EditedRouteFiles::exportTapeCsv(path, tape_->lines(), encoding, &error);
    if (!written)
        showMessage(tr("書き出せませんでした。\n%1").arg(error), static_cast<int>(MessageIcon::Critical));
    else
        statusBar()->showMessage(tr("書き出しました：%1").arg(path));
}

void RouteEditorWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, after Cancel as well as after a save that failed.
    if (!changesSettled()) {
        event->ignore();
        return;
    }
    // The geometry is kept only when the window really closes, and only if the settings file may
    // be written.
    if (services_.preferences && SettingsWriter::mayWrite(services_.preferences->fileName()))
        services_.preferences->setValue(kGeometryKey, saveGeometry());
    event->accept();
}

bool RouteEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* view = qobject_cast<QTableView*>(watched);
    if (view && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter alone opens the current cell, or plays the row in the ▶ column. Modifiers are
        // excluded because Ctrl+Enter appends a row, and returning true keeps the table from
        // handling the key as well.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier && view->currentIndex().isValid() &&
            !view->indexWidget(view->currentIndex())) {
            // (with a cell open, its Enter reaches here after the cell has taken it)
            if (view == tapeView_ && view->currentIndex().column() == TapeTableModel::PlayColumn)
                playRow(view->currentIndex().row());
            else
                view->edit(view->currentIndex());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
