#pragma once

#include "QtPrinters.h"
#include "core/OptionStore.h"
#include "core/Ports.h"

#include <QStringList>
#include <array>
#include <map>
#include <vector>

// Options held as plain values with their start values, for tests without the options dialog.
class FakeOptions final : public OptionStore {
public:
    std::array<QString, 2> text2;
    std::array<QString, 11> sounds;
    std::array<bool, 4> option2{true, false, true, false};
    std::array<bool, 2> option6{false, true};
    std::array<bool, 2> option7{true, false};
    int combo1 = 0;
    std::array<bool, 5> check3{};
    std::array<int, 5> combo4{};
    std::array<bool, 3> option4{true, false, false};
    QString label10 = QStringLiteral("2009/12/19");
    bool useSeiriPrev = false;
    QString plugin;

    QString Text2(int i) const override { return text2.at(static_cast<std::size_t>(i)); }
    QString txtSelectSound(int i) const override { return sounds.at(static_cast<std::size_t>(i)); }
    bool Option2(int i) const override { return option2.at(static_cast<std::size_t>(i)); }
    bool Option6(int i) const override { return option6.at(static_cast<std::size_t>(i)); }
    bool Option7(int i) const override { return option7.at(static_cast<std::size_t>(i)); }
    int Combo1() const override { return combo1; }
    bool Check3(int i) const override { return check3.at(static_cast<std::size_t>(i)); }
    int Combo4(int i) const override { return combo4.at(static_cast<std::size_t>(i)); }
    bool Option4(int i) const override { return option4.at(static_cast<std::size_t>(i)); }
    QString Label10() const override { return label10; }
    bool chkUseSeiriPrev() const override { return useSeiriPrev; }
    QString txtSeiriPlgDir() const override { return plugin; }
};

// Records every call in one log, so that tests can check the order across ports.
struct CallLog {
    QStringList calls;
};

class FakeSound final : public SoundPlayer {
public:
    explicit FakeSound(CallLog& log) : log_(log) {}
    void PlaySnd(const QString& file, const QString& alias, bool wait, int pauseMs) override {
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
    void LoadBroadcastData(const QString& folder, const QString& routeFileNo) override {
        log_.calls << QStringLiteral("LoadBroadcastData(%1,%2)").arg(folder, routeFileNo);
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
    bool lateNight = false;
    int companyIndex = -1;
    std::vector<TicketDrawing> drawings;

    void SetChimei(const QString& name) override { log_.calls << QStringLiteral("SetChimei(%1)").arg(name); }
    void SetDigitValue(int index, const QVariant& value) override {
        digits.at(static_cast<std::size_t>(index)) = value;
        ++digitWrites;
    }
    void ResetFareDigits(bool lamp) override {
        log_.calls << QStringLiteral("ResetFareDigits(%1)").arg(lamp);
        for (std::size_t i = 1; i < digits.size(); ++i)
            digits[i] = lamp ? QVariant(QStringLiteral("8888")) : QVariant(QString());
    }
    void EnableStepControls() override { log_.calls << QStringLiteral("EnableStepControls"); }
    bool LateNight() const override { return lateNight; }
    int TicketCompanyIndex() const override { return companyIndex; }
    void ClearTicketPreview() override { log_.calls << QStringLiteral("ClearTicketPreview"); }
    void DrawTicketPreview(const TicketDrawing& drawing) override {
        log_.calls << QStringLiteral("DrawTicketPreview");
        drawings.push_back(drawing);
    }
    void StopClock() override { log_.calls << QStringLiteral("StopClock"); }
    void RestartClockIfShown() override { log_.calls << QStringLiteral("RestartClockIfShown"); }
    void LockForDisplayClear(bool locked) override { log_.calls << QStringLiteral("Lock(%1)").arg(locked); }
    void EnableTapeFrame(bool enabled) override {
        log_.calls << QStringLiteral("EnableTapeFrame(%1)").arg(enabled);
    }

private:
    CallLog& log_;
};
