/*
 * Lets the user load a transit feed, pick a route and then a stop pattern or a single departure,
 * and write that trip out under a route number. Two background jobs do the reading: startListing
 * ends in listingDone, which fills listing_, and startImport ends in importDone, which writes the
 * result or keeps it in withFaults_. The workers get copies of their input and touch no widget;
 * progress and results come back through the two future watchers. work_ tells the end handlers
 * whether a result is still wanted, so setBusy has to run before a job starts. The lists refill in
 * a chain, showRoutes to showPatterns to updateButtons, and pending_ keeps the choices an import
 * was started with.
 */
#include "GtfsImportDialog.h"

#include "gtfs/FeedMessages.h"

#include "companion/Companion.h"
#include "gtfs/RouteFiles.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Free functions have no tr(), so the dialog's class name is passed as the translation context by
// hand, here and in the helpers below.
QString title() {
    return QCoreApplication::translate("GtfsImportDialog", "GTFS-JP から取り込む");
}
// "9:50 発" from the feed's "09:50:00"; the feed's own text where it is no time.
QString departureCaption(const RouteCatalog::Departure& d) {
    // Negative seconds mark a departure without a usable time. The trip id is added so that
    // several such departures can still be told apart.
    if (d.seconds < 0)
        return (d.time.isEmpty() ? QCoreApplication::translate("GtfsImportDialog", "時刻なし") : d.time) +
               QCoreApplication::translate("GtfsImportDialog", "（") + d.tripId +
               QCoreApplication::translate("GtfsImportDialog", "）");
    // 35400 seconds give 35400 / 3600 = 9 and 590 % 60 = 50, so "9:50". The hour is not wrapped at
    // 24: 90600 seconds show as "25:10". The trip id goes in last, so a "%1" inside it is not
    // taken for a place marker.
    return QCoreApplication::translate("GtfsImportDialog", "%1:%2 発（%3）")
        .arg(d.seconds / 3600)
        .arg(d.seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(d.tripId);
}

QString noFares() {
    return QCoreApplication::translate("GtfsImportDialog",
                                       "この GTFS には運賃がありません。運賃 0 で取り込めます");
}
const QString kCrLf = QStringLiteral("\r\n");
// The range of the progress bar and the scale of the values the workers report. Both have to use
// this constant, or the bar would not fill at the end.
constexpr int kProgressSteps = 1000;

// The companion's filter: description NUL pattern NUL, closed by one more NUL.
QString zipFilter() {
    // The NULs are added as characters of the QString, which keeps its own length, so the text
    // does not end at the first of them.
    return QCoreApplication::translate("GtfsImportDialog", "GTFS-JP の zip ファイル(*.zip)") + QChar(u'\0') +
           QStringLiteral("*.zip") + QChar(u'\0') + QChar(u'\0');
}

// Reports a load's bytes as steps of the bar, and hands on a cancel.
template <typename T> GtfsFeed::Progress promiseProgress(QPromise<T>& promise) {
    // The callback holds the promise by reference, so it may be called only while the worker
    // function that was given the promise is still running.
    return [&promise](qint64 done, qint64 total) {
        // Cancelling a future only sets a flag. The worker learns of it here, at its next progress
        // report, through the false it gets back.
        if (promise.isCanceled())
            return false;
        // Multiplied in 64 bits before dividing: 512 of 2048 bytes give 512000 / 2048 = 250 steps,
        // where dividing first would give 0. An unknown or zero total leaves the bar at 0 and
        // avoids a division by zero.
        promise.setProgressValue(total > 0 ? static_cast<int>(done * kProgressSteps / total) : 0);
        return true;
    };
}

QString routeCaption(const RouteCatalog::Route& route) {
    QStringList names;
    for (const QString& name : {route.shortName, route.longName})
        if (!name.isEmpty())
            names.push_back(name);
    // Short name "12" and long name "駅前線" of route R7 become "12 駅前線（R7）". A route with neither
    // name is shown by its bare id, so no entry is blank.
    return names.isEmpty()
               ? route.routeId
               : names.join(QLatin1Char(' ')) + QCoreApplication::translate("GtfsImportDialog", "（") +
                     route.routeId + QCoreApplication::translate("GtfsImportDialog", "）");
}

// The nearest folder of a file that is there, when it may not be written: the file's own folder, or
// the folder that its missing folders would be made in.
QString readOnlyFolder(std::initializer_list<QString> paths) {
    for (const QString& path : paths) {
        // For D:/fares/new/5.hy3 where only D:/fares is there, the climb starts at D:/fares/new
        // and stops at D:/fares, the folder in which "new" would have to be made. The isRoot test
        // ends the loop when not even the drive is there.
        QFileInfo folder(QFileInfo(path).absolutePath());
        while (!folder.exists() && !folder.isRoot())
            folder = QFileInfo(folder.absolutePath());
        // A path whose root is missing too is passed over, since being read-only is not its
        // problem. The first folder that matches is returned, and an empty string means there is
        // no hint to give.
        if (folder.exists() && !folder.isWritable())
            return QDir::toNativeSeparators(folder.absoluteFilePath());
    }
    return QString();
}

QString readOnlyHint(const QString& folder) {
    return QCoreApplication::translate("GtfsImportDialog",
                                       "フォルダー %1 は読み取り専用のため書き込めません。")
               .arg(folder) +
           kCrLf +
           QCoreApplication::translate(
               "GtfsImportDialog",
               "設定... の「運賃データと放送用データ」で書き込めるフォルダーを選んでください。");
}

QPushButton* makeButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Push buttons in a QDialog are auto-default from the start, so Enter in the path field would
    // press one of them as well as start the loading.
    button->setAutoDefault(false);
    button->setAccessibleName(text);
    return button;
}

QLabel* makeLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // The text has to end in a one-character colon, as the labels below do: whatever stands last
    // is cut off.
    buddy->setAccessibleName(text.chopped(1)); // without the colon
    return label;
}

} // namespace

GtfsImportDialog::GtfsImportDialog(MessageBox& messages, Companion& companion, const QString& fareFolder,
                                   const QString& tapeFolder, SetRoute setRoute, QWidget* parent)
    : QDialog(parent), messages_(messages), companion_(companion), fareFolder_(fareFolder),
      tapeFolder_(tapeFolder), setRoute_(std::move(setRoute)) {
    // Looks like the options dialog it is opened from.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowTitle(title());
    // The controls have to exist before they are connected, and filling them first means their
    // starting values set off no reactions. The route number is set after connecting, so by then
    // updateButtons must find its widgets in place. setBusy comes last and brings visibility and
    // enabling into line with the idle state.
    buildControls();
    connectReactions();
    routeNo->setValue(firstFreeRouteNo());
    setBusy(Work::None, tr("GTFS-JP の zip ファイルかフォルダーを選んでください。"));
}

void GtfsImportDialog::reject() {
    // Runs before the dialog closes, so work_ is already None when a late result arrives and the
    // end handler drops it.
    stopWork();
    QDialog::reject();
}

// Never waits for the worker: one stuck in a read (a stalled share) is left to end by itself. It
// holds copies of all it uses, and its result is dropped with its future when it returns.
GtfsImportDialog::~GtfsImportDialog() {
    listingWatcher_.cancel();
    importWatcher_.cancel();
}

// The work is told to stop and the dialog is free at once; what the worker still reports is
// ignored, since the work it belongs to is over.
void GtfsImportDialog::stopWork() {
    // Cancelling does not wait. It marks the futures, and the worker sees the mark at its next
    // progress report.
    listingWatcher_.cancel();
    importWatcher_.cancel();
    // Closing an idle dialog also comes through here. Without this return it would change the
    // status line and emit workFinished for work that was never started.
    if (work_ == Work::None)
        return;
    // The message is chosen from the old work_ while the arguments are evaluated, before setBusy
    // overwrites it.
    setBusy(Work::None,
            work_ == Work::Listing ? tr("読み込みを中止しました。") : tr("取り込みを中止しました。"));
    // Emitted after work_ is reset, so a listener that asks busy() gets false.
    emit workFinished();
}

// Lays the controls out from top to bottom in the order they are used. Texts and ranges are set
// here and reactions in connectReactions, so nothing here may count on a slot running.
void GtfsImportDialog::buildControls() {
    auto* layout = new QVBoxLayout(this);
    fareNote = new QLabel(noFares(), this);
    fareNote->setAccessibleName(noFares());
    fareNote->setWordWrap(true);
    fareNote->setVisible(false);
    layout->addWidget(fareNote);

    feedPath = new QLineEdit(this);
    chooseZip = makeButton(tr("zip ファイル..."), this);
    chooseFolder = makeButton(tr("フォルダー..."), this);
    loadFeed = makeButton(tr("読み込む"), this);
    layout->addWidget(makeLabel(tr("GTFS-JP のデータ（zip ファイルまたはフォルダー）："), feedPath, this));
    auto* feedRow = new QHBoxLayout;
    feedRow->addWidget(feedPath, 1);
    feedRow->addWidget(chooseZip);
    feedRow->addWidget(chooseFolder);
    feedRow->addWidget(loadFeed);
    layout->addLayout(feedRow);

    progress = new QProgressBar(this);
    // Matches the scale in promiseProgress, so reported values can go to the bar unchanged.
    progress->setRange(0, kProgressSteps);
    progress->setAccessibleName(tr("進み具合"));
    cancelWork = makeButton(tr("中止"), this);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress, 1);
    progressRow->addWidget(cancelWork);
    layout->addLayout(progressRow);
    status = new QLabel(this);
    status->setWordWrap(true);
    // Room for the two lines a fault summary takes, whatever the lists below ask for.
    status->setMinimumHeight(status->fontMetrics().lineSpacing() * 2 + 4);
    layout->addWidget(status);

    routeSearch = new QLineEdit(this);
    routeSearch->setPlaceholderText(tr("停留所名または路線名で探す"));
    routeSearch->setClearButtonEnabled(true);
    routeList = new QComboBox(this);
    routeList->setMaxVisibleItems(20);
    auto* routeRow = new QHBoxLayout;
    routeRow->addWidget(makeLabel(tr("路線："), routeList, this));
    routeRow->addWidget(routeList, 2);
    routeRow->addWidget(makeLabel(tr("路線の検索："), routeSearch, this));
    routeRow->addWidget(routeSearch, 1);
    layout->addLayout(routeRow);

    patternList = new QTreeWidget(this);
    patternList->setHeaderLabels({tr("行先"), tr("停留所数"), tr("始発"), tr("終着"), tr("便数")});
    patternList->setRootIsDecorated(true);
    patternList->setMinimumHeight(140);
    patternList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(makeLabel(tr("運行パターン："), patternList, this));
    layout->addWidget(patternList, 1);
    poleNames = new QCheckBox(tr("のりばの名前をそのまま使う（親停留所の名前にしない）"), this);
    poleNames->setAccessibleName(poleNames->text());
    layout->addWidget(poleNames);
    englishAnnouncements = new QCheckBox(tr("英語の放送も入れる（The next stop is …）"), this);
    englishAnnouncements->setAccessibleName(tr("英語の放送も入れる"));
    englishAnnouncements->setToolTip(
        tr("放送文ごとに英語の文を加えます。名前は路線データの英語名、なければ読みのローマ字です。"));
    layout->addWidget(englishAnnouncements);

    routeNo = new QSpinBox(this);
    routeNo->setRange(1, kMaxRouteNo);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(makeLabel(tr("系統番号："), routeNo, this));
    numberRow->addWidget(routeNo);
    numberRow->addStretch(1);
    layout->addLayout(numberRow);
    targetFolder = new QLabel(this);
    targetFolder->setWordWrap(true);
    targetFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    targetFolder->setAccessibleName(tr("書き出し先"));
    // Worked out once: the two folders are fixed when the dialog is made.
    targetFolder->setText(targetFolderText());
    layout->addWidget(targetFolder);

    faultList = new QListWidget(this);
    faultList->setMinimumHeight(90);
    layout->addWidget(makeLabel(tr("取り込みの問題："), faultList, this));
    layout->addWidget(faultList);

    // What can be done with the route just written.
    setWritten = makeButton(tr("表示器に設定"), this);
    editWritten = makeButton(tr("編集で開く"), this);
    listWritten = makeButton(tr("一覧で表示"), this);
    auto* followUps = new QHBoxLayout;
    // Hidden until offerFollowUps shows the ones that have a callback, after a route has been
    // written.
    for (QPushButton* b : {setWritten, editWritten, listWritten}) {
        b->setVisible(false);
        followUps->addWidget(b);
    }
    followUps->addStretch(1);
    layout->addLayout(followUps);

    importButton = makeButton(tr("取り込む"), this);
    writeAnyway = makeButton(tr("それでも書き出す"), this);
    closeButton = makeButton(tr("閉じる"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(importButton);
    buttons->addWidget(writeAnyway);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    resize(720, 620);
}

void GtfsImportDialog::connectReactions() {
    connect(chooseZip, &QPushButton::clicked, this, &GtfsImportDialog::chooseZipFile);
    connect(chooseFolder, &QPushButton::clicked, this, &GtfsImportDialog::chooseFeedFolder);
    connect(loadFeed, &QPushButton::clicked, this, &GtfsImportDialog::startListing);
    connect(feedPath, &QLineEdit::returnPressed, this, &GtfsImportDialog::startListing);
    connect(feedPath, &QLineEdit::textChanged, this, &GtfsImportDialog::updateButtons);
    connect(cancelWork, &QPushButton::clicked, this, &GtfsImportDialog::stopWork);
    // The two watchers are different template types, so they are cast to their common base to
    // share one loop.
    for (auto* watcher : {static_cast<QFutureWatcherBase*>(&listingWatcher_),
                          static_cast<QFutureWatcherBase*>(&importWatcher_)})
        connect(watcher, &QFutureWatcherBase::progressValueChanged, progress, &QProgressBar::setValue);
    connect(&listingWatcher_, &QFutureWatcherBase::finished, this, &GtfsImportDialog::listingDone);
    connect(&importWatcher_, &QFutureWatcherBase::finished, this, &GtfsImportDialog::importDone);
    connect(routeList, &QComboBox::currentIndexChanged, this, &GtfsImportDialog::showPatterns);
    // Pole names and station names can differ, so switching between them can change which routes
    // match the search as well as the stops shown. The whole route list is therefore rebuilt, not
    // just the patterns.
    connect(poleNames, &QCheckBox::toggled, this, &GtfsImportDialog::showRoutes);
    connect(routeSearch, &QLineEdit::textChanged, this, &GtfsImportDialog::showRoutes);
    connect(patternList, &QTreeWidget::currentItemChanged, this, &GtfsImportDialog::updateButtons);
    connect(routeNo, &QSpinBox::valueChanged, this, &GtfsImportDialog::updateButtons);
    // The lambdas read the callback members at the click, not now, so callbacks handed over later
    // by setFollowUps still take effect.
    connect(setWritten, &QPushButton::clicked, this, [this] { followUp(setRoute_); });
    connect(editWritten, &QPushButton::clicked, this, [this] { followUp(openInEditor_); });
    connect(listWritten, &QPushButton::clicked, this, [this] { followUp(showInList_); });
    connect(importButton, &QPushButton::clicked, this, &GtfsImportDialog::startImport);
    connect(writeAnyway, &QPushButton::clicked, this, [this] {
        if (withFaults_)
            write(*withFaults_);
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool GtfsImportDialog::busy() const {
    return work_ != Work::None;
}

void GtfsImportDialog::chooseZipFile() {
    const QString path =
        companion_.dialogs().ZlqFileDlg(this, 0, zipFilter(), QString(), tr("GTFS-JP の zip ファイルの選択"));
    // An empty path means nothing was chosen; the path and the feed already loaded stay as they
    // are.
    if (path.isEmpty())
        return;
    feedPath->setText(path);
    startListing();
}

void GtfsImportDialog::chooseFeedFolder() {
    const QString path =
        companion_.dialogs().ZlqFolderDlg(this, tr("GTFS-JP のフォルダーを選択してください"));
    if (path.isEmpty())
        return;
    feedPath->setText(path);
    startListing();
}

void GtfsImportDialog::startListing() {
    const QString path = feedPath->text().trimmed();
    // Return in the path field comes straight here without passing the load button, so the empty
    // path and the running job are checked again.
    if (path.isEmpty() || busy())
        return;
    // The import later reads this path and not the text field, so editing the field after loading
    // cannot pair the listed trips with another feed.
    loadedFeed_ = path;
    // Emptied before routeList->clear(), whose index change runs showPatterns. That then finds no
    // routes and empties the pattern list too.
    listing_ = {};
    withFaults_.reset();
    routeList->clear();
    faultList->clear();
    fareNote->setVisible(false);
    // work_ has to be Listing before the future is attached, because listingDone ignores an end
    // that comes while no listing is under way.
    setBusy(Work::Listing, tr("路線と運行パターンを読み込んでいます..."));
    // The path is captured by value and not through this, so a worker that outlives the dialog
    // does not reach into it.
    listingWatcher_.setFuture(QtConcurrent::run([path](QPromise<GtfsImport::Listing>& promise) {
        promise.addResult(GtfsImport::listRoutes(path, promiseProgress(promise)));
    }));
}

void GtfsImportDialog::listingDone() {
    // Turns away the end of cancelled work and a second report of the same end. takeResult below
    // empties the future, so it may run just once per job.
    if (work_ != Work::Listing)
        return;
    QFuture<GtfsImport::Listing> future = listingWatcher_.future();
    // A cancelled worker may have stored no result, and taking one that is not there is not
    // allowed. Both signs are checked before takeResult.
    const bool cancelled = future.isCanceled() || future.resultCount() == 0;
    GtfsImport::Listing listing = cancelled ? GtfsImport::Listing{} : future.takeResult();
    if (cancelled || listing.stopped) {
        setBusy(Work::None, tr("読み込みを中止しました。"));
    } else if (!listing.ok) {
        const QString error = FeedMessages::japanese(listing.error);
        // The work is marked as over before the message box opens, so the controls are usable
        // again and a repeated end report is ignored while it is up.
        setBusy(Work::None, tr("読み込めませんでした：") + error);
        messages_.show(tr("GTFS-JP のデータを読み込めませんでした。") + kCrLf + loadedFeed_ + kCrLf + error,
                       title(), MessageIcon::Critical);
    } else {
        // Stored before showRoutes, which reads the routes from listing_ and not from an argument.
        listing_ = std::move(listing);
        fareNote->setVisible(!listing_.hasFares);
        showRoutes();
        // Comes after showRoutes, so the count of loaded routes replaces the search message that
        // showRoutes sets when a search text is still in the field.
        setBusy(Work::None, tr("%1 路線を読み込みました。路線と運行パターンを選んでください。")
                                .arg(listing_.named(StopNaming::Station).size()));
    }
    emit workFinished();
}

namespace {

// Text as a search compares it: full- and half-width forms alike, case ignored.
QString searchForm(const QString& text) {
    // "ＢＵＳ１２" becomes "bus12" and half-width "ﾊﾞｽ" becomes "バス". Both sides of a comparison have
    // to pass through here.
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// The wanted text must already be in search form; only the feed's names are converted here. An
// empty text matches every route, and a hit in the id, the names, a headsign or a stop is enough.
bool routeMatches(const RouteCatalog::Route& route, const QString& wanted) {
    if (wanted.isEmpty())
        return true;
    for (const QString& name : {route.routeId, route.shortName, route.longName})
        if (searchForm(name).contains(wanted))
            return true;
    for (const RouteCatalog::StopPattern& pattern : route.patterns) {
        if (searchForm(pattern.headsign).contains(wanted))
            return true;
        for (const QString& stop : pattern.stops)
            if (searchForm(stop).contains(wanted))
                return true;
    }
    return false;
}

} // namespace

void GtfsImportDialog::showRoutes() {
    // The route is remembered by its id because its row changes with the filter.
    const QString current = routeList->currentData().toString();
    // Clearing and refilling would each move the current index and run showPatterns on a
    // half-filled list. With signals blocked it runs once, by the call at the end.
    const QSignalBlocker block(routeList);
    routeList->clear();
    const QString wanted = searchForm(routeSearch->text().trimmed());
    // Stops are found by the names the list shows, the poles' own where those are asked for.
    const auto& named = listing_.named(poleNames->isChecked() ? StopNaming::Pole : StopNaming::Station);
    for (const RouteCatalog::Route& route : named)
        if (routeMatches(route, wanted))
            routeList->addItem(routeCaption(route), route.routeId);
    // findData gives -1 when the filter has removed the earlier route, and max turns that into the
    // first row. In an empty list the index stays -1, which showPatterns checks.
    routeList->setCurrentIndex(std::max(0, routeList->findData(current)));
    // Without a search text, or before a feed is loaded, the status line keeps what it says.
    if (!wanted.isEmpty() && !named.empty())
        setStatus(routeList->count() == 0
                      ? tr("「%1」に合う路線はありません。").arg(routeSearch->text().trimmed())
                      : tr("「%1」に合う路線は %2 路線です。")
                            .arg(routeSearch->text().trimmed())
                            .arg(routeList->count()));
    showPatterns();
}

void GtfsImportDialog::showPatterns() {
    // Read before the tree is cleared, since clearing removes the current item that holds the trip
    // id.
    const QString trip = selectedTrip();
    patternList->clear();
    const auto& routes = listing_.named(poleNames->isChecked() ? StopNaming::Pole : StopNaming::Station);
    const QString routeId = routeList->currentData().toString();
    const auto route = std::find_if(routes.begin(), routes.end(),
                                    [&](const RouteCatalog::Route& r) { return r.routeId == routeId; });
    if (routeList->currentIndex() >= 0 && route != routes.end()) {
        for (const RouteCatalog::StopPattern& p : route->patterns) {
            // Where the bus goes: its headsign, else the last stop, as the announcement names it.
            const QString towards = p.headsign.trimmed().isEmpty() ? p.lastStop : p.headsign;
            auto* item = new QTreeWidgetItem(patternList, {towards, QString::number(p.stopCount), p.firstStop,
                                                           p.lastStop, QString::number(p.tripCount)});
            // Patterns and departures both keep their trip id in this role of column 0, so
            // selectedTrip need not know which level is selected.
            item->setData(0, Qt::UserRole, p.tripId);
            item->setToolTip(0, p.tripId);
            // The first pattern is selected provisionally and a later match replaces it. With
            // patterns T1, T2, T3 and T2 selected before, T1 is picked first and then T2; if no
            // trip matches, T1 stays.
            if (p.tripId == trip || patternList->topLevelItemCount() == 1)
                patternList->setCurrentItem(item);
            // Its trips by departure: the one picked is the one whose times the timetable run follows.
            for (const RouteCatalog::Departure& d : p.departures) {
                auto* departure = new QTreeWidgetItem(item, {departureCaption(d)});
                departure->setData(0, Qt::UserRole, d.tripId);
                departure->setToolTip(0, d.tripId);
                // The pattern's own trip is listed among its departures when d.tripId equals
                // p.tripId. The selection then stays on the pattern row, which stands for the same
                // trip.
                if (d.tripId == trip && d.tripId != p.tripId)
                    patternList->setCurrentItem(departure);
            }
        }
    }
    // Needed for an empty list too, where no new current item is set and the import button has to
    // go off.
    updateButtons();
}

QString GtfsImportDialog::selectedTrip() const {
    const QTreeWidgetItem* item = patternList->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void GtfsImportDialog::startImport() {
    const QString trip = selectedTrip();
    if (trip.isEmpty() || busy())
        return;
    const TripImport::Options options{poleNames->isChecked() ? StopNaming::Pole : StopNaming::Station,
                                      englishAnnouncements->isChecked()};
    // Freezes the choices of this import. The controls are free again once it ends, and write must
    // use the number picked now, not what the spin box says by then.
    pending_ = Pending{trip, options.naming, routeNo->value(), options.english};
    withFaults_.reset();
    faultList->clear();
    setBusy(Work::Import, tr("取り込んでいます..."));
    // Copied to a local so that the worker captures values and not the dialog.
    const QString path = loadedFeed_;
    importWatcher_.setFuture(QtConcurrent::run([path, trip, options](QPromise<GtfsImport::Import>& promise) {
        promise.addResult(GtfsImport::importTrip(path, trip, options, promiseProgress(promise)));
    }));
}

void GtfsImportDialog::importDone() {
    // As in listingDone, a cancelled import or a repeated end report stops here, so nothing is
    // written twice.
    if (work_ != Work::Import)
        return;
    QFuture<GtfsImport::Import> future = importWatcher_.future();
    const bool cancelled = future.isCanceled() || future.resultCount() == 0;
    GtfsImport::Import import = cancelled ? GtfsImport::Import{} : future.takeResult();
    if (cancelled || import.stopped) {
        setBusy(Work::None, tr("取り込みを中止しました。"));
    } else if (!import.ok) {
        const QString error = FeedMessages::japanese(import.error);
        setBusy(Work::None, tr("取り込めませんでした：") + error);
        messages_.show(tr("この運行パターンは取り込めませんでした。") + kCrLf + error, title(),
                       MessageIcon::Critical);
    } else {
        const TripImport::Result& result = import.result;
        // Faults and warnings are listed before anything is decided, so they can be read while a
        // question is open. Warnings alone do not hold back the writing.
        for (const TripImport::Fault& fault : result.faults)
            addProblem(FeedMessages::japanese(fault.message), fault.message);
        for (const QString& warning : result.warnings)
            addProblem(tr("注意：") + FeedMessages::japanese(warning), warning);
        if (result.faults.empty()) {
            // The null string leaves the status line alone, as write puts its own message there.
            // The dialog is idle first because write may open message boxes.
            setBusy(Work::None, QString());
            write(result);
        } else if (TripImport::onlyNoFares(result)) {
            setBusy(Work::None, QString());
            if (messages_.show(tr("この GTFS には運賃がありません。運賃 0 で取り込みますか？"), title(),
                               MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes) {
                write(result);
            } else {
                setStatus(tr("書き出していません。「それでも書き出す」で運賃 0 のまま書き出せます。"));
                withFaults_ = std::move(import.result);
                // The updateButtons call inside setBusy ran while withFaults_ was still empty, so
                // the button for writing anyway needs another update.
                updateButtons();
            }
        } else {
            setBusy(Work::None,
                    tr("問題が %1 件あるため、書き出していません。「それでも書き出す」で書き出せます"
                       "（見つからない運賃は 0、使えない文字は「?」になります）。")
                        .arg(TripImport::faultCount(result)));
            // The fault count above reads result, a reference into import, so the move has to come
            // after it.
            withFaults_ = std::move(import.result);
            updateButtons();
        }
    }
    emit workFinished();
}

QString GtfsImportDialog::folderOrWorking(const QString& folder) const {
    // A folder of nothing but spaces counts as empty too and stands for the working folder.
    return folder.trimmed().isEmpty() ? QDir::currentPath() : folder;
}

QString GtfsImportDialog::targetFolderText() const {
    const QString fares = QDir::toNativeSeparators(QDir(folderOrWorking(fareFolder_)).absolutePath());
    const QString tapes = QDir::toNativeSeparators(QDir(folderOrWorking(tapeFolder_)).absolutePath());
    // Both paths are made absolute first, so one folder given once relative and once in full is
    // recognised as the same and shown once.
    return fares == tapes ? tr("書き出し先：") + fares
                          : tr("書き出し先：運賃データ ") + fares + tr("、放送用データ ") + tapes;
}

// The first route number whose fare file is not there yet, so that nothing is replaced by default.
int GtfsImportDialog::firstFreeRouteNo() const {
    const QDir fares(folderOrWorking(fareFolder_));
    // With 1.hy3 and 2.hy3 in the folder and no 3.hy3, the result is 3. Gaps are used first: with
    // 1.hy3 and 3.hy3 it is 2.
    for (int n = 1; n < kMaxRouteNo; ++n)
        if (!fares.exists(QString::number(n) + QStringLiteral(".hy3")))
            return n;
    return 1;
}

void GtfsImportDialog::write(const TripImport::Result& result) {
    // Without a started import there is no route number to write under.
    if (!pending_)
        return;
    const int number = pending_->routeNo;
    const RouteFiles files(number, folderOrWorking(fareFolder_), folderOrWorking(tapeFolder_));
    // Comes before the folder is looked at, so the free-number test and the question about
    // replacing both see the files as recover() leaves them.
    files.recover();
    // Asked before writing, because afterwards this number's fare file exists and the number no
    // longer counts as free.
    const bool firstFree = number == firstFreeRouteNo();
    if (QFileInfo::exists(files.farePath()) &&
        messages_.show(tr("系統 %1 の運賃データ（%2）はすでにあります。置き換えますか？")
                           .arg(number)
                           .arg(QDir::toNativeSeparators(files.farePath())),
                       title(), MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
        // Declining leaves withFaults_ and pending_ as they are, so a kept import can still be
        // written after another look.
        setStatus(tr("書き出していません。"));
        return;
    }
    QString error;
    if (!files.write(result, &error)) {
        error = FeedMessages::japanese(error);
        // Looked up only after a failed write, to add advice to the error; it does not decide
        // whether to try.
        if (const QString folder = readOnlyFolder({files.farePath(), files.tapePath()}); !folder.isEmpty())
            error += kCrLf + readOnlyHint(folder);
        setStatus(tr("書き出せませんでした：") + error);
        messages_.show(tr("書き出せませんでした。") + kCrLf + error, title(), MessageIcon::Critical);
        return;
    }
    withFaults_.reset();
    updateButtons();
    setStatus(firstFree ? tr("空いている最初の番号、系統 %1 に書き出しました（%2 停留所）。")
                              .arg(number)
                              .arg(result.rows.size())
                        : tr("系統 %1 を書き出しました（%2 停留所）。").arg(number).arg(result.rows.size()));
    // The buttons are shown before the question, so they are there to use if the user answers No
    // and the dialog stays open.
    offerFollowUps(number);
    offerToSetRoute(number);
}

void GtfsImportDialog::setFollowUps(OpenRoute openInEditor, OpenRoute showInList) {
    // Takes effect at the next offerFollowUps; buttons already on show are not changed here.
    openInEditor_ = std::move(openInEditor);
    showInList_ = std::move(showInList);
}

void GtfsImportDialog::offerFollowUps(int number) {
    written_ = number;
    // A missing callback keeps its button hidden. The accessible names carry the number, which the
    // visible captions leave out.
    setWritten->setVisible(static_cast<bool>(setRoute_));
    editWritten->setVisible(static_cast<bool>(openInEditor_));
    listWritten->setVisible(static_cast<bool>(showInList_));
    setWritten->setAccessibleName(tr("系統 %1 を表示器に設定").arg(number));
    editWritten->setAccessibleName(tr("系統 %1 を編集で開く").arg(number));
    listWritten->setAccessibleName(tr("系統 %1 を一覧で表示").arg(number));
}

// The dialog has done its work: it closes and the route goes where it was asked to.
void GtfsImportDialog::followUp(const std::function<void(int)>& action) {
    // written_ is 0 until a route has been written, so no action can be run with a number that was
    // never used.
    if (!action || written_ == 0)
        return;
    const int number = written_;
    accept();
    action(number);
}

void GtfsImportDialog::offerToSetRoute(int number) {
    const QString text = tr("系統 %1 を取り込みました。今すぐこの系統を設定しますか？").arg(number) + kCrLf +
                         tr("（系統 %1 区間 1 でリセットします）").arg(number);
    if (messages_.show(text, title(), MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // The dialog closes first, so the panel is set with no import window in front of it.
    accept();
    if (setRoute_)
        setRoute_(number);
}

// The status line is read out by its accessible name, which therefore follows its text.
void GtfsImportDialog::setStatus(const QString& text) {
    status->setText(text);
    // An empty text would leave the line without a name to read out, so a general one stands in.
    status->setAccessibleName(text.isEmpty() ? tr("状態") : text);
}

// A problem in Japanese; the feed reader's own words stay in its tool tip.
void GtfsImportDialog::addProblem(const QString& text, const QString& original) {
    // Created with the list as its parent, the item is added and owned by it; faultList->clear()
    // deletes it.
    auto* item = new QListWidgetItem(text, faultList);
    item->setToolTip(original);
}

void GtfsImportDialog::setBusy(Work work, const QString& what) {
    // Set before anything else, because updateButtons at the end asks busy().
    work_ = work;
    const bool isBusy = work != Work::None;
    // Clears the value left by the previous job, which would otherwise show until the first
    // report.
    if (isBusy)
        progress->setValue(0);
    progress->setVisible(isBusy);
    cancelWork->setVisible(isBusy);
    cancelWork->setEnabled(isBusy);
    // Null and empty differ here: QString() keeps the present status text, while an empty but
    // non-null string would blank it.
    if (!what.isNull())
        setStatus(what);
    // The choices are locked while a job runs, so they still match pending_ when it ends. The
    // close button is left out on purpose of the list of locked widgets, as closing also stops the
    // work.
    for (QWidget* w :
         std::initializer_list<QWidget*>{feedPath, chooseZip, chooseFolder, loadFeed, routeSearch, routeList,
                                         patternList, poleNames, englishAnnouncements, routeNo})
        w->setEnabled(!isBusy);
    // Has to follow the loop, which enables the load button even when the path is empty;
    // updateButtons then corrects that.
    updateButtons();
}

void GtfsImportDialog::updateButtons() {
    const bool idle = !busy();
    loadFeed->setEnabled(idle && !feedPath->text().trimmed().isEmpty());
    importButton->setEnabled(idle && !selectedTrip().isEmpty());
    // Writing anyway applies to the import just made: another choice needs its own import.
    const bool sameChoice =
        pending_ && pending_->tripId == selectedTrip() && pending_->routeNo == routeNo->value() &&
        pending_->naming == (poleNames->isChecked() ? StopNaming::Pole : StopNaming::Station) &&
        pending_->english == englishAnnouncements->isChecked();
    // withFaults_ is kept when the choice changes. After an import for route 5, changing the
    // number to 6 turns the button off, and going back to 5 turns it on again without a new
    // import.
    writeAnyway->setEnabled(idle && withFaults_.has_value() && sameChoice);
}
