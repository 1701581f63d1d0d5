/*
 * SetProp reads each options record once and hands its values to the panel part they format or
 * colour. Control runs straight down: ticket labels, number style, fare and clock digits, stop
 * name, then the backlight. The state read from the control panel serves both the label colour and
 * that last step.
 */
#include "ApplyOptions.h"

#include "controls/ChimeiCtlB.h"
#include "controls/QDegit.h"
#include "core/OptionsView.h"
#include "windows/Backlight.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QLabel>

namespace {

void paintDigit(Q_Degit& digit, const DegitInfo& colours) {
    digit.setBackColor(colours.DegitBackColor);
    digit.setBaseForeColor(colours.DegitBaseForeColor);
    digit.setDegitForeColor(colours.DegitForeColor);
}

} // namespace

void SetProp(const OptionsView& options, Form1& panel, const frmCtl& controlPanel, Backlight& backlight) {
    const Form1::Displays shown = panel.displays();
    const PanelInfo labels = options.read<PanelInfo>();
    // Element 0 of the ticket labels and of the fare digits is passed over, so both run from 1.
    // The clock digits below are taken from their first element.
    for (std::size_t i = 1; i < shown.ticketLabels.size(); ++i)
        shown.ticketLabels[i]->setVisible(isTicked(labels.AutoTicketNumbers));
    panel.SeirikenNumSet(labels.NumberStyle, isTicked(labels.ZeroPadNumbers) ? 1 : 0);
    const int state = controlPanel.selectedBacklight();
    // The label colour depends on the backlight state, so the state has to be read first.
    panel.setLabelColour(labels.labelColour(state));
    // The fare digits' colours, and the clock's.
    const DegitInfo digits = options.read<DegitInfo>();
    for (std::size_t i = 1; i < shown.fareDigits.size(); ++i)
        paintDigit(*shown.fareDigits[i], digits);
    for (Q_Degit* digit : shown.clockDigits)
        paintDigit(*digit, digits);
    const ChimeiInfo stopName = options.read<ChimeiInfo>();
    ChimeiCtl_B& display = panel.stopNameDisplay();
    display.setBackColor(stopName.ChimeiBackColor);
    display.setForeColor(stopName.ChimeiForeColor);
    display.setFontMode(stopName.ChimeiFontMode);
    display.setFontBold(stopName.ChimeiFontBold == 1); // a greyed box (stored as 2) is not bold
    backlight.Option4_Click(state);
}
