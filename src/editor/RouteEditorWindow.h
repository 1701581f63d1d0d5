#pragma once

#include "EditedRouteFiles.h"
#include "RouteChecks.h"
#include "RouteEditorEntry.h"
#include "platform/JoinedThread.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>

class Pronunciations;
class QAction;
class QLabel;
class QListWidget;
class QTableView;
class QTemporaryDir;
class RouteStripPanel;
class StopTableModel;
class TapeTableModel;

// The route editor: the stops of route N with their fares (a triangle of fares from every earlier
// ticket) and its announcements, each a table on its model, every edit undoable. It checks before
// it saves, saves N.hy3 and Ntp.csv together (keeping .bak copies), shows the route on the panel
// from a temporary copy, and speaks a row through the program's voice.
class RouteEditorWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit RouteEditorWindow(RouteEditorServices services, QWidget* parent = nullptr);
    ~RouteEditorWindow() override;

    // Asks for a stop's reading (hiragana); nothing when the user cancels. Tests answer it.
    using ReadingAsker = std::function<std::optional<QString>(const QString& stopName)>;
    void setReadingAsker(ReadingAsker asker) { askReading_ = std::move(asker); }

    StopTableModel& stopModel() { return *stops_; }
    TapeTableModel& tapeModel() { return *tape_; }
    QTableView& stopView() { return *stopView_; }
    QTableView& tapeView() { return *tapeView_; }
    RouteStripPanel& strip() { return *strip_; }
    // The strip as the stops are now, the panel's stop lit when it shows this route.
    void showStrip();
    QUndoStack& undoStack() { return undo_; }
    Pronunciations& pronunciations() { return *pronunciations_; }
    int routeNo() const { return services_.routeNo; }

    // The checks, listed below the tables; true when there is nothing to fix.
    bool check();
    const std::vector<RouteChecks::Problem>& problems() const { return problems_; }
    // The cell of a listed problem becomes the current one.
    void goToProblem(int index);
    // Checks and saves route routeNo(); false when a check or the writing fails (said in a box).
    bool save();
    // Saves as another route, asking before replacing that route's files.
    bool saveAs(int routeNo);
    // An empty route under the first free number, once the changes are saved or let go; false
    // when the user keeps them.
    bool newRoute();

    // Stops: at the current row.
    void insertStop();
    void appendStop();
    void removeStop();
    void moveStop(int delta);
    void pasteBlock(const QString& tabSeparated);
    void fillByRule(int base, int step, bool selectionOnly);
    // The usual "次は、…です。" rows from the stop names; false when cancelled.
    bool makeAnnouncementsFromStops();
    // Speaks an announcement row (0-based).
    void playRow(int row);
    // The route as it is now on the panel, at the current stop's row.
    bool previewCurrentStop();

    // Reads the CSV on a worker, the window going on meanwhile; once read, the table is replaced
    // (one command) or a box says why not, and importFinished tells which. False when an import is
    // under way already.
    bool importFareCsv(const QString& path);
    bool importTapeCsv(const QString& path);
    bool importing() const { return importUnderWay_; }
    // For tests: returns once the import under way has finished and been taken in.
    void waitForImport();

    // Where the route came from, as the source file beside its fare file says, in a box.
    void showRouteSource();
    // Whose work the program uses and under which licence, in a box.
    void showCredits();
    // The line at the foot of the window naming where the route came from.
    QString sourceLine() const;

signals:
    void importFinished(bool ok);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTables();
    void buildActions();
    void load();
    void showMessage(const QString& text, int icon);
    void updateTitle();
    void updateSourceLine();
    int currentStopRow() const;
    QTableView* focusedTable() const;
    bool writeTo(int routeNo);
    void chooseAndImport(bool fares);
    void chooseAndExport(bool fares);
    void askFillRule();
    // Asks about unsaved changes: true when they are saved or let go.
    bool changesSettled();
    bool startImport(bool fares, const QString& path);
    void takeImport();

    RouteEditorServices services_;
    QUndoStack undo_;
    std::unique_ptr<Pronunciations> pronunciations_;
    StopTableModel* stops_ = nullptr;
    TapeTableModel* tape_ = nullptr;
    QTableView* stopView_ = nullptr;
    QTableView* tapeView_ = nullptr;
    QListWidget* problemList_ = nullptr;
    QLabel* voiceNote_ = nullptr;
    RouteStripPanel* strip_ = nullptr;
    QLabel* sourceLine_ = nullptr;
    std::vector<RouteChecks::Problem> problems_;
    std::unique_ptr<QTemporaryDir> previewFolder_;
    ReadingAsker askReading_;
    std::vector<QAction*> importActions_;
    bool importingFares_ = false;
    bool importUnderWay_ = false;
    QFutureWatcher<EditedRouteFiles::Imported> importWatcher_;
    JoinedThread importThread_; // joined first, before the watcher and the tables go
};
