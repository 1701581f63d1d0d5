#pragma once

#include "Platform.h"
#include "SystemServices.h"

class QtMessageBox final : public MessageBox {
protected:
    MessageAnswer present(const MessageRequest& request) override;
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
    RealPlatform() : platform_{messages_, events_, clock_, executable_, files_, screen_, dialogs_} {}
    Platform& platform() { return platform_; }

private:
    QtMessageBox messages_;
    QtEventLoop events_;
    SystemClock clock_;
    ProcessExecutableInfo executable_;
    PosixFileSystem files_;
    PrimaryScreen screen_;
    QtModalDialogs dialogs_;
    Platform platform_;
};
