#include "SpeechAdjustDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSlider>

namespace {

QSlider* makeSlider(int minimum, int maximum, int value, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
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
    rateSlider = makeSlider(80, 450, settings.rate, this);
    pitchSlider = makeSlider(0, 100, settings.pitch, this);
    volumeSlider = makeSlider(0, 200, settings.volume, this);
    form->addRow(QStringLiteral("速さ"), rateSlider);
    form->addRow(QStringLiteral("高さ"), pitchSlider);
    form->addRow(QStringLiteral("音量"), volumeSlider);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

SpeechSettings SpeechAdjustDialog::settings() const {
    return {rateSlider->value(), pitchSlider->value(), volumeSlider->value()};
}
