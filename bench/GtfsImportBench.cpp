/*
 * Builds one oversized feed on disk, both as a folder and as a zip, and times two ways of loading
 * it. Both benchmarks take their path from the same lazily built feed before their loop starts, so
 * generating the data is not timed. Each pass then loads into a fresh feed object, so reading the
 * files is part of the measurement, along with the route listing or trip import that follows.
 * Argument 0 selects the folder and 1 the zip.
 */
#include "gtfs/GtfsFeed.h"
#include "gtfs/RouteCatalog.h"
#include "gtfs/TripImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zip.h>

// Listing the routes and importing a trip from a feed of about 100 MB, unpacked and as the operator's
// zip: the zip should cost little more than the folder.
namespace {

// These come on top of the original rows, so each trip appears 8001 times, whereas kRuleCopies
// counts the original and gives 300 in all.
constexpr int kCopies = 8000;    // of the fixture's trips, each with its own id
constexpr int kRuleCopies = 300; // of its fare rules: about 100 MB in all

// Must be a trip id of the fixture itself: copy 0 keeps its ids unchanged, while later copies
// become 109000_weekday_1_1, 109000_weekday_1_2 and so on.
const QString kTrip = QStringLiteral("109000_weekday_1");

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture's feed with its trips copied kCopies times under new ids; the fare rules are copied too,
// as a large operator's are.
class LargeFeed {
public:
    LargeFeed() {
        const QDir source(QStringLiteral(GTFS_TEST_DATA "/donanbus"));
        for (const QString& name : source.entryList({QStringLiteral("*.txt")}, QDir::Files))
            files_[name] = readAll(source.filePath(name));
        // The last argument is the trip id's column, fixed to the fixture's layout and not looked
        // up in the header. Both files need the same suffixes, or the copied stop times would
        // belong to no trip.
        files_[QStringLiteral("trips.txt")] = copied(files_[QStringLiteral("trips.txt")], 1);
        files_[QStringLiteral("stop_times.txt")] = copied(files_[QStringLiteral("stop_times.txt")], 0);
        QByteArray rules = files_[QStringLiteral("fare_rules.txt")];
        const qsizetype header = rules.indexOf('\n') + 1;
        const QByteArray body = rules.mid(header);
        // The body is appended as raw bytes, so it has to end in a newline to keep the last rule
        // of one copy apart from the first of the next.
        for (int i = 1; i < kRuleCopies; ++i)
            rules += body;
        files_[QStringLiteral("fare_rules.txt")] = rules;

        folder_ = dir_.filePath(QStringLiteral("feed"));
        QDir().mkpath(folder_);
        zip_ = dir_.filePath(QStringLiteral("feed.zip"));
        int code = 0;
        zip_t* archive = zip_open(QFile::encodeName(zip_).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        for (const auto& [name, bytes] : files_) {
            QFile out(QDir(folder_).filePath(name));
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes);
            // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
            // the bytes must stay alive and unchanged until then; files_ holds them.
            zip_source_t* s =
                zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
            const QByteArray member = QByteArrayLiteral("feed/") + name.toUtf8();
            zip_file_add(archive, member.constData(), s, ZIP_FL_ENC_UTF_8);
        }
        zip_close(archive);
    }

    const QString& folder() const { return folder_; }
    const QString& zip() const { return zip_; }
    qint64 bytes() const {
        qint64 n = 0;
        for (const auto& [name, content] : files_)
            n += content.size();
        return n;
    }

private:
    // The rows copied, the trip id in the given column suffixed with the copy's number.
    static QByteArray copied(const QByteArray& file, int tripColumn) {
        const qsizetype header = file.indexOf('\n') + 1;
        QByteArray out = file.left(header);
        const QList<QByteArray> rows = file.mid(header).split('\n');
        out.reserve(file.size() * (kCopies + 1));
        for (int copy = 0; copy <= kCopies; ++copy)
            for (const QByteArray& row : rows) {
                // Splitting after a final newline yields one empty last piece, which would
                // otherwise become a blank line in every copy.
                if (row.isEmpty())
                    continue;
                if (copy == 0) {
                    out += row + '\n';
                    continue;
                }
                QList<QByteArray> fields = row.split(',');
                fields[tripColumn] += "_" + QByteArray::number(copy);
                out += fields.join(',') + '\n';
            }
        return out;
    }

    QTemporaryDir dir_;
    std::map<QString, QByteArray> files_;
    QString folder_;
    QString zip_;
};

// Built on the first call and kept until exit, when its temporary directory is removed.
const LargeFeed& feed() {
    static const LargeFeed large;
    return large;
}

std::string label(const benchmark::State& state) {
    // The size is that of the unpacked files in both cases; shifting by 20 divides by 1,048,576
    // and drops the fraction.
    return (state.range(0) ? "zip, " : "folder, ") + std::to_string(feed().bytes() >> 20) + " MiB feed";
}

void BM_ListRoutes(benchmark::State& state) {
    const QString& path = state.range(0) ? feed().zip() : feed().folder();
    for (auto _ : state) {
        GtfsFeed loaded;
        QString error;
        if (!loaded.loadForListing(path, &error))
            state.SkipWithError(error.toStdString().c_str());
        benchmark::DoNotOptimize(RouteCatalog::list(loaded).size());
    }
    state.SetLabel(label(state));
}
BENCHMARK(BM_ListRoutes)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ImportTrip(benchmark::State& state) {
    const QString& path = state.range(0) ? feed().zip() : feed().folder();
    for (auto _ : state) {
        GtfsFeed loaded;
        QString error;
        if (!loaded.loadForTrip(path, kTrip, &error))
            state.SkipWithError(error.toStdString().c_str());
        benchmark::DoNotOptimize(TripImport::importTrip(loaded, kTrip).rows.size());
    }
    state.SetLabel(label(state));
}
BENCHMARK(BM_ImportTrip)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
