#pragma once

#include <QDialog>

class QSlider;

// What the speech can be adjusted by: espeak-ng's rate (words per minute), pitch (0 .. 100, 50 is
// normal) and volume (0 .. 200 percent).
struct SpeechSettings {
    int rate = 175;
    int pitch = 50;
    int volume = 100;
};

// The engine's adjustment dialog: three sliders, OK and cancel.
class SpeechAdjustDialog final : public QDialog {
    Q_OBJECT
public:
    SpeechAdjustDialog(const SpeechSettings& settings, const QString& title, QWidget* parent = nullptr);

    SpeechSettings settings() const;

    QSlider* rateSlider = nullptr;
    QSlider* pitchSlider = nullptr;
    QSlider* volumeSlider = nullptr;
};
