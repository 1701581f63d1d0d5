#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

// Writes values into a settings file on a thread of its own: a QSettings file syncs with two
// waits for the disk, which would hold the interface up for as long. The writes run in order,
// the last value given for a key wins, and what was given is in the file once the destructor
// returns. Other keys of the file (written through other QSettings objects) are kept, as
// QSettings merges its own changes into the file it reads again under the file's lock.
class SettingsWriter {
public:
    // The file and format of the QSettings object the values are read back through.
    SettingsWriter(QString fileName, QSettings::Format format);
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    void setValue(const QString& key, const QVariant& value);
    // Whether a settings file may be written: a regular file, a name not yet there, or a link to a
    // file that reads as settings (sections and keys). QSettings writes through a link to anything,
    // so every writer asks first; what may not be written is not kept.
    static bool mayWrite(const QString& fileName);
    // The first bytes of a file read as settings text.
    static bool readsAsSettings(const QByteArray& head);
    // Returns once every value given so far is in the file.
    void waitForWrites();

private:
    void run();

    const QString fileName_;
    const QSettings::Format format_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::map<QString, QVariant> pending_;
    bool writing_ = false;
    bool ending_ = false;
    std::thread thread_; // started at the first value
};
