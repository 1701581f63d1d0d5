#pragma once

#include <QGroupBox>
#include <array>

class OptionChoosers;
class QLabel;
class QLineEdit;
class QPushButton;

// Page 0 of the options: the fare data and broadcast data folders.
class FolderPage final : public QGroupBox {
    Q_OBJECT
public:
    FolderPage(const QString& title, OptionChoosers& choosers, QWidget* parent);

    // Indexed as OptionStore::Folder.
    std::array<QLabel*, 2> Label3{};
    std::array<QLineEdit*, 2> Text2Box{};
    std::array<QPushButton*, 2> Command3{};  // folder chooser
    std::array<QPushButton*, 2> Command10{}; // opens the folder

private:
    void openFolder(std::size_t index);

    OptionChoosers& choosers_;
};
