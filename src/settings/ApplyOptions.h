#pragma once

class Backlight;
class Form1;
class frmCtl;
class OptionsView;

// SetProp: pushes the display options that the options dialog's controls hold into the panel
// window, then re-applies the control panel's current backlight.
void SetProp(const OptionsView& options, Form1& panel, const frmCtl& controlPanel, Backlight& backlight);
