#pragma once

#include <QGroupBox>
#include <array>
#include <functional>

class OptionChoosers;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Page 0 of the options: the fare data and broadcast data folders.
class FolderPage final : public QGroupBox {
    Q_OBJECT
public:
    FolderPage(const QString& title, OptionChoosers& choosers, QWidget* parent);

    // What the import button beside the fare folder opens.
    void setImportHandler(std::function<void()> handler) { importHandler_ = std::move(handler); }
    // What the route editor's button beside it opens.
    void setEditHandler(std::function<void()> handler) { editHandler_ = std::move(handler); }
    void setRouteListHandler(std::function<void()> handler) { listHandler_ = std::move(handler); }

    // Text2 and the controls beside it.
    enum Folder : int { FareFolder = 0, BroadcastFolder = 1 };

    // Indexed as Folder.
    std::array<QLabel*, 2> Label3{};
    std::array<QLineEdit*, 2> Text2{};
    std::array<QPushButton*, 2> Command3{};  // folder chooser
    std::array<QPushButton*, 2> Command10{}; // opens the folder
    QPushButton* cmdGtfsImport = nullptr;    // GTFS-JP から取り込む…
    QPushButton* cmdRouteEditor = nullptr;   // 路線データの編集…
    QPushButton* cmdRouteList = nullptr;     // 路線一覧…
    // The language of the program's words, kept in the user's configuration (not the settings
    // file); it takes effect at the next start.
    QComboBox* cboLanguage = nullptr;
    // Serving the display to browsers, kept in the user's configuration too, from the next start.
    QCheckBox* chkServe = nullptr;
    QComboBox* cboServeAddress = nullptr; // this computer only, or every address
    QLineEdit* txtServePort = nullptr;
    QLineEdit* txtServeToken = nullptr; // empty: a new token at each start
    QLabel* lblServeWarning = nullptr;  // what another address than loopback means

private:
    void openFolder(std::size_t index);
    void addLanguageChoice(QVBoxLayout* layout);
    void addServeChoice(QVBoxLayout* layout);
    void keepServeChoice();

    OptionChoosers& choosers_;
    std::function<void()> importHandler_;
    std::function<void()> editHandler_;
    std::function<void()> listHandler_;
};
