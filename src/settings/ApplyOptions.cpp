#include "ApplyOptions.h"

#include "Backlight.h"
#include "ColourButton.h"
#include "Form1.h"
#include "frmCtl.h"
#include "frmOption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The selected backlight state of the control panel: OFF, else ON1, else ON2.
int selectedBacklight(const frmCtl& controlPanel) {
    if (controlPanel.Option4[0]->isChecked())
        return 0;
    return controlPanel.Option4[1]->isChecked() ? 1 : 2;
}

} // namespace

void SetProp(const frmOption& options, Form1& panel, const frmCtl& controlPanel, Backlight& backlight) {
    const bool labelsShown = options.Check1->isChecked();
    for (std::size_t i = 1; i < panel.lblSeiriNum.size(); ++i)
        panel.lblSeiriNum[i]->setVisible(labelsShown);
    panel.SeirikenNumSet(options.Combo2->currentIndex(), options.Check2->isChecked() ? 1 : 0);
    const int state = selectedBacklight(controlPanel);
    panel.setLabelColour(options.Command5[static_cast<std::size_t>(state)]->backColour());
    backlight.Option4_Click(state);
}
