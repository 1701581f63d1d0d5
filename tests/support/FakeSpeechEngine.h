#pragma once

#include "sound/SpeechEngine.h"

#include <QStringList>
#include <functional>
#include <vector>

// Records what the tape asks of the engine; create() answers as scripted.
class FakeSpeechEngine final : public SpeechEngine {
public:
    explicit FakeSpeechEngine(bool creatable = true) : canCreate(creatable) {}

    bool canCreate;
    QStringList log;
    std::function<void(const QString&)> onSpeak; // sees the moment of each speak
    std::function<void()> onRelease;             // sees the moment of the release
    std::vector<QStringList> prepared;           // each prepare(), apart from the log
    QString description_ = QStringLiteral("fake voice");
    QString limitation_;

    bool create() override {
        log << QStringLiteral("create");
        return canCreate;
    }
    void release() override {
        log << QStringLiteral("release");
        if (onRelease)
            onRelease();
    }
    bool speak(const QString& text) override {
        log << QStringLiteral("speak(%1)").arg(text);
        if (onSpeak)
            onSpeak(text);
        return true;
    }
    void stop() override { log << QStringLiteral("stop"); }
    void showAdjustDialog(QWidget*, const QString& title) override {
        log << QStringLiteral("adjust(%1)").arg(title);
    }
    void prepare(const QStringList& texts) override { prepared.push_back(texts); }
    QString description() const override { return description_; }
    QString limitation() const override { return limitation_; }
};
