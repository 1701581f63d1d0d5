/*
 * Runs the route table window: a background reading fills the model, a filter over it serves the
 * search and the sorting, and the buttons, shortcuts and strip act on the filter's current row.
 * Control circles through refresh(), which starts the worker, and showListing(), which takes the
 * result in the event loop, restores the chosen row and emits listed(). Duplicating, trashing and
 * undoing change files on disk and then call refresh() rather than editing the model. The flags
 * readingShown_ and readAgain_ keep at most one reading under way. Route number 0 stands for no
 * route.
 */
#include "RouteListWindow.h"

#include "EditedRouteFiles.h"
#include "RouteListModel.h"
#include "RouteStripPanel.h"
#include "gtfs/RouteFiles.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString kGeometryKey = QStringLiteral("routeList/geometry");

// An empty folder setting means the working directory.
QString folderOrWorking(const QString& folder) {
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

// A file of route `from` named for route `to`: "12tp.csv" → "13tp.csv".
QString renamedFor(const QString& path, int from, int to) {
    // Only the leading number is swapped, by its length in digits, so the name must begin with
    // `from`. The two numbers may differ in length: from 9 to 10, "9.hy3" loses one character and
    // becomes "10.hy3". The folder stays the same.
    const QFileInfo info(path);
    const QString name = info.fileName();
    return info.dir().filePath(QString::number(to) + name.mid(QString::number(from).size()));
}

// A file put back from the desktop's trash leaves no note there of being in it.
void forgetTrashNote(const QString& inTrash) {
    // The freedesktop.org trash keeps "files/12.hy3" beside "info/12.hy3.trashinfo", hence the
    // step up and across. Where there is no such note the removal fails, and that is ignored.
    const QFileInfo trashed(inTrash);
    QFile::remove(trashed.dir().filePath(QStringLiteral("../info/") + trashed.fileName() +
                                         QStringLiteral(".trashinfo")));
}

} // namespace

RouteListWindow::RouteListWindow(RouteListServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("RouteListWindow"));
    setWindowTitle(tr("路線一覧"));
    setAccessibleName(tr("路線一覧"));
    // The default asker is the system's save dialog; setExportAsker() replaces it, so that an
    // export can run without a dialog.
    askExportFile_ = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, tr("運賃表 CSV に書き出す"), suggested, tr("CSV (*.csv)"));
    };
    buildControls();
    buildActions();
    // Connected before the first refresh() below, so that no finished reading goes unheard.
    connect(&reading_, &QFutureWatcherBase::finished, this, &RouteListWindow::showListing);
    resize(900, 600);
    // Comes after resize(): with nothing saved yet the byte array is empty, restoreGeometry()
    // changes nothing and 900 by 600 stands.
    if (services_.preferences)
        restoreGeometry(services_.preferences->value(kGeometryKey).toByteArray());
    // Last, because refresh() reads the table's current row and writes to the status label, which
    // buildControls() makes.
    refresh();
}

RouteListWindow::~RouteListWindow() {
    // A reading started with QtConcurrent::run cannot be cancelled half way, so closing down waits
    // for it. The worker holds its own copies of the folder names and touches no member of the
    // window.
    reading_.waitForFinished();
}

// The preferences may be gone by the time the window is: its size is kept as it closes.
void RouteListWindow::closeEvent(QCloseEvent* event) {
    if (services_.preferences)
        services_.preferences->setValue(kGeometryKey, saveGeometry());
    QMainWindow::closeEvent(event);
}

void RouteListWindow::buildControls() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* searchRow = new QHBoxLayout;
    search_ = new QLineEdit(central);
    search_->setObjectName(QStringLiteral("routeSearch"));
    search_->setPlaceholderText(tr("停留所名か読みで探す"));
    search_->setAccessibleName(tr("停留所名か読みで探す"));
    search_->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(tr("検索(&F)："), central);
    searchLabel->setBuddy(search_);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search_, 1);
    layout->addLayout(searchRow);

    model_ = new RouteListModel(this);
    filter_ = new RouteListFilter(this);
    filter_->setSourceModel(model_);
    table_ = new QTableView(central);
    table_->setObjectName(QStringLiteral("routeTable"));
    table_->setAccessibleName(tr("路線の表"));
    // The view shows the filter, not the model: row numbers from the table are filter rows and
    // must be mapped before they index model_->routes().
    table_->setModel(filter_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSortingEnabled(true);
    table_->sortByColumn(RouteListModel::NumberColumn, Qt::AscendingOrder);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    strip_ = new RouteStripPanel(services_.messages, central);
    auto* split = new QSplitter(Qt::Vertical, central);
    split->setAccessibleName(tr("表と路線図の区切り"));
    split->addWidget(table_);
    split->addWidget(strip_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    auto* buttons = new QHBoxLayout;
    // Makes a button and appends it to the row, so the order of the calls is the order on screen.
    // The ellipsis is dropped from the accessible name, where it would only be noise.
    auto button = [&](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, central);
        b->setObjectName(name);
        b->setAccessibleName(QString(text).remove(QStringLiteral("…")));
        buttons->addWidget(b);
        return b;
    };
    setButton_ = button(tr("表示器に設定"), QStringLiteral("setOnPanel"));
    editButton_ = button(tr("編集で開く"), QStringLiteral("openInEditor"));
    duplicateButton_ = button(tr("複製"), QStringLiteral("duplicate"));
    exportButton_ = button(tr("CSV に書き出す…"), QStringLiteral("exportCsv"));
    removeButton_ = button(tr("ごみ箱へ"), QStringLiteral("removeToTrash"));
    undoButton_ = button(tr("元に戻す"), QStringLiteral("undoRemove"));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setButton_->setDefault(true);
    setButton_->setToolTip(tr("系統 N 区間 1 リセットと同じです（Enter）"));

    status_ = new QLabel(central);
    status_->setObjectName(QStringLiteral("routeListStatus"));
    status_->setAccessibleName(tr("状態"));
    layout->addWidget(status_);
    setCentralWidget(central);

    // A search that matches nothing leaves the table without a current row. When a later text
    // matches again, the first match is chosen here, so that Enter in the search field has a route
    // to act on.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->setSearch(text);
        if (!table_->currentIndex().isValid() && filter_->rowCount() > 0)
            table_->setCurrentIndex(filter_->index(0, 0));
        updateButtons();
    });
    connect(setButton_, &QPushButton::clicked, this, &RouteListWindow::setOnPanel);
    connect(editButton_, &QPushButton::clicked, this, &RouteListWindow::openInEditor);
    connect(duplicateButton_, &QPushButton::clicked, this, &RouteListWindow::duplicate);
    connect(exportButton_, &QPushButton::clicked, this, &RouteListWindow::chooseAndExport);
    connect(removeButton_, &QPushButton::clicked, this, &RouteListWindow::removeToTrash);
    connect(undoButton_, &QPushButton::clicked, this, &RouteListWindow::undoRemove);
    connect(table_, &QTableView::activated, this, &RouteListWindow::setOnPanel);
    // The table gets its selection model from setModel(), so these connections must follow that
    // call; setting another model later would leave them on the old selection model.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RouteListWindow::updateButtons);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RouteListWindow::showPanelStop);
    // The panel steps on its own: its stop is looked at now and then.
    auto* panelWatch = new QTimer(this);
    connect(panelWatch, &QTimer::timeout, this, &RouteListWindow::showPanelStop);
    // Twice a second; showPanelStop() is also called at once when the row changes or a listing
    // arrives.
    panelWatch->start(500);
}

void RouteListWindow::buildActions() {
    // Binds a key to a slot for the whole window. addAction() is what makes the key work: a
    // shortcut fires only for an action that belongs to a widget.
    auto shortcut = [this](const QKeySequence& key, auto slot) {
        auto* a = new QAction(this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
    };
    shortcut(QKeySequence::Find, [this] { search_->setFocus(); });
    shortcut(QKeySequence(Qt::Key_F5), [this] { refresh(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_E), [this] { openInEditor(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_D), [this] { duplicate(); });
    shortcut(QKeySequence::Undo, [this] { undoRemove(); });
    shortcut(QKeySequence::Close, [this] { close(); });
    // Delete in the table only: in the search field it deletes text.
    auto* remove = new QAction(table_);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, [this] { removeToTrash(); });
    table_->addAction(remove);
    // Enter in the search field sets the first route found.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (currentNumber() != 0)
            setOnPanel();
    });
}

void RouteListWindow::changeEvent(QEvent* event) {
    // Activation also returns when a dialog of this window closes, so a reading may start then
    // too; refresh() copes with being asked while one is running.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
    QMainWindow::changeEvent(event);
}

void RouteListWindow::refresh() {
    // A request during a reading is only noted, and showListing() starts the next reading when
    // this one ends. Three requests during one reading thus cost one more reading, not three.
    if (!readingShown_) {
        readAgain_ = true;
        return;
    }
    readingShown_ = false;
    // The choice is remembered by route number, because rows shift when files come or go.
    keepSelected_ = currentNumber();
    // Copies for the worker, which must not reach into services_ from another thread.
    const QString fares = services_.fareFolder;
    const QString tapes = services_.tapeFolder;
    const QString samples = services_.samplesFolder;
    status_->setText(tr("読んでいます…"));
    reading_.setFuture(
        QtConcurrent::run([fares, tapes, samples] { return RouteListing::scan(fares, tapes, samples); }));
}

void RouteListWindow::settle() {
    // A loop, because showListing() starts another reading when one was asked for meanwhile; only
    // a listing that was really shown ends it.
    while (!readingShown_) {
        reading_.waitForFinished();
        // The watcher reports from the event loop.
        QCoreApplication::sendPostedEvents(&reading_);
        QCoreApplication::processEvents();
    }
}

void RouteListWindow::showListing() {
    readingShown_ = true;
    // The folders may have changed since this reading began, so its result is dropped unseen and
    // listed() is not emitted. Those waiting for listed() therefore get the later reading.
    if (readAgain_) {
        readAgain_ = false;
        refresh();
        return;
    }
    const int keep = keepSelected_;
    model_->setRoutes(reading_.result());
    if (model_->rowCount() == 0)
        say(tr("路線がありません。「GTFS-JP から取り込む…」か路線データの編集で作れます。"));
    else
        say(tr("路線 %1 件").arg(model_->rowCount()));
    table_->resizeColumnsToContents();
    // When the list comes out empty no row is chosen below, and this call is what clears the strip
    // at once.
    showPanelStop();
    // The earlier route is chosen again if it is still there and passes the filter; otherwise the
    // first shown row is taken, if there is one.
    selectRoute(keep);
    if (!table_->currentIndex().isValid() && filter_->rowCount() > 0)
        table_->setCurrentIndex(filter_->index(0, 0));
    updateButtons();
    // Emitted last, so that a handler may choose another route and override the row restored
    // above, as duplicate() and undoRemove() do.
    emit listed();
}

std::vector<int> RouteListWindow::shownNumbers() const {
    std::vector<int> numbers;
    for (int row = 0; row < filter_->rowCount(); ++row)
        numbers.push_back(filter_->index(row, 0).data(RouteListModel::NumberRole).toInt());
    return numbers;
}

int RouteListWindow::currentNumber() const {
    // Numbers in a listing start at 1, since file names with a leading zero are not collected, so
    // 0 is free to mean that no row is current.
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.data(RouteListModel::NumberRole).toInt() : 0;
}

void RouteListWindow::selectRoute(int number) {
    // While a reading is under way the number is also kept for showListing(), since the route may
    // not be in the present list yet.
    if (!readingShown_)
        keepSelected_ = number;
    const int row = model_->rowOf(number);
    if (row < 0)
        return;
    // A route hidden by the search has no filter row, so the index is invalid and the current row
    // stays as it was.
    const QModelIndex index = filter_->mapFromSource(model_->index(row, 0));
    if (index.isValid()) {
        table_->setCurrentIndex(index);
        table_->scrollTo(index);
    }
}

void RouteListWindow::updateButtons() {
    const int number = currentNumber();
    const int row = model_->rowOf(number);
    // Setting on the panel and exporting need the fare file. A route with only a broadcast file
    // can still be opened, duplicated and trashed.
    const bool hasFare = row >= 0 && model_->routes()[static_cast<std::size_t>(row)].hasFare;
    setButton_->setEnabled(hasFare && services_.setRoute);
    editButton_->setEnabled(number != 0 && services_.openEditor);
    duplicateButton_->setEnabled(number != 0);
    exportButton_->setEnabled(hasFare);
    removeButton_->setEnabled(number != 0);
    // Undo depends on past removals alone, so it stays available with no row chosen.
    undoButton_->setEnabled(canUndo());
}

void RouteListWindow::showPanelStop() {
    const int number = currentNumber();
    const int row = model_->rowOf(number);
    if (row < 0) {
        strip_->setRoute({});
        return;
    }
    // The panel counts its rows from 1 and the strip its stops from 0, with -1 for no stop lit. If
    // the panel reports (12, 3) and route 12 is chosen, stop 2, the third, is lit; with another
    // route chosen, none is. Without a panelStop service the pair (0, 0) matches no listed route.
    const auto [shownRoute, shownRow] = services_.panelStop ? services_.panelStop() : std::pair(0, 0);
    strip_->setName(QStringLiteral("route-%1").arg(number));
    strip_->setRoute(model_->routes()[static_cast<std::size_t>(row)].stops,
                     shownRoute == number ? shownRow - 1 : -1);
}

void RouteListWindow::say(const QString& text) {
    status_->setText(text);
    // Keeps the text readable to assistive tools, since the label's accessible name is the fixed
    // word for status.
    status_->setAccessibleDescription(text);
}

void RouteListWindow::showMessage(const QString& text, int icon) {
    // Without a message service the text is dropped silently. The icon is a MessageIcon value
    // carried as an int.
    if (services_.messages)
        services_.messages->show(text, tr("路線一覧"), static_cast<MessageIcon>(icon));
}

void RouteListWindow::setOnPanel() {
    const int number = currentNumber();
    // Enter in the table or the search field gets here without the button. The button's state
    // stands for both conditions, a fare file and a setRoute service, so the call below is not
    // made on an empty function.
    if (number == 0 || !setButton_->isEnabled())
        return;
    services_.setRoute(number);
    say(tr("系統 %1 を区間 1 で設定しました").arg(number));
}

void RouteListWindow::openInEditor() {
    const int number = currentNumber();
    if (number != 0 && services_.openEditor)
        services_.openEditor(number);
}

int RouteListWindow::duplicate() {
    const int from = currentNumber();
    if (from == 0)
        return 0;
    const int to = RouteListing::firstFreeNumber(services_.fareFolder, services_.tapeFolder);
    std::vector<std::pair<QString, QByteArray>> copies;
    // Every file is read into memory before anything is written, so a file that cannot be read
    // ends the copying with nothing created.
    for (const QString& path : RouteListing::filesOf(from, services_.fareFolder, services_.tapeFolder)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            showMessage(tr("複製できませんでした。\n%1: %2").arg(path, file.errorString()),
                        static_cast<int>(MessageIcon::Critical));
            return 0;
        }
        copies.emplace_back(renamedFor(path, from, to), file.readAll());
    }
    QString error;
    if (!RouteFiles::writeAll(copies, &error)) {
        showMessage(tr("複製できませんでした。\n%1").arg(error), static_cast<int>(MessageIcon::Critical));
        return 0;
    }
    say(tr("系統 %1 を系統 %2 に複製しました").arg(from).arg(to));
    refresh();
    // The new row is chosen once it is listed.
    connect(
        this, &RouteListWindow::listed, this, [this, to] { selectRoute(to); }, Qt::SingleShotConnection);
    return to;
}

bool RouteListWindow::exportTo(const QString& farePath) {
    const int number = currentNumber();
    if (number == 0)
        return false;
    const RouteFiles files(number, folderOrWorking(services_.fareFolder),
                           folderOrWorking(services_.tapeFolder));
    // The export is made from the files on disk, not from the listing, so it carries their present
    // content.
    const EditedRouteFiles::Read read = EditedRouteFiles::load(files);
    // Starts with the loading error, so a route that fails to load is reported with its own
    // reason; the exporters overwrite it with theirs.
    QString error = read.error;
    bool written = read.ok && EditedRouteFiles::exportFareCsv(farePath, read.route.stops,
                                                              EditedRouteFiles::Encoding::Utf8, &error);
    // The announcements beside it, named as the route tool names them: "12.csv" and "12tp.csv".
    const QFileInfo fare(farePath);
    const QString tapePath = fare.dir().filePath(fare.completeBaseName() + QStringLiteral("tp.csv"));
    // The second file is written only after the first succeeded and only when there are
    // announcements; otherwise the path in tapePath is not used.
    if (written && !read.route.tape.empty())
        written = EditedRouteFiles::exportTapeCsv(tapePath, read.route.tape, EditedRouteFiles::Encoding::Utf8,
                                                  &error);
    if (!written) {
        showMessage(tr("書き出せませんでした。\n%1").arg(error), static_cast<int>(MessageIcon::Critical));
        return false;
    }
    say(read.route.tape.empty()
            ? tr("書き出しました：%1").arg(QDir::toNativeSeparators(farePath))
            : tr("書き出しました：%1、%2")
                  .arg(QDir::toNativeSeparators(farePath), QDir::toNativeSeparators(tapePath)));
    return true;
}

void RouteListWindow::chooseAndExport() {
    const int number = currentNumber();
    if (number == 0)
        return;
    // The suggestion is the route number in the home folder, such as "12.csv".
    const QString path =
        askExportFile_(QDir(QDir::homePath()).filePath(QString::number(number) + QStringLiteral(".csv")));
    if (!path.isEmpty())
        exportTo(path);
}

bool RouteListWindow::removeToTrash() {
    const int number = currentNumber();
    if (number == 0)
        return false;
    // Collects where each file went as the loop proceeds, which serves both the way back after a
    // failure and a later undo.
    Removed removed{number, {}};
    for (const QString& path : RouteListing::filesOf(number, services_.fareFolder, services_.tapeFolder)) {
        QString inTrash;
        if (!QFile::moveToTrash(path, &inTrash)) {
            // What went already comes back: the route stays whole.
            for (const auto& [original, trashed] : removed.files)
                if (QFile::rename(trashed, original))
                    forgetTrashNote(trashed);
            showMessage(
                tr("ごみ箱に移せませんでした。路線は元のままです。\n%1").arg(QDir::toNativeSeparators(path)),
                static_cast<int>(MessageIcon::Critical));
            return false;
        }
        // The trash may store a file under another name when one like it is already there, so the
        // path it reports is kept rather than worked out later.
        removed.files.emplace_back(path, inTrash);
    }
    // Recorded only when all files have gone. Removals stack up, and undoRemove() takes the newest
    // first.
    removed_.push_back(std::move(removed));
    say(tr("系統 %1 をごみ箱に移しました（元に戻す：Ctrl+Z）").arg(number));
    refresh();
    return true;
}

bool RouteListWindow::undoRemove() {
    if (removed_.empty())
        return false;
    // A copy, since the entry is popped below while its number is still needed for the message and
    // the selection.
    const Removed last = removed_.back();
    // All original paths are checked before the first file moves, so a refusal leaves the trash
    // untouched. The entry stays on the stack, and undo can be tried again once the newer files
    // are gone.
    for (const auto& [original, trashed] : last.files)
        if (QFileInfo::exists(original)) {
            showMessage(tr("系統 %1 は新しく作られています。戻せません。").arg(last.number),
                        static_cast<int>(MessageIcon::Warning));
            return false;
        }
    for (const auto& [original, trashed] : last.files) {
        if (!QFile::rename(trashed, original)) {
            showMessage(tr("ごみ箱から戻せませんでした。\n%1").arg(QDir::toNativeSeparators(trashed)),
                        static_cast<int>(MessageIcon::Critical));
            return false;
        }
        // Done only after the rename succeeded; until then the trash still needs its note.
        forgetTrashNote(trashed);
    }
    removed_.pop_back();
    say(tr("系統 %1 を戻しました").arg(last.number));
    refresh();
    connect(
        this, &RouteListWindow::listed, this, [this, n = last.number] { selectRoute(n); },
        Qt::SingleShotConnection);
    return true;
}
