/*
 * Shows the speech settings on three sliders and reads them back from there. The settings passed
 * in are only copied into the sliders, so the caller fetches the result with settings(), which
 * gives the slider positions after a cancel too.
 */
#include "SpeechAdjustDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSlider>

namespace {

QSlider* makeSlider(const QString& name, int minimum, int maximum, int value, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setAccessibleName(name);
    // The range goes before the value: in a new slider's range of 0 to 99, a rate of 175 would be
    // cut to 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setMinimumWidth(200);
    return slider;
}

} // namespace

SpeechAdjustDialog::SpeechAdjustDialog(const SpeechSettings& settings, const QString& title, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    auto* form = new QFormLayout(this);
    const QString rate = tr("速さ");
    const QString pitch = tr("高さ");
    const QString volume = tr("音量");
    rateSlider = makeSlider(rate, 80, 450, settings.rate, this);
    pitchSlider = makeSlider(pitch, 0, 100, settings.pitch, this);
    volumeSlider = makeSlider(volume, 0, 200, settings.volume, this);
    form->addRow(rate, rateSlider);
    form->addRow(pitch, pitchSlider);
    form->addRow(volume, volumeSlider);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

SpeechSettings SpeechAdjustDialog::settings() const {
    // Filled by position in the struct's order; all three are int, so a swap would still compile.
    return {rateSlider->value(), pitchSlider->value(), volumeSlider->value()};
}
