#include "SettingsWriter.h"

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
    QSettings settings(fileName_, format_);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !pending_.empty(); });
        if (pending_.empty())
            return; // ending, all written
        const std::map<QString, QVariant> batch = std::exchange(pending_, {});
        writing_ = true;
        lock.unlock();
        for (const auto& [key, value] : batch)
            settings.setValue(key, value);
        settings.sync();
        lock.lock();
        writing_ = false;
        written_.notify_all();
    }
}
