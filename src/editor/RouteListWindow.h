#pragma once

#include "RouteEditorEntry.h"
#include "RouteListing.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RouteListFilter;
class RouteListModel;
class RouteStripPanel;

// The route list "路線一覧": every route of the fare and broadcast folders, searchable by a stop's
// name or reading. From a row the route is set on the panel, opened in the editor, duplicated under
// the first free number, exported as the route tool's CSV or moved to the desktop's trash (undone
// while the window is open). The folders are read on a worker.
class RouteListWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit RouteListWindow(RouteListServices services, QWidget* parent = nullptr);
    ~RouteListWindow() override;

    // Where an export goes, asked with a suggested path; empty: cancelled. Tests answer it.
    using FileAsker = std::function<QString(const QString& suggested)>;
    void setExportAsker(FileAsker asker) { askExportFile_ = std::move(asker); }

    // Reads the folders again (on the worker); the list follows when it is done.
    void refresh();
    // Waits for the reading under way (for tests).
    void settle();

    QLineEdit& searchField() { return *search_; }
    QTableView& table() { return *table_; }
    RouteListModel& model() { return *model_; }
    // The route numbers as listed now, filtered and sorted.
    std::vector<int> shownNumbers() const;
    // The route of the current row; 0 when none.
    int currentNumber() const;
    // Chooses route n, at once or when the reading under way is listed.
    Q_INVOKABLE void selectRoute(int number);

    void setOnPanel();
    void openInEditor();
    // Copies the current route's files to the first free number; that number, 0 when it failed.
    int duplicate();
    bool exportTo(const QString& farePath);
    void chooseAndExport();
    bool removeToTrash();
    bool undoRemove();
    bool canUndo() const { return !removed_.empty(); }
    RouteStripPanel& strip() { return *strip_; }
    // The current route's strip lights the stop the panel shows, when it shows that route.
    void showPanelStop();

signals:
    void listed();

protected:
    // Back from the editor or a file manager, the list reads the folders again.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildActions();
    void showListing();
    void updateButtons();
    void say(const QString& text);
    void showMessage(const QString& text, int icon);

    RouteListServices services_;
    RouteListModel* model_ = nullptr;
    RouteListFilter* filter_ = nullptr;
    QLineEdit* search_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* status_ = nullptr;
    RouteStripPanel* strip_ = nullptr;
    QPushButton* setButton_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* duplicateButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QFutureWatcher<std::vector<RouteListing::Route>> reading_;
    int keepSelected_ = 0;
    bool readAgain_ = false;
    bool readingShown_ = true; // false from a read started until the list shows it
    // Each removal: the files as they were and where the trash keeps them.
    struct Removed {
        int number = 0;
        std::vector<std::pair<QString, QString>> files;
    };
    std::vector<Removed> removed_;
    FileAsker askExportFile_;
};
