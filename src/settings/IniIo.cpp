/*
 * Carries the settings between the file, records_ and the windows. LoadIni parses the file over
 * the values the windows hold, has findRefused check the result before anything is applied, and
 * then applies it; SaveIni gathers the windows' values again and writes them. When a value is
 * refused, unapplied_ takes the fields left out, so that a later save can keep them. Failures of
 * loading and saving end in a message with a code and a text.
 */
#include "IniIo.h"

#include "ApplyOptions.h"
#include "Options.h"
#include "SettingsTransfer.h"
#include "platform/FileReplace.h"
#include "platform/Platform.h"
#include "windows/Form1.h"
#include "windows/frmCtl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

// The longest file there can be: every string at its longest.
constexpr qint64 kLargestFile =
    IniFile::kEmptySize + qint64{kFileTextCount} * std::numeric_limits<quint16>::max();

constexpr int kPathAccessError = 75;
constexpr int kPermissionDenied = 70;
constexpr int kPathNotFound = 76;

QString failureText(const IniFile::Failure& failure) {
    return QCoreApplication::translate("IniIo", "エラー Code:") + QString::number(failure.code) +
           QCoreApplication::translate("IniIo", "\r\n内容:") + failure.description;
}

// A link is written through only to a file that holds every field of the layout.
bool readsAsSettings(const QByteArray& bytes) {
    // ok alone is not enough: parse also accepts a file that ends early, filling the rest from the
    // start values, so only complete shows that every field was there.
    const IniFile::ParseResult parsed = IniFile::parse(bytes);
    return parsed.ok && parsed.complete;
}

// Written beside the old file and renamed over it, so a failure half-way keeps the old one.
IniFile::Failure writeFile(const QString& path, const QByteArray& bytes) {
    if (!FileReplace::target(path, readsAsSettings, nullptr, kLargestFile))
        return {kPathAccessError, QCoreApplication::translate("IniIo", "パス名が無効です。")};
    if (FileReplace::write(path, bytes, readsAsSettings, nullptr, kLargestFile))
        return {};
    // Reached only after a failed write, to find the reason to show. The missing folder is tested
    // first because isWritable is false for it too, and 76 would otherwise be reported as 70.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return {kPathNotFound, QCoreApplication::translate("IniIo", "パスが見つかりません。")};
    const QFileInfo existing(path);
    if (!folder.isWritable() || (existing.exists() && !existing.isWritable()))
        return {kPermissionDenied, QCoreApplication::translate("IniIo", "書き込みできません。")};
    return {kPathAccessError, QCoreApplication::translate("IniIo", "パス名が無効です。")};
}

} // namespace

QString IniIo::fileName() const {
    return withTrailingSeparator(platform_.executable.settingsFolder()) + platform_.executable.baseName() +
           QStringLiteral(".in4");
}

void IniIo::LoadIni() {
    records_.DegitSettings = {};
    const QString path = fileName();
    // A missing file is the first start: nothing to say.
    if (!platform_.files.exists(path))
        return;
    // The limit bounds the memory used without cutting any valid file; what a longer file holds
    // beyond the layout is ignored by parse anyway.
    const FileReadResult read = platform_.files.readPrefix(path, kLargestFile);
    if (!read.ok) {
        showLoadFailure({kPathAccessError, read.error});
        return;
    }
    // Fields past the end of a short file read as what the windows hold at start-up.
    const IniRecords held = gatherFromWindows();
    IniFile::ParseResult parsed = IniFile::parse(read.bytes, held);
    if (!parsed.ok) {
        showLoadFailure(parsed.failure);
        return;
    }
    const std::optional<RefusedValue> refused = options_.findRefused(parsed.records, controlPanel_);
    if (!refused) {
        records_ = std::move(parsed.records);
        applyToWindows();
        return;
    }
    // What the load sets before the refused control is applied; the refused field and the rest
    // keep what the windows hold, and the file keeps them as it had them.
    records_ = UnappliedFields::withFieldsOf(parsed.records, held, refused->unapplied);
    applyToWindows();
    // The windows are gathered again after applyToWindows, so these are the values they really
    // took. The parsed records are given away only here, since withFieldsOf above still reads
    // them.
    unapplied_ = UnappliedFields(std::move(parsed.records), gatherFromWindows(), refused->unapplied);
    showLoadFailure(refused->failure);
}

// Reads the place from the file without changing records_ or the windows. Failures give no place
// and no message; LoadIni is where they are shown.
std::optional<QPoint> IniIo::storedControlPanelPlace() const {
    const QString path = fileName();
    if (!platform_.files.exists(path))
        return std::nullopt;
    const FileReadResult read = platform_.files.readPrefix(path, kLargestFile);
    if (!read.ok)
        return std::nullopt;
    const IniRecords held = gatherFromWindows();
    const IniFile::ParseResult parsed = IniFile::parse(read.bytes, held);
    if (!parsed.ok)
        return std::nullopt;
    if (const auto refused = options_.findRefused(parsed.records, controlPanel_)) {
        const auto& unapplied = refused->unapplied;
        if (std::find(unapplied.begin(), unapplied.end(), "CtrlLeft") != unapplied.end())
            return std::nullopt;
    }
    // A file too short to hold the place reads as the place the window has.
    const CtrlDataInfo& stored = parsed.records.CtrlData;
    // One differing coordinate is enough for an answer: with the window at 1500, 300 and the file
    // at 1500, 600, a point is returned.
    if (stored.CtrlLeft == held.CtrlData.CtrlLeft && stored.CtrlTop == held.CtrlData.CtrlTop)
        return std::nullopt;
    return QPoint(twipsToPixels(stored.CtrlLeft), twipsToPixels(stored.CtrlTop));
}

// Gives unapplied_ the values the windows hold at the moment of the call, so changes made to them
// afterwards are not included.
void IniIo::startSettled() {
    unapplied_.setAsLoaded(gatherFromWindows());
}

void IniIo::applyToWindows() {
    options_.setCustomColours(records_.CustomColors);
    const DegitInfo& colours = records_.Degit;
    const Form1::DigitColours digitColours{colours.DegitBackColor, colours.DegitBaseForeColor,
                                           colours.DegitForeColor};
    for (std::size_t i = 1; i <= kDegitCount; ++i) {
        const DegitSetting& setting = records_.DegitSettings[i];
        panel_.loadDigit(static_cast<int>(i), {setting.Shift, setting.ZeroMode, setting.FillZero},
                         digitColours);
    }
    panel_.setClockColours(digitColours);
    panel_.setStopNameColours(records_.Chimei.ChimeiBackColor, records_.Chimei.ChimeiForeColor);

    options_.set(records_, controlPanel_, backlight_);
    SetCtrlDataInfo(controlPanel_, records_.CtrlData);
    SetFormInfo(panel_, records_.Form);
    // Must follow options_.set, since it reads the display options from the dialog's controls,
    // which that call fills from the records.
    SetProp(options_, panel_, controlPanel_, backlight_);
}

IniRecords IniIo::gatherFromWindows() const {
    IniRecords records;
    for (std::size_t i = 1; i <= kDegitCount; ++i) {
        const Form1::DigitFormat format = panel_.digitFormat(static_cast<int>(i));
        records.DegitSettings[i] = {format.shift, format.zeroMode, format.fillZero};
    }
    options_.get(records);
    records.CtrlData = GetCtrlDataInfo(controlPanel_);
    records.Form = GetFormInfo(panel_);
    records.CustomColors = options_.customColours();
    records.DegitCount = kDegitCount;
    return records;
}

void IniIo::SaveIni() {
    records_ = gatherFromWindows();
    // Must come after the gathering, which replaces the whole of records_; without it the refused
    // fields of the file would be overwritten by the windows' values.
    unapplied_.keepIn(records_);

    // The bytes are complete before the file is touched, so a string too long for the layout
    // leaves the old file as it was.
    const IniFile::WriteResult written = IniFile::write(records_);
    if (!written.ok) {
        showSaveFailure(written.failure);
        return;
    }
    if (const IniFile::Failure failure = writeFile(fileName(), written.bytes); failure.code != 0)
        showSaveFailure(failure);
}

void IniIo::showLoadFailure(const IniFile::Failure& failure) {
    platform_.messages.show(failureText(failure) +
                            QCoreApplication::translate("IniIo", "\r\nモジュール:mdlIniIo.LoadIni()"));
}

void IniIo::showSaveFailure(const IniFile::Failure& failure) {
    platform_.messages.show(failureText(failure));
}
