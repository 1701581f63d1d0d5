#include "gtfs/FeedSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// A zip file as an operator might send it, read as a feed: every feed file that the zip names is
// unpacked or refused with a reason, never more than the limit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // libzip reads a file: one per process, rewritten for each input.
    static const QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("feed.zip"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QString error;
    const auto source = FeedSource::open(path, &error);
    if (!source) {
        if (error.isEmpty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    for (const char* name : {"stops.txt", "routes.txt", "trips.txt", "stop_times.txt", "fare_attributes.txt",
                             "fare_rules.txt", "translations.txt"}) {
        FeedBytes bytes;
        const QString file = QString::fromLatin1(name);
        error.clear();
        switch (source->read(file, bytes, &error)) {
        case FeedSource::Status::Ok:
            if (bytes.view().size() > FeedSource::kMaxFileBytes || bytes.view().size() != source->size(file))
                __builtin_trap();
            break;
        case FeedSource::Status::Absent:
            if (source->size(file) != -1)
                __builtin_trap();
            break;
        case FeedSource::Status::Failed:
            if (error.isEmpty())
                __builtin_trap();
            break;
        case FeedSource::Status::Stopped:
            __builtin_trap(); // nothing asked it to stop
        }
    }
    return 0;
}
