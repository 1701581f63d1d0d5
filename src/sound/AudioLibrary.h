#pragma once

#include "AudioBackends.h"
#include "platform/JoinedThread.h"
#include "platform/LateModule.h"

#include <QFuture>
#include <QString>
#include <mutex>

// The audio module and the backends it makes, loaded once: on a worker thread when the program
// asks for it ahead of need, or at once by the first caller that needs the backends, which also
// waits for a load already under way.
class AudioLibrary {
public:
    AudioLibrary(QString modulePath, QString appName, OpenJTalkFiles openJTalk);
    ~AudioLibrary();
    AudioLibrary(const AudioLibrary&) = delete;
    AudioLibrary& operator=(const AudioLibrary&) = delete;

    // Where the audio module is for an executable in that folder; empty when it is nowhere.
    static QString findModule(const QString& executableFolder);

    // Starts the load on a worker thread unless it has started; finished once it is done.
    QFuture<void> loadInBackground();
    // Whether the load on a worker has been asked for.
    bool loadingInBackground();
    // The backends, each empty when the module could not be loaded.
    AudioBackends& backends();
    // Why the module gave no backends; empty when it did.
    QString failure();

private:
    void make();

    LateModule module_;
    const QString appName_;
    const OpenJTalkFiles openJTalk_;
    std::once_flag made_;
    std::mutex startLock_;
    AudioBackends backends_;
    QString failure_;
    QFuture<void> loading_;
    bool loadAsked_ = false;
    JoinedThread loader_; // last: joined before anything it uses goes
};
