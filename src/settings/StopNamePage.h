#pragma once

#include <QGroupBox>
#include <array>

class ColourButton;
class OptionChoosers;
class QCheckBox;
class QComboBox;
class QLabel;

// Page 3 of the options: the stop-name display.
class StopNamePage final : public QGroupBox {
    Q_OBJECT
public:
    // The stop name's colours, as Command9 is indexed.
    enum StopNameColour : int { Back = 0, Fore = 1 };

    StopNamePage(const QString& title, OptionChoosers& choosers, QWidget* parent);

    std::array<QLabel*, 2> Label8{};
    std::array<ColourButton*, 2> Command9{}; // background, dots
    QLabel* Label9 = nullptr;
    QComboBox* Combo3 = nullptr; // font option, nothing selected at first
    QCheckBox* Check4 = nullptr; // bold glyphs

private:
    OptionChoosers& choosers_;
};
