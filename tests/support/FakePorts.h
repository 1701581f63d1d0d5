#pragma once

#include "OptionStore.h"
#include "Ports.h"

#include <QStringList>
#include <array>
#include <vector>

// Options held as plain values, for tests that run without the options dialog.
class FakeOptions final : public OptionStore {
public:
    std::array<QString, 2> text2;
    std::array<QString, 11> sounds;
    std::array<bool, 3> option4{true, false, false};
    QString label10 = QStringLiteral("2009/12/19");

    QString Text2(int i) const override { return text2.at(static_cast<std::size_t>(i)); }
    QString txtSelectSound(int i) const override { return sounds.at(static_cast<std::size_t>(i)); }
    bool Option4(int i) const override { return option4.at(static_cast<std::size_t>(i)); }
    QString Label10() const override { return label10; }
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

private:
    CallLog& log_;
};

class FakeBroadcast final : public BroadcastLoader {
public:
    explicit FakeBroadcast(CallLog& log) : log_(log) {}
    void LoadBroadcastData(const QString& folder, const QString& routeFileNo) override {
        log_.calls << QStringLiteral("LoadBroadcastData(%1,%2)").arg(folder, routeFileNo);
    }

private:
    CallLog& log_;
};

class FakePanel final : public FarePanel {
public:
    explicit FakePanel(CallLog& log) : log_(log) {}
    void SetChimei(const QString& name) override { log_.calls << QStringLiteral("SetChimei(%1)").arg(name); }
    void ResetFareDigits(bool lamp) override {
        log_.calls << QStringLiteral("ResetFareDigits(%1)").arg(lamp);
    }
    void ZeroFareDigits() override { log_.calls << QStringLiteral("ZeroFareDigits"); }
    void EnableStepControls() override { log_.calls << QStringLiteral("EnableStepControls"); }
    void DispData(int row) override { log_.calls << QStringLiteral("DispData(%1)").arg(row); }

private:
    CallLog& log_;
};
