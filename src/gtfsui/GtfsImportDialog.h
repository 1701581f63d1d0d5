#pragma once

#include "gtfs/GtfsImport.h"
#include "gtfs/RouteFiles.h"

#include <QDialog>
#include <QFutureWatcher>
#include <functional>
#include <optional>

class Companion;
class MessageBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// The import dialog "GTFS-JP から取り込む…": a thin window on GtfsImport. The user chooses a feed
// folder or zip (through the companion's choosers); its routes and stop patterns load on a worker
// with a progress bar and a cancel button; a route, a pattern and a route number are picked; the
// import runs on the worker too, lists the faults as the route tool does, and writes the files into
// the fare and broadcast folders (the working folder where one is empty), asking before it replaces
// a fare file. Afterwards it offers to set the route on the panel through the callback.
class GtfsImportDialog final : public QDialog {
    Q_OBJECT
public:
    // Sets route N from section 1, as 系統 N 区間 1 リセット does.
    using SetRoute = std::function<void(int routeNo)>;

    GtfsImportDialog(MessageBox& messages, Companion& companion, const QString& fareFolder,
                     const QString& tapeFolder, SetRoute setRoute, QWidget* parent = nullptr);
    ~GtfsImportDialog() override;

    static constexpr int kMaxRouteNo = RouteFiles::kLargestRouteNo;

    // Controls, public for tests.
    QLabel* fareNote = nullptr; // shown for a feed without fares
    QLineEdit* feedPath = nullptr;
    QPushButton* chooseZip = nullptr;
    QPushButton* chooseFolder = nullptr;
    QPushButton* loadFeed = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* cancelWork = nullptr;
    QLineEdit* routeSearch = nullptr; // narrows the route list to routes whose name or a stop matches
    QComboBox* routeList = nullptr;
    QTreeWidget* patternList = nullptr;
    QCheckBox* poleNames = nullptr;
    QCheckBox* englishAnnouncements = nullptr;
    QSpinBox* routeNo = nullptr;
    QListWidget* faultList = nullptr;
    QLabel* status = nullptr;
    QLabel* targetFolder = nullptr; // where the files are written
    QPushButton* importButton = nullptr;
    QPushButton* writeAnyway = nullptr;
    QPushButton* closeButton = nullptr;

    bool busy() const;

    // What it offers beside setting a written route: opening it in the editor, showing it in the
    // route list. Either may be missing.
    using OpenRoute = std::function<void(int routeNo)>;
    void setFollowUps(OpenRoute openInEditor, OpenRoute showInList);
    // Shown once a route is written, for that route.
    QPushButton* setWritten = nullptr;
    QPushButton* editWritten = nullptr;
    QPushButton* listWritten = nullptr;

public slots:
    // Closing stops the work under way and returns at once.
    void reject() override;

signals:
    // A load or an import on the worker has ended (done, failed or cancelled).
    void workFinished();

private:
    // The work under way, from its start until its result is shown. A watcher may report the end
    // of a work twice (when the work ends while the watcher is being attached): only the first counts.
    enum class Work { None, Listing, Import };

    void buildControls();
    void connectReactions();
    void chooseZipFile();
    void chooseFeedFolder();
    void startListing();
    void stopWork();
    void listingDone();
    void showRoutes();
    void showPatterns();
    void startImport();
    void importDone();
    void write(const TripImport::Result& result);
    void offerToSetRoute(int number);
    void offerFollowUps(int number);
    void followUp(const std::function<void(int)>& action);
    void setBusy(Work work, const QString& what);
    void setStatus(const QString& text);
    void addProblem(const QString& text, const QString& original);
    void updateButtons();
    QString selectedTrip() const;
    QString folderOrWorking(const QString& folder) const;
    QString targetFolderText() const;
    int firstFreeRouteNo() const;

    MessageBox& messages_;
    Companion& companion_;
    QString fareFolder_;
    QString tapeFolder_;
    SetRoute setRoute_;
    OpenRoute openInEditor_;
    OpenRoute showInList_;
    int written_ = 0; // the route last written; 0: none yet

    QString loadedFeed_;
    GtfsImport::Listing listing_;
    QFutureWatcher<GtfsImport::Listing> listingWatcher_;
    QFutureWatcher<GtfsImport::Import> importWatcher_;
    // The trip, naming and route number of the import under way, and its result with faults, kept for
    // "それでも書き出す" while the choice stays the same.
    struct Pending {
        QString tripId;
        StopNaming naming;
        int routeNo;
        bool english = false;
    };
    std::optional<Pending> pending_;
    std::optional<TripImport::Result> withFaults_;
    Work work_ = Work::None;
};
