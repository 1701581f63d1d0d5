#include "ApplyOptions.h"

#include "core/PanelOptions.h"
#include "windows/Backlight.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

void SetProp(const PanelOptions& options, Form1& panel, const frmCtl& controlPanel, Backlight& backlight) {
    panel.showTicketNumbers(options.ticketNumbersShown());
    panel.SeirikenNumSet(options.ticketNumberStyle(), options.ticketNumbersZeroPadded() ? 1 : 0);
    const int state = controlPanel.selectedBacklight();
    panel.setLabelColour(options.labelColour(state));
    panel.setDigitColours(options.digitBackColour(), options.digitBaseForeColour(),
                          options.digitForeColour());
    panel.setStopNameStyle(options.stopNameBackColour(), options.stopNameForeColour(),
                           options.stopNameFontMode(), options.stopNameBold());
    backlight.Option4_Click(state);
}
