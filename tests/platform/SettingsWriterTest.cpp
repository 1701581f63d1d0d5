/*
 * Checks that values given to a SettingsWriter reach the ini file, with the newest value of a key
 * winning, while a second QSettings object writes other keys to the same file. The results are
 * read from a copy of the file, so what either writer still holds in memory can't pass for what
 * was saved.
 */
#include "platform/SettingsWriter.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What the file holds on disk, not what this process's QSettings hold of it.
QVariant onDisk(const QTemporaryDir& dir, const QString& file, const QString& key) {
    const QString copy = dir.filePath(QStringLiteral("copy.conf"));
    // QFile::copy refuses to overwrite, so the copy of an earlier call has to go first.
    QFile::remove(copy);
    if (!QFile::copy(file, copy))
        return {};
    return QSettings(copy, QSettings::IniFormat).value(key);
}

TEST(SettingsWriterTest, TheLastValueOfAKeyWinsAndKeysWrittenElsewhereStay) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.conf"));
    QSettings interfaceSide(file, QSettings::IniFormat);
    {
        SettingsWriter writes(file, QSettings::IniFormat);
        for (int zoom = 1; zoom <= 4; ++zoom)
            writes.setValue(QStringLiteral("panel/zoom"), zoom);
        interfaceSide.setValue(QStringLiteral("language"), QStringLiteral("en"));
        interfaceSide.sync();
        writes.setValue(QStringLiteral("panel/zoom"), 2);
        writes.waitForWrites();
        EXPECT_EQ(onDisk(dir, file, QStringLiteral("panel/zoom")).toInt(), 2);
        writes.setValue(QStringLiteral("panel/zoom"), 3); // left to the end
    }
    // The writer is gone by now and had no waitForWrites after zoom 3, so its destructor must have
    // saved it; this later sync must then leave the 3 alone.
    interfaceSide.setValue(QStringLiteral("routeEditor/geometry"), QByteArray("g"));
    interfaceSide.sync();
    EXPECT_EQ(onDisk(dir, file, QStringLiteral("panel/zoom")).toInt(), 3);
    EXPECT_EQ(onDisk(dir, file, QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(onDisk(dir, file, QStringLiteral("routeEditor/geometry")).toByteArray(), QByteArray("g"));
}

TEST(SettingsWriterTest, NothingGivenNothingWritten) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prefs.conf"));
    {
        SettingsWriter writes(file, QSettings::IniFormat);
        writes.waitForWrites();
    }
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
