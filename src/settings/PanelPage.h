#pragma once

#include <QGroupBox>
#include <array>

class ColourButton;
class OptionChoosers;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Page 1 of the options: the panel pictures and the ticket-number labels.
class PanelPage final : public QGroupBox {
    Q_OBJECT
public:
    // The backlight states, as Command5, Frame6, txtSelectPanel and Command6 are indexed.
    enum State : int { Off = 0, On1 = 1, On2 = 2 };
    // The panel-picture option buttons (Option3): automatic or individual, then per state the
    // built-in picture or the user's file.
    enum PanelOption : int {
        Auto = 0,
        Individual = 1,
        On1User = 2,
        On1BuiltIn = 3,
        On2BuiltIn = 4,
        On2User = 5,
        OffUser = 6,
        OffBuiltIn = 7,
    };
    static constexpr std::array<PanelOption, 3> kBuiltInOption{OffBuiltIn, On1BuiltIn, On2BuiltIn};
    static constexpr std::array<PanelOption, 3> kUserOption{OffUser, On1User, On2User};

    PanelPage(const QString& title, OptionChoosers& choosers, QWidget* parent);

    // The labels' switch and colours as the settings record starts them, set before the settings
    // file is read.
    void applyStartDefaults();

    QCheckBox* Check1 = nullptr; // 整理券番号自動表示機能を使用; enables Frame3
    QFrame* Frame3 = nullptr;
    QLabel* Label15 = nullptr;
    std::array<QLabel*, 6> Label4{};         // 1..5
    std::array<ColourButton*, 3> Command5{}; // label colour at OFF, ON1, ON2
    QComboBox* Combo2 = nullptr;             // label style
    QCheckBox* Check2 = nullptr;             // zero pad
    QGroupBox* Frame4 = nullptr;
    std::array<QRadioButton*, 8> Option3{};
    std::array<QGroupBox*, 3> Frame6{}; // picture of OFF, ON1, ON2
    std::array<QLineEdit*, 3> txtSelectPanel{};
    std::array<QPushButton*, 3> Command6{}; // picture chooser
    std::array<QLabel*, 2> Label5{};        // 1
    QLabel* Label12 = nullptr;              // the yellow strip behind Label5(1)

private:
    QGroupBox* buildPictureFrame(QWidget* parent, const QString& title, State state);
    void AddComboItem();
    void updatePictureFrames();
    void choosePanelPicture(std::size_t state);
    void nameControls();

    OptionChoosers& choosers_;
};
