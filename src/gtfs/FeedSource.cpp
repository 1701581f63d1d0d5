/*
 * Reads the named files of a feed as bytes, from a folder or from a zip, behind one interface.
 * FeedSource::open picks the kind by looking at the path, and for a zip it settles which members
 * count before a source is handed out. From then on a caller asks by bare file name: stream()
 * pushes blocks into a sink while it checks sizes, and read() gathers those blocks into one
 * buffer. The sink gets blocks before the whole file has been checked, so what it has collected
 * counts only once the status is Ok.
 */
#include "FeedSource.h"

#include "FeedText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <zip.h>

namespace {

// Formatted in the C locale, so the digits in an error message do not change with the user's
// settings.
QString bytesText(qint64 n) {
    return QLocale::c().toString(n);
}

QString tooLarge(qint64 size) {
    return QStringLiteral("%1 bytes: a feed file may have at most %2 bytes")
        .arg(bytesText(size), bytesText(FeedSource::kMaxFileBytes));
}

} // namespace

// Files of a folder, mapped rather than copied.
class FolderFeedSource final : public FeedSource {
public:
    explicit FolderFeedSource(const QString& folder) : folder_(folder) {}

    // A folder or a device of that name counts as no file and gives -1, like a missing one.
    qint64 size(const QString& name) const override {
        const QFileInfo info(folder_.filePath(name));
        return info.isFile() ? info.size() : -1;
    }
    bool unpacks() const override { return false; }
    QString place() const override { return QStringLiteral("the feed folder"); }

    Status stream(const QString& name, const Sink& sink, QString* error, const Progress& progress) override {
        auto fail = [error](const QString& message) {
            if (error)
                *error = message;
            return Status::Failed;
        };
        QFile file(folder_.filePath(name));
        if (!file.exists())
            return Status::Absent;
        // A FIFO or a device would block the open or never end.
        if (!QFileInfo(file.fileName()).isFile())
            return fail(QStringLiteral("not a regular file"));
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.errorString());
        // A file already too large is refused here, before its first block reaches the sink.
        const qint64 size = file.size();
        if (size > kMaxFileBytes)
            return fail(tooLarge(size));
        // One buffer serves the whole read and is overwritten by the next block, which is why a
        // sink must not keep the view it is given.
        QByteArray block(kBlockBytes, Qt::Uninitialized);
        qint64 done = 0;
        while (true) {
            const qint64 got = file.read(block.data(), block.size());
            if (got < 0)
                return fail(file.errorString());
            if (got == 0)
                return Status::Ok;
            // Counted before the sink is called, so a block that crosses the limit is not handed
            // over. With blocks of 262144 bytes, 4096 full ones make exactly 1073741824 and pass;
            // one more byte fails.
            done += got;
            // A file that grows while it is read is held to the limit too.
            if (done > kMaxFileBytes)
                return fail(
                    QStringLiteral("a feed file may have at most %1 bytes").arg(bytesText(kMaxFileBytes)));
            // The sink comes before the progress call, so the block that was just read has been
            // delivered even when the answer is to stop.
            sink(QByteArrayView(block.constData(), got));
            if (progress && !progress(done))
                return Status::Stopped;
        }
    }

private:
    QDir folder_;
};

// The first member name of the zip's central directory that holds a NUL byte, with "\0" in its
// place; empty when there is none. libzip hands names over as C strings, so "stops.txt\0.evil" would
// read as "stops.txt": the directory is read here as it lies.
QString nameWithNul(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    constexpr qint64 kEndRecordReach = 22 + 0xFFFF; // the end record and its longest comment
    // The end record lies at the back of the zip, so at most the last 65557 bytes are read; a
    // smaller file is taken whole from 0.
    const qint64 tailStart = std::max<qint64>(0, size - kEndRecordReach);
    if (!file.seek(tailStart))
        return {};
    const QByteArray tail = file.read(size - tailStart);
    const qsizetype end = tail.lastIndexOf("PK\x05\x06");
    // All 22 fixed bytes must be there: the field reads below go up to end + 19 and have no bounds
    // check of their own.
    if (end < 0 || end + 22 > tail.size())
        return {};
    const auto u16 = [](const QByteArray& b, qsizetype at) {
        return qFromLittleEndian<quint16>(b.constData() + at);
    };
    const auto u32 = [](const QByteArray& b, qsizetype at) {
        return qFromLittleEndian<quint32>(b.constData() + at);
    };
    quint64 directorySize = u32(tail, end + 12);
    quint64 directoryAt = u32(tail, end + 16);
    // Fields filled with ones say that the real values stand in the zip64 records. The zip64
    // locator is 20 bytes long and sits directly before the end record, hence the test that end is
    // at least 20.
    if ((directorySize == 0xFFFFFFFF || directoryAt == 0xFFFFFFFF || u16(tail, end + 10) == 0xFFFF) &&
        end >= 20 && tail.mid(end - 20, 4) == "PK\x06\x07") {
        // The locator holds the position of the zip64 end record at its byte 8; that record then
        // gives the directory's size at 40 and its position at 48.
        if (!file.seek(static_cast<qint64>(qFromLittleEndian<quint64>(tail.constData() + end - 20 + 8))))
            return {};
        const QByteArray record = file.read(56);
        if (record.size() < 56 || !record.startsWith("PK\x06\x06"))
            return {};
        directorySize = qFromLittleEndian<quint64>(record.constData() + 40);
        directoryAt = qFromLittleEndian<quint64>(record.constData() + 48);
    }
    // 64 MiB. The size comes from the zip itself, so it is held to this before it decides how much
    // is read into memory.
    constexpr quint64 kLargestDirectory = quint64(64) << 20;
    if (directorySize > kLargestDirectory || !file.seek(static_cast<qint64>(directoryAt)))
        return {};
    const QByteArray directory = file.read(static_cast<qint64>(directorySize));
    // Each entry has 46 fixed bytes, then its name, extra field and comment. The loop needs the
    // fixed part whole and the signature in place, and ends at the first entry that lacks either.
    for (qsizetype at = 0; at + 46 <= directory.size() && directory.mid(at, 4) == "PK\x01\x02";) {
        const quint16 nameLength = u16(directory, at + 28);
        const QByteArray name = directory.mid(at + 46, nameLength);
        if (name.contains('\0'))
            return QString::fromUtf8(QByteArray(name).replace('\0', "\\0"));
        // The lengths at 28, 30 and 32 give the step to the next entry: "stops.txt" with no extra
        // field and no comment takes 46 + 9 = 55 bytes. The step is at least 46, so the loop must
        // end.
        at += 46 + nameLength + u16(directory, at + 30) + u16(directory, at + 32);
    }
    return {};
}

// Members of a zip file, found at its top or, where the top holds no feed, in the one folder that
// holds stops.txt. Only plain relative names count ("name" or "folder/name").
class ZipFeedSource final : public FeedSource {
public:
    // Discarding closes the archive without writing anything back to the zip.
    struct Closer {
        void operator()(zip_t* archive) const { zip_discard(archive); }
    };

    static std::unique_ptr<FeedSource> open(const QString& path, QString* error) {
        int code = 0;
        const QByteArray native = QFile::encodeName(path);
        zip_t* archive = zip_open(native.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
        bool repeatedNames = false;
        if (!archive && code == ZIP_ER_EXISTS) {
            // The consistency check refuses a name used twice; such a zip is opened without it (the
            // first member of the name counts), and its members are still checked as they are read.
            int again = 0;
            // The second attempt has its own error variable, so that code still holds the first
            // refusal for the message below.
            archive = zip_open(native.constData(), ZIP_RDONLY, &again);
            repeatedNames = archive && hasRepeatedName(archive);
            // Without a repeated name to explain the refusal, the archive is dropped again and the
            // first error is reported.
            if (archive && !repeatedNames) {
                zip_discard(archive);
                archive = nullptr;
            }
        }
        if (!archive) {
            zip_error_t e;
            zip_error_init_with_code(&e, code);
            if (error)
                *error = QStringLiteral("not a readable zip file (%1)")
                             .arg(QString::fromLocal8Bit(zip_error_strerror(&e)));
            zip_error_fini(&e);
            return nullptr;
        }
        // The source owns the archive from here on, so the early returns below close it. The
        // constructor is private, which rules out make_unique.
        auto source = std::unique_ptr<ZipFeedSource>(new ZipFeedSource(archive));
        if (const QString name = nameWithNul(path); !name.isEmpty()) {
            if (error)
                *error = QStringLiteral(
                             "the zip has a member whose name holds a NUL byte (\"%1\"): it is not read")
                             .arg(FeedText::shown(name));
            return nullptr;
        }
        if (!source->indexMembers(error))
            return nullptr;
        return source;
    }

    // The unpacked size as the zip states it, not a measured one; stream() holds the member to it.
    qint64 size(const QString& name) const override {
        zip_stat_t stat;
        const auto index = members_.constFind(name);
        if (index == members_.constEnd() || !statOf(index.value(), stat))
            return -1;
        return static_cast<qint64>(stat.size);
    }
    bool unpacks() const override { return true; }
    QString place() const override { return QStringLiteral("the zip"); }
    std::vector<QString> warnings() const override { return warnings_; }

    Status stream(const QString& name, const Sink& sink, QString* error, const Progress& progress) override {
        auto fail = [error](const QString& message) {
            if (error)
                *error = message;
            return Status::Failed;
        };
        const auto index = members_.constFind(name);
        if (index == members_.constEnd())
            return Status::Absent;
        zip_stat_t stat;
        if (!statOf(index.value(), stat))
            return fail(QString::fromLocal8Bit(zip_strerror(archive_.get())));
        const qint64 size = static_cast<qint64>(stat.size);
        const qint64 packed = static_cast<qint64>(stat.comp_size);
        if (size > kMaxFileBytes)
            return fail(tooLarge(size));
        // Both conditions must hold. A member stated as 2097152 bytes and packed into 20000 is
        // refused, as 100 times 20000 is only 2000000; packed into 21000 it passes. Up to 1048576
        // bytes the ratio does not matter.
        if (size > kBombFloorBytes && size > packed * kMaxPackingRatio)
            return fail(QStringLiteral("%1 bytes packed into %2: more than %3 to 1, refused as a zip bomb")
                            .arg(bytesText(size), bytesText(packed))
                            .arg(kMaxPackingRatio));
        // Once the member is open, a failure must set status and break rather than return, so that
        // zip_fclose is reached.
        zip_file_t* file = zip_fopen_index(archive_.get(), index.value(), 0);
        if (!file)
            return fail(QString::fromLocal8Bit(zip_strerror(archive_.get())));
        // One byte of room past the stated size tells a member that unpacks to more than it says;
        // a block that passes it is refused before the sink sees it.
        const qint64 room = size + 1;
        QByteArray block(std::min(room, kBlockBytes), Qt::Uninitialized);
        qint64 done = 0;
        Status status = Status::Ok;
        while (true) {
            // At least 1, because done has not passed size here, so a result of 0 means the end.
            // For a stated size of 500 the first call asks for 501 bytes; if it gets 500, the next
            // asks for 1, and a byte that arrives makes 501 and fails.
            const qint64 want = std::min<qint64>(block.size(), room - done);
            const zip_int64_t got = zip_fread(file, block.data(), static_cast<zip_uint64_t>(want));
            if (got < 0) {
                status = fail(QString::fromLocal8Bit(zip_file_strerror(file)));
                break;
            }
            done += got;
            if (done > size) {
                status = fail(
                    QStringLiteral("unpacks to more than the %1 bytes the zip states, refused as a zip bomb")
                        .arg(bytesText(size)));
                break;
            }
            if (got == 0)
                break;
            sink(QByteArrayView(block.constData(), got));
            if (progress && !progress(done)) {
                status = Status::Stopped;
                break;
            }
        }
        zip_fclose(file);
        if (status != Status::Ok)
            return status;
        // A member that ends early is noticed only now, after the sink has had all its blocks.
        if (done < size)
            return fail(QStringLiteral("ends after %1 of the %2 bytes the zip states")
                            .arg(bytesText(done), bytesText(size)));
        return Status::Ok;
    }

private:
    explicit ZipFeedSource(zip_t* archive) : archive_(archive) {}

    // Compares the full names as raw bytes, before any decoding, and across all folders of the
    // zip.
    static bool hasRepeatedName(zip_t* archive) {
        QSet<QByteArray> names;
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
            if (!raw)
                continue;
            const QByteArray name(raw);
            if (names.contains(name))
                return true;
            names.insert(name);
        }
        return false;
    }

    // libzip marks in valid which fields it filled in. Both sizes are required, since stream()
    // needs them for the limit and the packing ratio.
    bool statOf(zip_uint64_t index, zip_stat_t& stat) const {
        zip_stat_init(&stat);
        return zip_stat_index(archive_.get(), index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
               (stat.valid & ZIP_STAT_COMP_SIZE);
    }

    // A name split into its folder (empty at the top) and file; false for any other form.
    static bool plainName(const QString& name, QString& folder, QString& file) {
        // A trailing slash marks a folder entry, which holds no bytes to read.
        if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.endsWith(QLatin1Char('/')))
            return false;
        const QStringList parts = name.split(QLatin1Char('/'));
        if (parts.size() > 2)
            return false;
        // The empty part also catches absolute names: "/stops.txt" splits into "" and "stops.txt"
        // and is refused.
        for (const QString& part : parts)
            if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
                return false;
        folder = parts.size() == 2 ? parts.front() : QString();
        file = parts.back();
        return true;
    }

    // Groups the plain names by folder first, then keeps one group as members_. The choice needs
    // the whole list, as stops.txt may come after the other files.
    bool indexMembers(QString* error) {
        QHash<QString, QHash<QString, zip_uint64_t>> byFolder;
        const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* raw = zip_get_name(archive_.get(), static_cast<zip_uint64_t>(i), 0);
            if (!raw)
                continue;
            QString folder, file;
            if (!plainName(QString::fromUtf8(raw), folder, file))
                continue;
            // Members are visited in rising index, so the entry already present is the earlier
            // one. The warning is given for any folder, also one that is not chosen below.
            auto& files = byFolder[folder];
            if (!files.contains(file))
                files.insert(file, static_cast<zip_uint64_t>(i));
            else // a repeated name: the first one counts
                warnings_.push_back(
                    QStringLiteral("the zip holds \"%1\" more than once: the first one is read")
                        .arg(QString::fromUtf8(raw)));
        }
        const QString marker = QStringLiteral("stops.txt");
        // The top wins even when a folder holds a stops.txt too; such folders are then ignored.
        if (byFolder.value(QString()).contains(marker)) {
            members_ = byFolder.value(QString());
            return true;
        }
        QStringList feeds;
        for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it)
            if (!it.key().isEmpty() && it.value().contains(marker))
                feeds.push_back(it.key());
        if (feeds.size() > 1) {
            // A QHash has no fixed order, so the folders are sorted to keep the message the same
            // from run to run.
            feeds.sort();
            if (error)
                *error = QStringLiteral("the zip holds more than one feed (in %1/): unpack the one to import")
                             .arg(feeds.join(QStringLiteral("/, ")));
            return false;
        }
        // With no stops.txt anywhere the files at the top are used, perhaps none. Opening still
        // succeeds, and the lack shows up as Absent when the file is streamed.
        members_ = byFolder.value(feeds.isEmpty() ? QString() : feeds.front());
        return true;
    }

    std::unique_ptr<zip_t, Closer> archive_;
    std::vector<QString> warnings_;
    QHash<QString, zip_uint64_t> members_; // file name → index, in the folder that holds the feed
};

// Anything that exists and is not a folder is tried as a zip, whatever its extension.
std::unique_ptr<FeedSource> FeedSource::open(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (info.isDir())
        return std::make_unique<FolderFeedSource>(path);
    if (!info.exists()) {
        if (error)
            *error = QStringLiteral("there is no such folder or zip file");
        return nullptr;
    }
    return ZipFeedSource::open(path, error);
}

FeedSource::Status FeedSource::read(const QString& name, FeedBytes& out, QString* error,
                                    const Progress& progress) {
    // Blocks are gathered in a local buffer and moved to out only on Ok, so a read that fails or
    // is stopped halfway leaves no partial file with the caller.
    FeedBytes bytes;
    const Status status = stream(
        name, [&bytes](QByteArrayView block) { bytes.bytes_.append(block); }, error, progress);
    if (status == Status::Ok)
        out = std::move(bytes);
    return status;
}
