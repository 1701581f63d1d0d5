#pragma once

#include <QGroupBox>
#include <array>

class ColourButton;
class OptionChoosers;
class Q_Degit;
class QCheckBox;
class QComboBox;
class QLabel;

// Page 2 of the options: the digits' colours and the information digits.
class DigitPage final : public QGroupBox {
    Q_OBJECT
public:
    // The digits' colours, as Command8 is indexed.
    enum DigitColour : int { Back = 0, BaseFore = 1, Fore = 2 };
    // Check3: the information digits shown.
    enum InfoCheck : int {
        ShowStopOrder = 0,
        ShowTicketNumber = 1,
        ShowRouteNumber = 2,
        ShowDataColumn = 3,
        StopOrderFromZero = 4,
    };
    // Combo4: the cell of each information digit, and the data column shown.
    enum InfoList : int {
        StopOrderCell = 0,
        TicketNumberCell = 1,
        RouteNumberCell = 2,
        DataColumnCell = 3,
        DataColumn = 4,
    };

    DigitPage(const QString& title, OptionChoosers& choosers, QWidget* parent);

    // Shows the three colours of Command8 in the preview.
    void showPreviewColours();

    std::array<QGroupBox*, 2> Frame5{};
    std::array<QLabel*, 4> Label6{};
    std::array<ColourButton*, 3> Command8{}; // background, unlit, lit
    Q_Degit* Q_Degit1 = nullptr;             // preview of the three colours
    std::array<QCheckBox*, 5> Check3{};      // indexed as InfoCheck
    std::array<QComboBox*, 5> Combo4{};      // indexed as InfoList
    QLabel* Label7 = nullptr;

private:
    void fillLists();
    void nameControls();

    OptionChoosers& choosers_;
};
