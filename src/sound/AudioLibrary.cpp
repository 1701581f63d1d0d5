#include "AudioLibrary.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

AudioLibrary::AudioLibrary(QString modulePath, QString appName, QString executableFolder)
    : modulePath_(std::move(modulePath)), appName_(std::move(appName)),
      executableFolder_(std::move(executableFolder)) {}

AudioLibrary::~AudioLibrary() {
    loading_.waitForFinished();
}

QString AudioLibrary::findModule(const QString& executableFolder) {
    const QDir here(executableFolder);
    for (const QString& candidate : {here.filePath(QStringLiteral(AUDIO_MODULE_NAME)),
                                     here.filePath(QStringLiteral(AUDIO_MODULE_INSTALL_RELATIVE))})
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    return {};
}

QFuture<void> AudioLibrary::loadInBackground() {
    const std::lock_guard lock(startLock_);
    if (!loading_.isValid())
        loading_ = QtConcurrent::run([this] { backends(); });
    return loading_;
}

AudioBackends& AudioLibrary::backends() {
    std::call_once(loaded_, [this] { load(); });
    return backends_;
}

QString AudioLibrary::failure() {
    backends();
    return failure_;
}

void AudioLibrary::load() {
    if (modulePath_.isEmpty()) {
        failure_ = QStringLiteral("%1 がありません").arg(QStringLiteral(AUDIO_MODULE_NAME));
    } else {
        library_.setFileName(modulePath_);
        const auto make = reinterpret_cast<MakeAudioBackends>(library_.resolve(kMakeAudioBackends));
        if (make)
            make(backends_, appName_, executableFolder_);
        else
            failure_ = library_.errorString();
    }
    if (!failure_.isEmpty())
        qWarning().noquote() << QStringLiteral("音: 音声ライブラリを読み込めません（%1）").arg(failure_);
}
