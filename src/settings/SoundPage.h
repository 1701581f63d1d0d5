#pragma once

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
    // txtSelectSound
    enum SoundBox : int {
        RouteSetSound = 0,
        ResetSound = 1,
        UnusedSound = 2, // never shown, so that the boxes are indexed as the sounds are
        PreSoundFile = 3,
        PreSound1 = 4,
        PreSound2 = 5,
        PreSound3 = 6,
        StepSoundFile = 7,
        StepSound1 = 8,
        StepSound2 = 9,
        StepSound3 = 10,
    };
    // Option2: the step sound's choice (0, 1) and the pre-announcement sound's (2, 3).
    enum SoundChoice : int {
        StepSoundAlways = 0,
        StepSoundByColumn = 1,
        PreSoundAlways = 2,
        PreSoundByFlag = 3
    };
    // Option6 (step sound), Option7 (pre-announcement sound): wait for the sound's end, or not.
    enum PlayMode : int { PlaySync = 0, PlayAsync = 1 };

    SoundPage(const QString& title, OptionChoosers& choosers, QWidget* parent);

    std::array<QLabel*, 12> Label1{};            // 0..5, 7, 9..11
    std::array<QLineEdit*, 11> txtSelectSound{}; // indexed as SoundBox
    std::array<QPushButton*, 11> cmdSelectSound{};
    std::array<QPushButton*, 2> Option5{};
    std::array<QGroupBox*, 2> Frame2{};
    QGroupBox* Frame8 = nullptr;
    QGroupBox* Frame9 = nullptr;
    std::array<QRadioButton*, 4> Option2{}; // indexed as SoundChoice
    std::array<QRadioButton*, 2> Option6{}; // indexed as PlayMode
    std::array<QRadioButton*, 2> Option7{}; // indexed as PlayMode
    QComboBox* Combo1 = nullptr;

private:
    // What tells one sub-page from the other.
    struct SubPageParts {
        QGroupBox*& methodFrame;
        std::array<QRadioButton*, 2>& method;
        QString syncCaption;
        QString asyncCaption;
        PlayMode defaultMode;
        SoundChoice always;
        SoundChoice byData;
        QString byDataCaption;
        SoundBox alwaysBox;
        SoundBox firstValueBox;      // the boxes of the values 1..3 follow it
        std::size_t firstValueLabel; // Label1 of the values 1..3
        bool columnRow;              // the data column that chooses the sound
    };
    void buildSubPage(QGroupBox* page, const SubPageParts& parts);
    void chooseSound(std::size_t index);
    void nameControls();

    OptionChoosers& choosers_;
    QStackedWidget* soundPages_ = nullptr;
};
