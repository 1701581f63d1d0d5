#pragma once

#include "IniFile.h"
#include "core/IniRecords.h"
#include "core/OptionsView.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class Backlight;
class Form1;
class frmCtl;
class frmOption;

// Gathering the settings records from the three windows and scattering them back. Setting a
// control runs its reaction, so the scatter order is part of the behaviour.

// A record of the options from the controls its table names.
void gatherRecord(const frmOption& options, OptionsView::Record record);

// Records 1-6 from the options dialog's controls.
void GetOptionInfo(const frmOption& options, IniRecords& records);
// Records 1-6 into the options dialog's controls, re-applying the control panel's backlight on
// the way.
void SetOptionInfo(frmOption& options, const IniRecords& records, const frmCtl& controlPanel,
                   Backlight& backlight);
// The same with what runs once the panel page is set in place of the backlight.
void SetOptionInfo(frmOption& options, const IniRecords& records, const std::function<void()>& panelSet);

CtrlDataInfo GetCtrlDataInfo(const frmCtl& controlPanel);
void SetCtrlDataInfo(frmCtl& controlPanel, const CtrlDataInfo& info);

FormInfo GetFormInfo(const Form1& panel);
void SetFormInfo(Form1& panel, const FormInfo& info);

// Entries of the list a field's source names ("Combo4(2)").
using ListSizes = std::function<int(std::string_view source)>;
int listSize(const frmOption& options, std::string_view source);

// The first stored value a control would refuse (a list index the list does not have, a check
// state other than 0..2, a scroll-bar value outside its bar), looked for in the order the load sets
// the controls; nothing when every value fits.
struct RefusedValue {
    IniFile::Failure failure; // an invalid property value
    // The refused field and every field the load sets after it, by name.
    std::vector<std::string_view> unapplied;
};
std::optional<RefusedValue> findRefusedValue(const IniRecords& records, const ListSizes& lists,
                                             const frmCtl& controlPanel);

// Window positions: 15 twips to the pixel.
qint32 pixelsToTwips(int pixels);
int twipsToPixels(qint32 twips);
