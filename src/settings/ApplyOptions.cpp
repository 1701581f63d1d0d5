#include "ApplyOptions.h"

#include "Backlight.h"
#include "ChimeiCtlB.h"
#include "ColourButton.h"
#include "DigitPage.h"
#include "Form1.h"
#include "PanelPage.h"
#include "QDegit.h"
#include "StopNamePage.h"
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

void setDigitColours(Q_Degit& digit, const frmOption& options) {
    digit.setBackColor(options.digitPage().Command8[0]->backColour());
    digit.setBaseForeColor(options.digitPage().Command8[1]->backColour());
    digit.setDegitForeColor(options.digitPage().Command8[2]->backColour());
}

void applyDigitColours(const frmOption& options, Form1& panel) {
    for (std::size_t i = 1; i < panel.Degit.size(); ++i)
        setDigitColours(*panel.Degit[i], options);
    for (Q_Degit* digit : panel.TimeDegit)
        setDigitColours(*digit, options);
}

void applyStopNameDisplay(const frmOption& options, ChimeiCtl_B& display) {
    display.setBackColor(options.stopNamePage().Command9[0]->backColour());
    display.setForeColor(options.stopNamePage().Command9[1]->backColour());
    display.setFontMode(static_cast<qint16>(options.stopNamePage().Combo3->currentIndex()));
    display.setFontBold(options.stopNamePage().Check4->isChecked());
}

} // namespace

void SetProp(const frmOption& options, Form1& panel, const frmCtl& controlPanel, Backlight& backlight) {
    const bool labelsShown = options.panelPage().Check1->isChecked();
    for (std::size_t i = 1; i < panel.lblSeiriNum.size(); ++i)
        panel.lblSeiriNum[i]->setVisible(labelsShown);
    panel.SeirikenNumSet(options.panelPage().Combo2->currentIndex(),
                         options.panelPage().Check2->isChecked() ? 1 : 0);
    const int state = selectedBacklight(controlPanel);
    panel.setLabelColour(options.panelPage().Command5[static_cast<std::size_t>(state)]->backColour());
    applyDigitColours(options, panel);
    applyStopNameDisplay(options, *panel.ChimeiCtl);
    backlight.Option4_Click(state);
}
