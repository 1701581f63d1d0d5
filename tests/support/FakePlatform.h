#pragma once

#include "QtPrinters.h"
#include "platform/Platform.h"
#include "platform/SystemServices.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Records message boxes and answers with scripted buttons (Ok when none is scripted).
class FakeMessageBox final : public MessageBox {
public:
    std::vector<MessageRequest> shown;
    std::deque<MessageAnswer> answers;

    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }

protected:
    MessageAnswer present(const MessageRequest& request) override {
        shown.push_back(request);
        if (answers.empty())
            return MessageAnswer::Ok;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

// A virtual clock: pauses advance it at once; pumps are counted.
class FakeEventLoop final : public EventLoop {
public:
    qint64 elapsedMs = 0;
    int pumps = 0;
    std::vector<int> pauses;
    std::function<void()> onPump; // runs inside a pump, like a queued click

    void pause(int milliseconds) override {
        pauses.push_back(milliseconds);
        elapsedMs += milliseconds;
    }
    void pumpEvents() override {
        ++pumps;
        if (onPump) {
            auto f = std::move(onPump);
            onPump = nullptr;
            f();
        }
    }
};

class FakeClock final : public Clock {
public:
    QDateTime fixed{QDate(2009, 12, 19), QTime(10, 30, 0)};
    QDateTime now() const override { return fixed; }
};

// The executable lives in a fresh empty folder of its own, so no test reads another's settings file.
class FakeExecutableInfo final : public ExecutableInfo {
public:
    QTemporaryDir folderOwner;
    QString base = QStringLiteral("MZ70");
    QString dir = folderOwner.path();
    QString baseName() const override { return base; }
    QString folder() const override { return dir; }
};

class FakeScreen final : public Screen {
public:
    QRect rect{0, 0, 1920, 1080};
    std::optional<QRect> available; // the whole screen unless set
    QRect geometry() const override { return rect; }
    QRect availableGeometry(const QRect&) const override { return available.value_or(rect); }
};

// Answers modal dialogs without showing them; a handler may act as the user would meanwhile.
class FakeModalDialogs final : public ModalDialogs {
public:
    std::vector<QDialog*> shown;
    std::function<int(QDialog&)> answer = [](QDialog&) { return 1; };
    int exec(QDialog& dialog) override {
        shown.push_back(&dialog);
        return answer(dialog);
    }
};

// All fakes, owned together.
struct FakePlatform {
    FakeMessageBox messages;
    FakeEventLoop events;
    FakeClock clock;
    FakeExecutableInfo executable;
    PosixFileSystem files; // fixtures live in a temporary folder
    FakeScreen screen;
    FakeModalDialogs dialogs;
    Platform platform{messages, events, clock, executable, files, screen, dialogs};
};
