/*
 * Checks that values given to a SettingsWriter reach the INI file, that keys written by another
 * QSettings survive, and that a link is followed only to a suitable target. Values are sure to be
 * on disk only after waitForWrites() or once the writer is destroyed, so the tests close the
 * writer's scope before they look at the file.
 */
#include "platform/SettingsWriter.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// What the file holds on disk, not what this process's QSettings hold of it.
QVariant onDisk(const QTemporaryDir& dir, const QString& file, const QString& key) {
    // QSettings objects on one path share their data within a process, so the file is read under
    // another name. The old copy goes first because QFile::copy does not overwrite.
    const QString copy = dir.filePath(QStringLiteral("copy.conf"));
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
        // Going back from 4 to 2 shows that the last value wins, not the largest.
        writes.setValue(QStringLiteral("panel/zoom"), 2);
        writes.waitForWrites();
        EXPECT_EQ(onDisk(dir, file, QStringLiteral("panel/zoom")).toInt(), 2);
        // No wait follows, so the destructor at the end of the scope has to write the 3.
        writes.setValue(QStringLiteral("panel/zoom"), 3); // left to the end
    }
    // This object has been open since before the writer existed. Its sync must merge its own key
    // into the file and not put back an older zoom.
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
        // With nothing queued the wait must return at once, and neither it nor the destructor may
        // create an empty file.
        writes.waitForWrites();
    }
    EXPECT_FALSE(QFile::exists(file));
}

// A preferences file planted as a link: written through only to a file that reads as settings;
// any other target (a text file, a FIFO, a folder) stays as it was and the write does not wait.
struct PlantedLink {
    const char* name;
    const char* target; // "fifo", "folder", or the target file's text
    bool written;
};

class SettingsThroughALink : public ::testing::TestWithParam<PlantedLink> {};

TEST_P(SettingsThroughALink, IsWrittenOnlyToSettings) {
    const PlantedLink& c = GetParam();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    const QByteArray text(c.target);
    if (text == "fifo")
        ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    else if (text == "folder")
        ASSERT_TRUE(QDir().mkdir(target));
    else {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const QString prefs = dir.filePath(QStringLiteral("prefs.conf"));
    ASSERT_TRUE(QFile::link(target, prefs));
    EXPECT_EQ(SettingsWriter::mayWrite(prefs), c.written);
    {
        // Leaving this scope finishes the writing. For the FIFO, which nobody reads, it must still
        // come to an end.
        SettingsWriter writes(prefs, QSettings::IniFormat);
        writes.setValue(QStringLiteral("panel/zoom"), 2);
    }
    EXPECT_TRUE(QFileInfo(prefs).isSymLink());
    // A folder has no text to compare, and opening the FIFO here would block the test itself.
    if (text == "fifo" || text == "folder")
        return;
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    // The INI format stores "panel/zoom" as zoom=2 under a [panel] section, so the full key never
    // appears in the file.
    if (c.written)
        EXPECT_TRUE(after.contains("zoom=2")) << after.toStdString();
    else
        EXPECT_EQ(after, text);
}

// An empty target counts as settings, as a new file has no content yet. The name of each case
// becomes part of its test's name, so it must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Targets, SettingsThroughALink,
    ::testing::Values(PlantedLink{"Settings", "[General]\nlanguage=en\n", true},
                      PlantedLink{"Empty", "", true},
                      PlantedLink{"Text", "Dear diary,\ntoday I wrote a letter.\n", false},
                      PlantedLink{"Script", "#!/bin/sh\necho hello\n", false}, PlantedLink{"Fifo", "fifo", false},
                      PlantedLink{"Folder", "folder", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
