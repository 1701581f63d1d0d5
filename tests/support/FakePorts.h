/*
 * Provides test versions of the options, sound, broadcast and fare panel interfaces. Options come
 * from public records that a test edits directly. The other three turn calls into text entries in
 * one shared CallLog, and keep values a test may set or inspect in public fields. They hold that
 * log by reference, so a fixture must declare it before them.
 */
#pragma once

#include "QtPrinters.h"
#include "core/OptionsView.h"
#include "core/Ports.h"

#include <QStringList>
#include <array>
#include <map>
#include <vector>

// Options held as plain records with their start values, for tests without the options dialog.
class FakeOptions final : public OptionsView {
public:
    // The same day as FakeClock starts on, so the fixed date and the current date agree until a
    // test changes one.
    FakeOptions() { records.Seiriken.FixedDate = QStringLiteral("2009/12/19"); }

    IniRecords records;

    // The pointer type held in record picks the matching held overload, and the record is copied
    // into the caller's object. The pointer must not be null, and a record type without an
    // overload here does not compile.
    void fill(Record record) const override {
        std::visit([this](auto* r) { *r = held(r); }, record);
    }

private:
    // The unnamed parameter serves overload choice alone and is not read.
    const FolderInfo& held(FolderInfo*) const { return records.Folder; }
    const PanelInfo& held(PanelInfo*) const { return records.Panel; }
    const DegitInfo& held(DegitInfo*) const { return records.Degit; }
    const ChimeiInfo& held(ChimeiInfo*) const { return records.Chimei; }
    const SoundInfo& held(SoundInfo*) const { return records.Sound; }
    const SeirikenInfo& held(SeirikenInfo*) const { return records.Seiriken; }
    const AddedInfo& held(AddedInfo*) const { return records.Added; }
};

enum class DateMode { AtPrint, AtRouteSet, Fixed };

// Selects one of the ticket date's three option buttons.
inline void setDateMode(FakeOptions& options, DateMode mode) {
    // All three flags are written, so that exactly one is selected whatever was set before.
    SeirikenInfo& t = options.records.Seiriken;
    t.DateAtPrint = mode == DateMode::AtPrint ? kFlagSelected : 0;
    t.DateAtRouteSet = mode == DateMode::AtRouteSet ? kFlagSelected : 0;
    t.DateFixed = mode == DateMode::Fixed ? kFlagSelected : 0;
}

// Records every call in one log, so that tests can check the order across ports.
struct CallLog {
    QStringList calls;
};

class FakeSound final : public SoundPlayer {
public:
    explicit FakeSound(CallLog& log) : log_(log) {}
    void PlaySnd(const QString& file, const QString& alias, bool wait, int pauseMs) override {
        // The bool prints as 1 or 0: a.wav on S3, waited, with no pause gives
        // PlaySnd(a.wav,S3,1,0). The call returns at once, and no virtual time passes.
        log_.calls << QStringLiteral("PlaySnd(%1,%2,%3,%4)").arg(file, alias).arg(wait).arg(pauseMs);
    }
    void CloseAllSnd() override { log_.calls << QStringLiteral("CloseAllSnd"); }

private:
    CallLog& log_;
};

class FakeBroadcast final : public BroadcastLoader {
public:
    explicit FakeBroadcast(CallLog& log) : log_(log) {}
    bool speech = false;
    void loadBroadcastData(const QString& folder, const QString& routeFileNo) override {
        log_.calls << QStringLiteral("loadBroadcastData(%1,%2)").arg(folder, routeFileNo);
    }
    bool SpeechAvailable() const override { return speech; }

private:
    CallLog& log_;
};

// The panel as plain state: the 71 digit values, plus a log of the calls that are not digit values.
class FakePanel final : public FarePanel {
public:
    explicit FakePanel(CallLog& log) : log_(log) {}

    std::array<QVariant, 71> digits{};
    int digitWrites = 0;
    bool lateNightOn = false;
    int companyIndex = -1;
    std::vector<TicketDrawing> drawings;

    void SetChimei(const QString& name) override { log_.calls << QStringLiteral("SetChimei(%1)").arg(name); }
    void setDigitValue(int index, const QVariant& value) override {
        // at() throws for an index outside 0 to 70. A negative one becomes a huge unsigned value
        // and throws too.
        digits.at(static_cast<std::size_t>(index)) = value;
        ++digitWrites;
    }
    void resetFareDigits(bool lamp) override {
        log_.calls << QStringLiteral("resetFareDigits(%1)").arg(lamp);
        // Starts at 1, so digit 0 keeps its value. These writes bypass setDigitValue and do not
        // count in digitWrites.
        for (std::size_t i = 1; i < digits.size(); ++i)
            digits[i] = lamp ? QVariant(QStringLiteral("8888")) : QVariant(QString());
    }
    void enableStepControls() override { log_.calls << QStringLiteral("enableStepControls"); }
    bool lateNight() const override { return lateNightOn; }
    int ticketCompanyIndex() const override { return companyIndex; }
    void clearTicketPreview() override { log_.calls << QStringLiteral("clearTicketPreview"); }
    void drawTicketPreview(const TicketDrawing& drawing) override {
        // The log holds just the order of the call; the drawing itself is copied into drawings for
        // a test to inspect.
        log_.calls << QStringLiteral("drawTicketPreview");
        drawings.push_back(drawing);
    }
    void stopClock() override { log_.calls << QStringLiteral("stopClock"); }
    void restartClockIfShown() override { log_.calls << QStringLiteral("restartClockIfShown"); }
    void lockForDisplayClear(bool locked) override { log_.calls << QStringLiteral("Lock(%1)").arg(locked); }
    void setTapeFrameEnabled(bool enabled) override {
        log_.calls << QStringLiteral("setTapeFrameEnabled(%1)").arg(enabled);
    }

private:
    CallLog& log_;
};
