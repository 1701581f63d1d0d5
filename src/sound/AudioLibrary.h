#pragma once

#include "AudioBackends.h"

#include <QFuture>
#include <QLibrary>
#include <QString>
#include <mutex>

// The audio module, loaded once: on a worker thread when the program asks for it after its first
// picture, or at once by the first caller that needs the backends, which also waits for a load
// already under way. The module stays loaded until the program ends.
class AudioLibrary {
public:
    AudioLibrary(QString modulePath, QString appName, QString executableFolder);
    ~AudioLibrary();
    AudioLibrary(const AudioLibrary&) = delete;
    AudioLibrary& operator=(const AudioLibrary&) = delete;

    // Where the module is: beside the executable (a build tree), else in the installed library
    // folder. Empty when it is in neither.
    static QString findModule(const QString& executableFolder);

    // Starts the load on a worker thread unless it has started; finished once it is done.
    QFuture<void> loadInBackground();
    // The backends, each empty when the module could not be loaded.
    AudioBackends& backends();
    // Why the module gave no backends; empty when it did.
    QString failure();

private:
    void load();

    const QString modulePath_;
    const QString appName_;
    const QString executableFolder_;
    std::once_flag loaded_;
    std::mutex startLock_;
    QLibrary library_;
    AudioBackends backends_;
    QString failure_;
    QFuture<void> loading_;
};
