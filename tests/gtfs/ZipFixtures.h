#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>
#include <zip.h>

// Zip files written by tests with libzip: member name → content, deflated as operators' zips are.
inline void writeZip(const QString& path, const std::map<QString, QByteArray>& members) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr) << code;
    for (const auto& [name, content] : members) {
        // The source copies nothing: the map outlives zip_close, which writes the members.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
        ASSERT_NE(source, nullptr);
        const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << zip_strerror(archive);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

// The files of a folder as zip members, under a folder of the zip when one is given.
inline std::map<QString, QByteArray> membersOf(const QString& folder, const QString& inFolder = {}) {
    std::map<QString, QByteArray> members;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        members[inFolder.isEmpty() ? name : inFolder + QLatin1Char('/') + name] = file.readAll();
    }
    return members;
}

// Sets the unpacked size that the zip states for its member (in its local and central headers),
// leaving its data alone: how a lying or oversized member is made.
inline void patchStatedSize(QByteArray& zip, const QByteArray& memberName, quint32 size) {
    auto patch = [&](const char* signature, int nameLengthAt, int nameAt, int sizeAt) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
            const quint16 length = qFromLittleEndian<quint16>(zip.constData() + at + nameLengthAt);
            if (zip.mid(at + nameAt, length) == memberName)
                qToLittleEndian<quint32>(size, zip.data() + at + sizeAt);
        }
    };
    patch("PK\x03\x04", 26, 30, 22); // local header
    patch("PK\x01\x02", 28, 46, 24); // central directory
}
