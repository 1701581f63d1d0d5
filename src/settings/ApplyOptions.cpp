#include "ApplyOptions.h"

#include "core/OptionsView.h"
#include "windows/Backlight.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

void SetProp(const OptionsView& options, Form1& panel, const frmCtl& controlPanel, Backlight& backlight) {
    const PanelInfo labels = options.read<PanelInfo>();
    panel.showTicketNumbers(isTicked(labels.AutoTicketNumbers));
    panel.SeirikenNumSet(labels.NumberStyle, isTicked(labels.ZeroPadNumbers) ? 1 : 0);
    const int state = controlPanel.selectedBacklight();
    panel.setLabelColour(labels.labelColour(state));
    const DegitInfo digits = options.read<DegitInfo>();
    panel.setDigitColours(digits.DegitBackColor, digits.DegitBaseForeColor, digits.DegitForeColor);
    const ChimeiInfo stopName = options.read<ChimeiInfo>();
    // A greyed box (stored as 2) is not bold.
    panel.setStopNameStyle(stopName.ChimeiBackColor, stopName.ChimeiForeColor, stopName.ChimeiFontMode,
                           stopName.ChimeiFontBold == 1);
    backlight.Option4_Click(state);
}
