#pragma once

#include "core/PanelFacts.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <string_view>
#include <utility>
#include <variant>

// The records of the settings file, one per block, in the order of the file, each with the table
// of its fields. Checks are 0/1 (2 greyed), flags -1/0 (selected / not), indexes 0-based with -1 for
// nothing, colours 0x00BBGGRR, positions in twips. Strings are held as text; the file keeps them in
// code page 932.
//
// A block's table is the one list of its fields: the file is read and written from it, in its
// order, and the options dialog finds each field's control by the name in its source column.
// A field's default is its member's initializer.

inline constexpr qint16 kFlagSelected = -1;
inline constexpr int kDegitCount = kFareDigitCount;
inline constexpr int kCustomColourCount = 17;

// How a field is kept in the file (and, for the options, in its control).
enum class FieldType {
    Text,     // 16-bit byte count, then the bytes; a text box or a label
    Check,    // 16-bit 0/1/2; a check box
    Flag,     // 16-bit -1/0; an option button
    Index,    // 16-bit list position; a list
    Colour,   // 32-bit 0x00BBGGRR; a colour button
    Int16,    // 16-bit
    Int32,    // 32-bit
    Position, // 32-bit twips
};

// Bytes a field takes in the file; a text takes 2 more than its bytes.
constexpr int fixedSize(FieldType type) {
    switch (type) {
    case FieldType::Colour:
    case FieldType::Int32:
    case FieldType::Position:
        return 4;
    case FieldType::Text:
    case FieldType::Check:
    case FieldType::Flag:
    case FieldType::Index:
    case FieldType::Int16:
        return 2;
    }
    return 0;
}

// One row of a block's table.
template <typename Record> struct Field {
    std::string_view name;
    FieldType type;
    std::variant<QString Record::*, qint16 Record::*, quint32 Record::*, qint32 Record::*> member;
    // What holds it: for the options, the dialog's control by its legacy name ("Check3(0)",
    // "txtSelectSound(7)"); for a block a window keeps itself, the window's control by its legacy
    // name ("HScroll1(0)"), the window's "Left" or "Top", or a property of the window by its name.
    // Empty for the digits' settings, which the settings file moves itself.
    std::string_view source = {};
};

// The member type a field type is held in.
template <typename Record> constexpr bool typeFits(const Field<Record>& field) {
    switch (field.type) {
    case FieldType::Text:
        return std::holds_alternative<QString Record::*>(field.member);
    case FieldType::Colour:
        return std::holds_alternative<quint32 Record::*>(field.member);
    case FieldType::Int32:
    case FieldType::Position:
        return std::holds_alternative<qint32 Record::*>(field.member);
    case FieldType::Check:
    case FieldType::Flag:
    case FieldType::Index:
    case FieldType::Int16:
        return std::holds_alternative<qint16 Record::*>(field.member);
    }
    return false;
}

template <typename Table> constexpr bool typesFit(const Table& table) {
    for (const auto& field : table)
        if (!typeFits(field))
            return false;
    return true;
}

// The table of each record, found from the record's type.
template <typename Record> struct FieldsOf;

#define INI_FIELDS(Record, table)                                                                            \
    static_assert(typesFit(table), "a field of " #Record " is held in a member of another type");            \
    template <> struct FieldsOf<Record> { static constexpr const auto& fields = table; }

// Calls visit(field, value) for every field of the record, in the order of its table; value is
// the record's member (const when the record is).
template <typename Record, typename Visit> void forEachField(Record& record, Visit&& visit) {
    using Plain = std::remove_const_t<Record>;
    for (const Field<Plain>& field : FieldsOf<Plain>::fields)
        std::visit([&](auto member) { visit(field, record.*member); }, field.member);
}

// Bytes a record takes with its texts empty, and how many texts it has.
template <typename... Records> constexpr int emptyBytes() {
    int bytes = 0;
    for (const int size : {[] {
             int n = 0;
             for (const auto& field : FieldsOf<Records>::fields)
                 n += fixedSize(field.type);
             return n;
         }()...})
        bytes += size;
    return bytes;
}
template <typename... Records> constexpr int textCount() {
    int texts = 0;
    for (const int count : {[] {
             int n = 0;
             for (const auto& field : FieldsOf<Records>::fields)
                 n += field.type == FieldType::Text ? 1 : 0;
             return n;
         }()...})
        texts += count;
    return texts;
}

// How the options' readers take a stored value.
constexpr bool isSelected(qint16 flag) {
    return flag != 0;
}
// A greyed check counts as ticked.
constexpr bool isTicked(qint16 check) {
    return check != 0;
}

struct FolderInfo {
    QString FareFolder;
    QString BroadcastFolder;
    bool operator==(const FolderInfo&) const = default;
};

inline constexpr std::array kFolderInfoFields{
    Field<FolderInfo>{"FareFolder", FieldType::Text, &FolderInfo::FareFolder, "Text2(0)"},
    Field<FolderInfo>{"BroadcastFolder", FieldType::Text, &FolderInfo::BroadcastFolder, "Text2(1)"},
};
INI_FIELDS(FolderInfo, kFolderInfoFields);

struct PanelInfo {
    qint16 AutoTicketNumbers = 1;
    quint32 LabelColorOff = DefaultColour::LabelOff;
    quint32 LabelColorOn1 = DefaultColour::LabelOn1;
    quint32 LabelColorOn2 = DefaultColour::LabelOn2;
    qint16 NumberStyle = 0;
    qint16 ZeroPadNumbers = 0;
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

    // By backlight state: 0 = OFF, 1 = ON1, 2 = ON2.
    quint32 labelColour(int state) const {
        return std::array{LabelColorOff, LabelColorOn1, LabelColorOn2}.at(static_cast<std::size_t>(state));
    }
    // The user's own picture for the state, rather than the built-in one.
    bool userPicture(int state) const {
        return isSelected(PanelIndividual) &&
               isSelected(
                   std::array{OffPanelUser, On1PanelUser, On2PanelUser}.at(static_cast<std::size_t>(state)));
    }
    QString pictureFile(int state) const {
        return std::array{OffPanelFile, On1PanelFile, On2PanelFile}.at(static_cast<std::size_t>(state));
    }
};

inline constexpr std::array kPanelInfoFields{
    Field<PanelInfo>{"AutoTicketNumbers", FieldType::Check, &PanelInfo::AutoTicketNumbers, "Check1"},
    Field<PanelInfo>{"LabelColorOff", FieldType::Colour, &PanelInfo::LabelColorOff, "Command5(0)"},
    Field<PanelInfo>{"LabelColorOn1", FieldType::Colour, &PanelInfo::LabelColorOn1, "Command5(1)"},
    Field<PanelInfo>{"LabelColorOn2", FieldType::Colour, &PanelInfo::LabelColorOn2, "Command5(2)"},
    Field<PanelInfo>{"NumberStyle", FieldType::Index, &PanelInfo::NumberStyle, "Combo2"},
    Field<PanelInfo>{"ZeroPadNumbers", FieldType::Check, &PanelInfo::ZeroPadNumbers, "Check2"},
    Field<PanelInfo>{"PanelAuto", FieldType::Flag, &PanelInfo::PanelAuto, "Option3(0)"},
    Field<PanelInfo>{"PanelIndividual", FieldType::Flag, &PanelInfo::PanelIndividual, "Option3(1)"},
    Field<PanelInfo>{"OffPanelBuiltIn", FieldType::Flag, &PanelInfo::OffPanelBuiltIn, "Option3(7)"},
    Field<PanelInfo>{"OffPanelUser", FieldType::Flag, &PanelInfo::OffPanelUser, "Option3(6)"},
    Field<PanelInfo>{"On1PanelBuiltIn", FieldType::Flag, &PanelInfo::On1PanelBuiltIn, "Option3(3)"},
    Field<PanelInfo>{"On1PanelUser", FieldType::Flag, &PanelInfo::On1PanelUser, "Option3(2)"},
    Field<PanelInfo>{"On2PanelBuiltIn", FieldType::Flag, &PanelInfo::On2PanelBuiltIn, "Option3(4)"},
    Field<PanelInfo>{"On2PanelUser", FieldType::Flag, &PanelInfo::On2PanelUser, "Option3(5)"},
    Field<PanelInfo>{"OffPanelFile", FieldType::Text, &PanelInfo::OffPanelFile, "txtSelectPanel(0)"},
    Field<PanelInfo>{"On1PanelFile", FieldType::Text, &PanelInfo::On1PanelFile, "txtSelectPanel(1)"},
    Field<PanelInfo>{"On2PanelFile", FieldType::Text, &PanelInfo::On2PanelFile, "txtSelectPanel(2)"},
};
INI_FIELDS(PanelInfo, kPanelInfoFields);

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

inline constexpr std::array kDegitInfoFields{
    Field<DegitInfo>{"DegitBackColor", FieldType::Colour, &DegitInfo::DegitBackColor, "Command8(0)"},
    Field<DegitInfo>{"DegitBaseForeColor", FieldType::Colour, &DegitInfo::DegitBaseForeColor, "Command8(1)"},
    Field<DegitInfo>{"DegitForeColor", FieldType::Colour, &DegitInfo::DegitForeColor, "Command8(2)"},
    Field<DegitInfo>{"ShowStopOrder", FieldType::Check, &DegitInfo::ShowStopOrder, "Check3(0)"},
    Field<DegitInfo>{"StopOrderCell", FieldType::Index, &DegitInfo::StopOrderCell, "Combo4(0)"},
    Field<DegitInfo>{"StopOrderFromZero", FieldType::Check, &DegitInfo::StopOrderFromZero, "Check3(4)"},
    Field<DegitInfo>{"ShowTicketNumber", FieldType::Check, &DegitInfo::ShowTicketNumber, "Check3(1)"},
    Field<DegitInfo>{"TicketNumberCell", FieldType::Index, &DegitInfo::TicketNumberCell, "Combo4(1)"},
    Field<DegitInfo>{"ShowRouteNumber", FieldType::Check, &DegitInfo::ShowRouteNumber, "Check3(2)"},
    Field<DegitInfo>{"RouteNumberCell", FieldType::Index, &DegitInfo::RouteNumberCell, "Combo4(2)"},
    Field<DegitInfo>{"ShowDataColumn", FieldType::Check, &DegitInfo::ShowDataColumn, "Check3(3)"},
    Field<DegitInfo>{"DataColumn", FieldType::Index, &DegitInfo::DataColumn, "Combo4(4)"},
    Field<DegitInfo>{"DataColumnCell", FieldType::Index, &DegitInfo::DataColumnCell, "Combo4(3)"},
};
INI_FIELDS(DegitInfo, kDegitInfoFields);

struct ChimeiInfo {
    quint32 ChimeiBackColor = DefaultColour::StopNameBack;
    quint32 ChimeiForeColor = DefaultColour::StopNameFore;
    qint16 ChimeiFontMode = -1;
    qint16 ChimeiFontBold = 0;
    bool operator==(const ChimeiInfo&) const = default;
};

inline constexpr std::array kChimeiInfoFields{
    Field<ChimeiInfo>{"ChimeiBackColor", FieldType::Colour, &ChimeiInfo::ChimeiBackColor, "Command9(0)"},
    Field<ChimeiInfo>{"ChimeiForeColor", FieldType::Colour, &ChimeiInfo::ChimeiForeColor, "Command9(1)"},
    Field<ChimeiInfo>{"ChimeiFontMode", FieldType::Index, &ChimeiInfo::ChimeiFontMode, "Combo3"},
    Field<ChimeiInfo>{"ChimeiFontBold", FieldType::Check, &ChimeiInfo::ChimeiFontBold, "Check4"},
};
INI_FIELDS(ChimeiInfo, kChimeiInfoFields);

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
    qint16 PreSoundSync = kFlagSelected;
    qint16 PreSoundAsync = 0;
    QString PreSoundFile;
    QString PreSound1;
    QString PreSound2;
    QString PreSound3;
    bool operator==(const SoundInfo&) const = default;
};

inline constexpr std::array kSoundInfoFields{
    Field<SoundInfo>{"RouteSetSound", FieldType::Text, &SoundInfo::RouteSetSound, "txtSelectSound(0)"},
    Field<SoundInfo>{"ResetSound", FieldType::Text, &SoundInfo::ResetSound, "txtSelectSound(1)"},
    Field<SoundInfo>{"StepSoundAlways", FieldType::Flag, &SoundInfo::StepSoundAlways, "Option2(0)"},
    Field<SoundInfo>{"StepSoundByColumn", FieldType::Flag, &SoundInfo::StepSoundByColumn, "Option2(1)"},
    Field<SoundInfo>{"StepSoundSync", FieldType::Flag, &SoundInfo::StepSoundSync, "Option6(0)"},
    Field<SoundInfo>{"StepSoundAsync", FieldType::Flag, &SoundInfo::StepSoundAsync, "Option6(1)"},
    Field<SoundInfo>{"StepSoundFile", FieldType::Text, &SoundInfo::StepSoundFile, "txtSelectSound(7)"},
    Field<SoundInfo>{"StepSoundColumn", FieldType::Index, &SoundInfo::StepSoundColumn, "Combo1"},
    Field<SoundInfo>{"StepSound1", FieldType::Text, &SoundInfo::StepSound1, "txtSelectSound(8)"},
    Field<SoundInfo>{"StepSound2", FieldType::Text, &SoundInfo::StepSound2, "txtSelectSound(9)"},
    Field<SoundInfo>{"StepSound3", FieldType::Text, &SoundInfo::StepSound3, "txtSelectSound(10)"},
    Field<SoundInfo>{"PreSoundAlways", FieldType::Flag, &SoundInfo::PreSoundAlways, "Option2(2)"},
    Field<SoundInfo>{"PreSoundByFlag", FieldType::Flag, &SoundInfo::PreSoundByFlag, "Option2(3)"},
    Field<SoundInfo>{"PreSoundSync", FieldType::Flag, &SoundInfo::PreSoundSync, "Option7(0)"},
    Field<SoundInfo>{"PreSoundAsync", FieldType::Flag, &SoundInfo::PreSoundAsync, "Option7(1)"},
    Field<SoundInfo>{"PreSoundFile", FieldType::Text, &SoundInfo::PreSoundFile, "txtSelectSound(3)"},
    Field<SoundInfo>{"PreSound1", FieldType::Text, &SoundInfo::PreSound1, "txtSelectSound(4)"},
    Field<SoundInfo>{"PreSound2", FieldType::Text, &SoundInfo::PreSound2, "txtSelectSound(5)"},
    Field<SoundInfo>{"PreSound3", FieldType::Text, &SoundInfo::PreSound3, "txtSelectSound(6)"},
};
INI_FIELDS(SoundInfo, kSoundInfoFields);

struct SeirikenInfo {
    qint16 UseTicketPreview = 0;
    QString TicketPluginFile;
    qint16 DateAtPrint = kFlagSelected;
    qint16 DateAtRouteSet = 0;
    qint16 DateFixed = 0;
    QString FixedDate;
    bool operator==(const SeirikenInfo&) const = default;
};

inline constexpr std::array kSeirikenInfoFields{
    Field<SeirikenInfo>{"UseTicketPreview", FieldType::Check, &SeirikenInfo::UseTicketPreview,
                        "chkUseSeiriPrev"},
    Field<SeirikenInfo>{"TicketPluginFile", FieldType::Text, &SeirikenInfo::TicketPluginFile,
                        "txtSeiriPlgDir"},
    Field<SeirikenInfo>{"DateAtPrint", FieldType::Flag, &SeirikenInfo::DateAtPrint, "Option4(0)"},
    Field<SeirikenInfo>{"DateAtRouteSet", FieldType::Flag, &SeirikenInfo::DateAtRouteSet, "Option4(1)"},
    Field<SeirikenInfo>{"DateFixed", FieldType::Flag, &SeirikenInfo::DateFixed, "Option4(2)"},
    Field<SeirikenInfo>{"FixedDate", FieldType::Text, &SeirikenInfo::FixedDate, "Label10"},
};
INI_FIELDS(SeirikenInfo, kSeirikenInfoFields);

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

inline constexpr std::array kCtrlDataInfoFields{
    Field<CtrlDataInfo>{"EntryPanel", FieldType::Int16, &CtrlDataInfo::EntryPanel, "HiddenEntryFrame"},
    Field<CtrlDataInfo>{"ScrollSpeed", FieldType::Int32, &CtrlDataInfo::ScrollSpeed, "HScroll1(0)"},
    Field<CtrlDataInfo>{"ScrollStartWait", FieldType::Int32, &CtrlDataInfo::ScrollStartWait, "HScroll1(1)"},
    Field<CtrlDataInfo>{"LateNightFare", FieldType::Check, &CtrlDataInfo::LateNightFare, "Check2"},
    Field<CtrlDataInfo>{"PreviewOpen", FieldType::Check, &CtrlDataInfo::PreviewOpen, "Check4"},
    Field<CtrlDataInfo>{"CtrlLeft", FieldType::Position, &CtrlDataInfo::CtrlLeft, "Left"},
    Field<CtrlDataInfo>{"CtrlTop", FieldType::Position, &CtrlDataInfo::CtrlTop, "Top"},
};
INI_FIELDS(CtrlDataInfo, kCtrlDataInfoFields);

struct FormInfo {
    qint32 PanelLeft = 0;
    qint32 PanelTop = 0;
    bool operator==(const FormInfo&) const = default;
};

inline constexpr std::array kFormInfoFields{
    Field<FormInfo>{"PanelLeft", FieldType::Position, &FormInfo::PanelLeft, "Left"},
    Field<FormInfo>{"PanelTop", FieldType::Position, &FormInfo::PanelTop, "Top"},
};
INI_FIELDS(FormInfo, kFormInfoFields);

struct DegitSetting {
    qint16 Shift = 0;
    qint16 ZeroMode = 0;
    qint16 FillZero = 0;
    bool operator==(const DegitSetting&) const = default;
};

inline constexpr std::array kDegitSettingFields{
    Field<DegitSetting>{"Shift", FieldType::Int16, &DegitSetting::Shift},
    Field<DegitSetting>{"ZeroMode", FieldType::Int16, &DegitSetting::ZeroMode},
    Field<DegitSetting>{"FillZero", FieldType::Int16, &DegitSetting::FillZero},
};
INI_FIELDS(DegitSetting, kDegitSettingFields);

// Fields added after the eleven blocks of the original layout, at the end of the file, so that a
// file written before them still loads (they keep their defaults). None yet.
struct AddedInfo {
    bool operator==(const AddedInfo&) const = default;
};

inline constexpr std::array<Field<AddedInfo>, 0> kAddedInfoFields{};
INI_FIELDS(AddedInfo, kAddedInfoFields);

#undef INI_FIELDS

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
    std::array<DegitSetting, kDegitCount + 1> DegitSettings{};
    AddedInfo Added;
    bool operator==(const IniRecords&) const = default;
};

// Blocks of the file as members of IniRecords, in the order of the file.
template <auto... Members> struct BlockList {
    // Calls visit(member) with each member pointer, in order.
    template <typename Visit> static constexpr void forEachMember(Visit&& visit) { (visit(Members), ...); }
    // Calls visit(block) with each block of the records (const when they are).
    template <typename Records, typename Visit> static void forEach(Records& records, Visit&& visit) {
        (visit(records.*Members), ...);
    }
    // A pointer to any one of the blocks.
    using Pointer = std::variant<std::remove_reference_t<decltype(std::declval<IniRecords&>().*Members)>*...>;
    static constexpr int emptyBytes() {
        return ::emptyBytes<std::remove_reference_t<decltype(std::declval<IniRecords&>().*Members)>...>();
    }
    static constexpr int textCount() {
        return ::textCount<std::remove_reference_t<decltype(std::declval<IniRecords&>().*Members)>...>();
    }
};

// The options' blocks: the six of the original file, then those added after it, at its end. The
// options dialog keeps them; every list of the options' records comes from these two. A new block
// of options is its record, its member in IniRecords and one line in AddedOptionBlocks.
using OriginalOptionBlocks = BlockList<&IniRecords::Folder, &IniRecords::Panel, &IniRecords::Degit,
                                       &IniRecords::Chimei, &IniRecords::Sound, &IniRecords::Seiriken>;
using AddedOptionBlocks = BlockList<&IniRecords::Added>;

template <typename First, typename Second> struct JoinedBlocks;
template <auto... First, auto... Second> struct JoinedBlocks<BlockList<First...>, BlockList<Second...>> {
    using type = BlockList<First..., Second...>;
};
// All the options' blocks in the order of the file.
using OptionBlocks = JoinedBlocks<OriginalOptionBlocks, AddedOptionBlocks>::type;

// The file's size with every text empty, and how many texts it has: blocks 1-8, the custom
// colours, DegitCount, the 70 digits' settings and the added fields, as forEachFileField walks them.
inline constexpr int kEmptyFileSize =
    OriginalOptionBlocks::emptyBytes() + emptyBytes<CtrlDataInfo, FormInfo>() +
    kCustomColourCount * fixedSize(FieldType::Colour) + fixedSize(FieldType::Int16) +
    kDegitCount * emptyBytes<DegitSetting>() + AddedOptionBlocks::emptyBytes();
inline constexpr int kFileTextCount =
    OriginalOptionBlocks::textCount() + textCount<CtrlDataInfo, FormInfo>() + AddedOptionBlocks::textCount();

// Calls visit(name, type, value) for every field of the file, in the order of the file: blocks 1-8
// from their tables, the 17 custom colours, DegitCount, the 70 digits' settings, then the added
// fields. value is the member itself (const when the records are).
template <typename Records, typename Visit> void forEachFileField(Records& r, Visit&& visit) {
    const auto block = [&](auto& record) {
        forEachField(record, [&](const auto& field, auto& value) { visit(field.name, field.type, value); });
    };
    OriginalOptionBlocks::forEach(r, block);
    block(r.CtrlData);
    block(r.Form);
    for (auto& colour : r.CustomColors)
        visit(std::string_view("CustomColors"), FieldType::Colour, colour);
    visit(std::string_view("DegitCount"), FieldType::Int16, r.DegitCount);
    for (std::size_t i = 1; i <= kDegitCount; ++i)
        block(r.DegitSettings[i]);
    AddedOptionBlocks::forEach(r, block);
}
