/*
 * Plain value types that carry the settings between the file and the controls. IniRecords holds
 * one struct per block, and the member initialisers are the defaults where nothing has been
 * loaded; Options and PanelPage read their start values from a freshly made PanelInfo. Each struct
 * compares member by member, so whole sets of settings can be tested for equality.
 */
#pragma once

#include "core/PanelFacts.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The records of the settings file, one per block, in the order of the file. Checks are 0/1,
// flags -1/0 (selected / not), indexes 0-based with -1 for nothing, colours 0x00BBGGRR,
// positions in twips. Strings are held as text; the file keeps them in code page 932.

inline constexpr qint16 kFlagSelected = -1;
inline constexpr int kDegitCount = kFareDigitCount;
// OptionChoosers spells this size out as 17 in its array reference, so the two must change
// together.
inline constexpr int kCustomColourCount = 17;

struct FolderInfo {
    QString FareFolder;
    QString BroadcastFolder;
    bool operator==(const FolderInfo&) const = default;
};

struct PanelInfo {
    // On in a fresh record, yet Options holds 0 from its constructor until applyStartDefaults
    // copies this 1.
    qint16 AutoTicketNumbers = 1;
    quint32 LabelColorOff = DefaultColour::LabelOff;
    quint32 LabelColorOn1 = DefaultColour::LabelOn1;
    quint32 LabelColorOn2 = DefaultColour::LabelOn2;
    qint16 NumberStyle = 0;
    qint16 ZeroPadNumbers = 0;
    // PanelAuto and PanelIndividual act as one button group. If both arrive as -1,
    // Options::asControlsKeep sets the earlier one to 0 and leaves the later; the three picture
    // pairs below follow the same rule.
    qint16 PanelAuto = kFlagSelected;
    qint16 PanelIndividual = 0;
    qint16 OffPanelBuiltIn = kFlagSelected;
    qint16 OffPanelUser = 0;
    qint16 On1PanelBuiltIn = kFlagSelected;
    qint16 On1PanelUser = 0;
    qint16 On2PanelBuiltIn = kFlagSelected;
    qint16 On2PanelUser = 0;
    QString OffPanelFile;
    QString On1PanelFile;
    QString On2PanelFile;
    bool operator==(const PanelInfo&) const = default;
};

struct DegitInfo {
    quint32 DegitBackColor = DefaultColour::DigitBack;
    quint32 DegitBaseForeColor = DefaultColour::DigitBaseFore;
    quint32 DegitForeColor = DefaultColour::DigitFore;
    qint16 ShowStopOrder = 0;
    qint16 StopOrderCell = 0;
    qint16 StopOrderFromZero = 0;
    qint16 ShowTicketNumber = 0;
    qint16 TicketNumberCell = 0;
    qint16 ShowRouteNumber = 0;
    qint16 RouteNumberCell = 0;
    qint16 ShowDataColumn = 0;
    qint16 DataColumn = 0;
    qint16 DataColumnCell = 0;
    bool operator==(const DegitInfo&) const = default;
};

struct ChimeiInfo {
    quint32 ChimeiBackColor = DefaultColour::StopNameBack;
    quint32 ChimeiForeColor = DefaultColour::StopNameFore;
    // Starts with nothing chosen, unlike NumberStyle, which starts at its first entry.
    qint16 ChimeiFontMode = -1;
    qint16 ChimeiFontBold = 0;
    bool operator==(const ChimeiInfo&) const = default;
};

struct SoundInfo {
    QString RouteSetSound;
    QString ResetSound;
    qint16 StepSoundAlways = kFlagSelected;
    qint16 StepSoundByColumn = 0;
    qint16 StepSoundSync = 0;
    qint16 StepSoundAsync = kFlagSelected;
    QString StepSoundFile;
    qint16 StepSoundColumn = 0;
    QString StepSound1;
    QString StepSound2;
    QString StepSound3;
    qint16 PreSoundAlways = kFlagSelected;
    qint16 PreSoundByFlag = 0;
    // The step sound starts with its Async flag selected, this one with Sync.
    qint16 PreSoundSync = kFlagSelected;
    qint16 PreSoundAsync = 0;
    QString PreSoundFile;
    QString PreSound1;
    QString PreSound2;
    QString PreSound3;
    bool operator==(const SoundInfo&) const = default;
};

struct SeirikenInfo {
    qint16 UseTicketPreview = 0;
    QString TicketPluginFile;
    // A group of three: at most one of these flags stays selected after Options::asControlsKeep.
    qint16 DateAtPrint = kFlagSelected;
    qint16 DateAtRouteSet = 0;
    qint16 DateFixed = 0;
    // Empty in a fresh record; Options fills it with the current day as yyyy/MM/dd. It belongs to
    // a label, so the text box length limit is not applied to it.
    QString FixedDate;
    bool operator==(const SeirikenInfo&) const = default;
};

struct CtrlDataInfo {
    qint16 EntryPanel = 0;
    qint32 ScrollSpeed = 1;
    qint32 ScrollStartWait = 0;
    qint16 LateNightFare = 0;
    qint16 PreviewOpen = 0;
    qint32 CtrlLeft = 0;
    qint32 CtrlTop = 0;
    bool operator==(const CtrlDataInfo&) const = default;
};

struct FormInfo {
    qint32 PanelLeft = 0;
    qint32 PanelTop = 0;
    bool operator==(const FormInfo&) const = default;
};

struct DegitSetting {
    qint16 Shift = 0;
    qint16 ZeroMode = 0;
    qint16 FillZero = 0;
    bool operator==(const DegitSetting&) const = default;
};

// The whole file. DegitSettings is indexed 1..70 (slot 0 unused); DegitCount is what the file
// said, written always as 70.
struct IniRecords {
    FolderInfo Folder;
    PanelInfo Panel;
    DegitInfo Degit;
    ChimeiInfo Chimei;
    SoundInfo Sound;
    SeirikenInfo Seiriken;
    CtrlDataInfo CtrlData;
    FormInfo Form;
    std::array<quint32, kCustomColourCount> CustomColors{};
    qint16 DegitCount = kDegitCount;
    // With 70 digits the array has 71 elements, so digit n is at [n] without an offset. Slot 0
    // still takes part in the comparison below: a value written there would make otherwise equal
    // settings differ.
    std::array<DegitSetting, kDegitCount + 1> DegitSettings{};
    bool operator==(const IniRecords&) const = default;
};
