#pragma once

#include "core/OptionStore.h"

#include <QGroupBox>
#include <array>

class OptionChoosers;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// Page 4 of the options: the sounds, with the sub-pages of the step sound (Frame2(1)) and the
// pre-announcement sound (Frame2(0)).
class SoundPage final : public QGroupBox {
    Q_OBJECT
public:
    // The sub-pages, as Option5 and Frame2 are indexed.
    enum SubPage : int { PreSoundPage = 0, StepSoundPage = 1 };

    SoundPage(const QString& title, OptionChoosers& choosers, QWidget* parent);

    std::array<QLabel*, 12> Label1{};               // 0..5, 7, 9..11
    std::array<QLineEdit*, 11> txtSelectSoundBox{}; // indexed as OptionStore::SoundBox
    std::array<QPushButton*, 11> cmdSelectSound{};
    std::array<QPushButton*, 2> Option5{};
    std::array<QGroupBox*, 2> Frame2{};
    QGroupBox* Frame8 = nullptr;
    QGroupBox* Frame9 = nullptr;
    std::array<QRadioButton*, 4> Option2Button{}; // indexed as OptionStore::SoundChoice
    std::array<QRadioButton*, 2> Option6Button{}; // indexed as OptionStore::PlayMode
    std::array<QRadioButton*, 2> Option7Button{}; // indexed as OptionStore::PlayMode
    QComboBox* Combo1List = nullptr;

private:
    // What tells one sub-page from the other.
    struct SubPageParts {
        QGroupBox*& methodFrame;
        std::array<QRadioButton*, 2>& method;
        QString syncCaption;
        QString asyncCaption;
        OptionStore::PlayMode defaultMode;
        OptionStore::SoundChoice always;
        OptionStore::SoundChoice byData;
        QString byDataCaption;
        OptionStore::SoundBox alwaysBox;
        OptionStore::SoundBox firstValueBox; // the boxes of the values 1..3 follow it
        std::size_t firstValueLabel;         // Label1 of the values 1..3
        bool columnRow;                      // the data column that chooses the sound
    };
    void buildSubPage(QGroupBox* page, const SubPageParts& parts);
    void chooseSound(std::size_t index);
    void nameControls();

    OptionChoosers& choosers_;
    QStackedWidget* soundPages_ = nullptr;
};
