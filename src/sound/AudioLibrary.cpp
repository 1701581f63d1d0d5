/*
 * Loads the audio module and has it make the backends, once for the life of the object. Both the
 * background load and direct callers go through backends(), where call_once lets one thread do the
 * work and makes the others wait for it.
 */
#include "AudioLibrary.h"

#include <QCoreApplication>
#include <QDebug>

AudioLibrary::AudioLibrary(QString modulePath, QString appName, OpenJTalkFiles openJTalk)
    : module_(std::move(modulePath)), appName_(std::move(appName)), openJTalk_(std::move(openJTalk)) {}

AudioLibrary::~AudioLibrary() {
    loader_.join();
}

QString AudioLibrary::findModule(const QString& executableFolder) {
    return LateModule::find(executableFolder, QStringLiteral(AUDIO_MODULE_NAME));
}

QFuture<void> AudioLibrary::loadInBackground() {
    const std::lock_guard lock(startLock_);
    loadAsked_ = true;
    // A default-constructed future is not valid, so this starts the worker once and later calls
    // get the same future.
    if (!loading_.isValid())
        loading_ = loader_.start([this] { backends(); });
    return loading_;
}

bool AudioLibrary::loadingInBackground() {
    const std::lock_guard lock(startLock_);
    return loadAsked_;
}

AudioBackends& AudioLibrary::backends() {
    std::call_once(made_, [this] { make(); });
    return backends_;
}

QString AudioLibrary::failure() {
    // Makes sure the load has finished, so failure_ is no longer being written when it is read.
    backends();
    return failure_;
}

void AudioLibrary::make() {
    if (const auto entry = reinterpret_cast<MakeAudioBackends>(module_.resolve(kMakeAudioBackends)))
        entry(backends_, appName_, openJTalk_);
    else
        failure_ = module_.failure();
    if (!failure_.isEmpty())
        qWarning().noquote() << QCoreApplication::translate("AudioLibrary",
                                                            "音: 音声モジュールを読み込めません（%1）")
                                    .arg(failure_);
}
