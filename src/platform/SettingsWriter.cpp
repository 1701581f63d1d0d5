#include "SettingsWriter.h"

#include "FileReplace.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>

#include <algorithm>

#include <cstdio>
#include <utility>

SettingsWriter::SettingsWriter(QString fileName, QSettings::Format format)
    : fileName_(std::move(fileName)), format_(format) {}

SettingsWriter::~SettingsWriter() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

bool SettingsWriter::readsAsSettings(const QByteArray& head) {
    if (head.contains('\0'))
        return false;
    const QList<QByteArray> lines = FileReplace::wholeLinesOf(head).toByteArray().split('\n');
    return std::all_of(lines.begin(), lines.end(), [](const QByteArray& raw) {
        const QByteArray line = raw.trimmed();
        return line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
               (line.startsWith('[') && line.endsWith(']')) || line.contains('=');
    });
}

bool SettingsWriter::mayWrite(const QString& fileName) {
    QString reason;
    if (FileReplace::target(fileName, readsAsSettings, &reason))
        return true;
    std::fprintf(
        stderr, "%s\n",
        qPrintable(
            QCoreApplication::translate("SettingsWriter", "%1; the preference is not kept").arg(reason)));
    return false;
}

void SettingsWriter::setValue(const QString& key, const QVariant& value) {
    {
        const std::lock_guard lock(mutex_);
        pending_.insert_or_assign(key, value);
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void SettingsWriter::waitForWrites() {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

// What came while the file was written goes in the next sync, together: a run of zoom keys costs
// one sync or two, not one each.
void SettingsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !pending_.empty(); });
        if (pending_.empty())
            return; // ending, all written
        const std::map<QString, QVariant> batch = std::exchange(pending_, {});
        writing_ = true;
        lock.unlock();
        // Read afresh each time, and only once it is known not to be a FIFO that would hold the read.
        if (mayWrite(fileName_)) {
            QSettings settings(fileName_, format_);
            for (const auto& [key, value] : batch)
                settings.setValue(key, value);
            settings.sync();
        }
        lock.lock();
        writing_ = false;
        written_.notify_all();
    }
}
