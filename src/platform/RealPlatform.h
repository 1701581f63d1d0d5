#pragma once

#include "Platform.h"
#include "QtOneShotTimer.h"
#include "SystemServices.h"

// A box that answers itself does so on a timer of the given kind (a virtual one in tests).
class QtMessageBox final : public MessageBox {
public:
    explicit QtMessageBox(Timers& timers) : timers_(timers) {}

protected:
    MessageAnswer present(const MessageRequest& request) override;

private:
    Timers& timers_;
};

class QtEventLoop final : public EventLoop {
public:
    void pause(int milliseconds) override;
    void pumpEvents() override;
};

class PrimaryScreen final : public Screen {
public:
    QRect geometry() const override;
    QRect availableGeometry(const QRect& window) const override;
};

class QtModalDialogs final : public ModalDialogs {
public:
    int exec(QDialog& dialog) override;
};

// The real services, owned together.
class RealPlatform {
public:
    RealPlatform()
        : messages_(timers_), platform_{messages_, events_, clock_, executable_, files_, screen_, dialogs_} {}
    Platform& platform() { return platform_; }

private:
    QtTimers timers_;
    QtMessageBox messages_;
    QtEventLoop events_;
    SystemClock clock_;
    ProcessExecutableInfo executable_;
    PosixFileSystem files_;
    PrimaryScreen screen_;
    QtModalDialogs dialogs_;
    Platform platform_;
};
