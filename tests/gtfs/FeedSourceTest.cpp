/*
 * Checks that a GTFS feed reads the same from a zip as from a folder, and that input which cannot
 * be used is refused with a message naming the cause. The zip tests share a fixture that owns a
 * temporary directory, writes a map of member names and bytes to one zip path, and returns the
 * error of loading it. A test alters the map before the zip is written, or patches the finished
 * bytes where the map cannot express the damage. Contents are compared through FeedSource,
 * refusals and warnings mainly through GtfsFeed. The last test streams files larger than a block
 * and compares the result with a parse of the whole bytes.
 */
#include "gtfs/FeedSource.h"
#include "FeedFixtures.h"
#include "QtPrinters.h"
#include "ZipFixtures.h"
#include "gtfs/GtfsFeed.h"
#include "gtfs/GtfsFiles.h"
#include "gtfs/RouteCatalog.h"
#include "gtfs/TripImport.h"
#include "gtfs/TripStops.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A file that does not open gives an empty array, the same as an empty file, so the failure shows
// up in the caller's comparison and not here.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// googletest builds a new fixture object for each test, so no zip is left over from one test to
// the next.
class ZipFeed : public ::testing::Test {
protected:
    // Must stay declared before zipPath, whose initializer calls filePath on it: members are
    // initialised in the order of their declaration.
    QTemporaryDir dir;
    QString zipPath = dir.filePath(QStringLiteral("feed.zip"));

    // Leaves the zip on disk after the load, so a test can call loadErrorOfZip afterwards to look
    // at the same error again.
    QString loadError(const std::map<QString, QByteArray>& members) {
        writeZip(zipPath, members);
        return loadErrorOfZip();
    }
    // Loads into a new GtfsFeed on each call. The check is an EXPECT because the ASSERT macros
    // return nothing and cannot be used in a function that returns a value; if the load succeeds,
    // the test is marked as failed and the text still goes back to the caller.
    QString loadErrorOfZip() {
        GtfsFeed feed;
        QString error;
        EXPECT_FALSE(feed.loadForListing(zipPath, &error));
        return error;
    }
    // WriteOnly truncates the file, so no tail of a longer zip stays behind shorter bytes. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    void writeBytes(const QByteArray& bytes) {
        QFile f(zipPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// Whether the feed sits at the top of the zip or one folder down, each file reads as in the folder.
TEST_F(ZipFeed, ReadsEveryFileAsTheFolderHoldsIt) {
    // The empty string puts the members at the top of the zip, the other value one folder down.
    // The names asked of the source below stay plain in both rounds.
    for (const QString& inFolder : {QString(), QStringLiteral("DonanbusGTFS-master")}) {
        writeZip(zipPath, membersOf(fixtureFeed(kDonan), inFolder));
        QString error;
        const auto source = FeedSource::open(zipPath, &error);
        ASSERT_TRUE(source) << error.toStdString();
        EXPECT_TRUE(source->unpacks());
        // The names come from the fixture folder itself, so a file added to the fixture is
        // compared too.
        for (const QString& name : QDir(fixtureFeed(kDonan)).entryList(QDir::Files)) {
            const QByteArray expected = fileBytes(QDir(fixtureFeed(kDonan)).filePath(name));
            FeedBytes bytes;
            ASSERT_EQ(source->read(name, bytes, &error), FeedSource::Status::Ok) << error.toStdString();
            EXPECT_EQ(bytes.view(), expected) << name.toStdString();
            EXPECT_EQ(source->size(name), expected.size());
        }
        FeedBytes none;
        // A file the feed lacks has its own status, apart from Ok, and its size is -1, which
        // cannot be mistaken for the 0 of an empty file.
        EXPECT_EQ(source->read(QStringLiteral("shapes.txt"), none, &error), FeedSource::Status::Absent);
        EXPECT_EQ(source->size(QStringLiteral("shapes.txt")), -1);
    }
}

TEST_F(ZipFeed, ListsTheSameRoutesAsTheFolder) {
    writeZip(zipPath, membersOf(fixtureFeed(kMlit), QStringLiteral("feed")));
    GtfsFeed fromZip, fromFolder;
    QString error;
    ASSERT_TRUE(fromZip.loadForListing(zipPath, &error)) << error.toStdString();
    ASSERT_TRUE(fromFolder.loadForListing(fixtureFeed(kMlit), &error));
    // Both lists are compared index by index, so the order of routes and patterns has to agree as
    // well. The sizes are asserted first because indexing b beyond its end would be undefined.
    const auto a = RouteCatalog::list(fromZip);
    const auto b = RouteCatalog::list(fromFolder);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].routeId, b[i].routeId);
        ASSERT_EQ(a[i].patterns.size(), b[i].patterns.size());
        for (std::size_t p = 0; p < a[i].patterns.size(); ++p)
            EXPECT_EQ(a[i].patterns[p].tripId, b[i].patterns[p].tripId);
    }
}

// Names that are absolute, climb out or sit deeper than one folder never stand for a feed file.
TEST_F(ZipFeed, TakesOnlyPlainMemberNames) {
    std::map<QString, QByteArray> members = membersOf(fixtureFeed(kMlit));
    const QByteArray stops = members.at(QStringLiteral("stops.txt"));
    members.erase(QStringLiteral("stops.txt"));
    // Each name carries the real stops.txt bytes. If one of them were accepted, the load would
    // find its stops and the error below would not appear.
    for (const char* name : {"../stops.txt", "/stops.txt", "a/b/stops.txt", "./stops.txt", "a\\stops.txt"})
        members[QString::fromLatin1(name)] = stops;
    EXPECT_EQ(loadError(members), QStringLiteral("stops.txt: not found in the zip"));
}

// libzip gives names as C strings: a NUL inside a name would make another member of it.
TEST_F(ZipFeed, RefusesAMemberNameWithANul) {
    std::map<QString, QByteArray> members = membersOf(fixtureFeed(kMlit));
    members[QStringLiteral("stops.txt")] = "stop_id,stop_name\n";
    // The X holds the place of the NUL. Both names are 15 bytes long, so the swap below moves no
    // offset and leaves the name lengths stored in the zip correct.
    members[QStringLiteral("stops.txtX.evil")] = members.at(QStringLiteral("trips.txt"));
    const QString path = dir.filePath(QStringLiteral("nul.zip"));
    writeZip(path, members);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.count("stops.txtX.evil"), 2); // its local header and its directory entry
    // The explicit length is needed: without it the constructor would stop at the NUL and take
    // only the 9 bytes of "stops.txt".
    bytes.replace("stops.txtX.evil", QByteArray("stops.txt\0.evil", 15));
    // readAll left the position at the end of the file; without the seek the patched bytes would
    // be appended to the old ones. ReadWrite does not truncate, and the length is unchanged, so
    // the write covers the file exactly.
    file.seek(0);
    file.write(bytes);
    file.close();
    GtfsFeed feed;
    QString error;
    EXPECT_FALSE(feed.loadForListing(path, &error));
    EXPECT_EQ(error,
              QStringLiteral("the zip has a member whose name holds a NUL byte (\"stops.txt\\0.evil\"): it "
                             "is not read"));
}

TEST_F(ZipFeed, RefusesTwoFeedsInOneZip) {
    std::map<QString, QByteArray> members = membersOf(fixtureFeed(kMlit), QStringLiteral("b"));
    // merge moves over only the keys that the target lacks. The folder prefixes keep the two sets
    // of names apart, so both feeds reach the zip whole.
    members.merge(membersOf(fixtureFeed(kMlit), QStringLiteral("a")));
    EXPECT_EQ(loadError(members),
              QStringLiteral("the zip holds more than one feed (in a/, b/): unpack the one "
                             "to import"));
}

// Members that would unpack to far more than they should are refused with their name, unread.
TEST_F(ZipFeed, RefusesBombsAndOversizedMembersByName) {
    std::map<QString, QByteArray> members = membersOf(fixtureFeed(kMlit));
    // 8 << 20 is 8388608 bytes of one repeated character, which deflate packs far tighter than 100
    // to 1.
    members[QStringLiteral("stop_times.txt")] = QByteArray(8 << 20, '0');
    // Only the text before and after the packed size is checked, since that number depends on the
    // compressor.
    EXPECT_TRUE(loadError(members).startsWith(QStringLiteral("stop_times.txt: 8388608 bytes packed into ")))
        << loadErrorOfZip().toStdString();
    EXPECT_TRUE(loadErrorOfZip().endsWith(QStringLiteral("more than 100 to 1, refused as a zip bomb")));

    writeZip(zipPath, membersOf(fixtureFeed(kMlit)));
    QByteArray zip = fileBytes(zipPath);
    // Changes the size the zip states, not the data: 0x50000000 is 1342177280, above the limit of
    // 1073741824. The refusal therefore rests on the stated size, without a gigabyte of test data.
    patchStatedSize(zip, "trips.txt", 0x50000000);
    writeBytes(zip);
    EXPECT_EQ(loadErrorOfZip(),
              QStringLiteral("trips.txt: 1342177280 bytes: a feed file may have at most 1073741824 bytes"));

    zip = fileBytes(zipPath);
    // Now the stated size is too small. Checks on the stated size cannot notice that; it comes out
    // only when the member unpacks to more than 100 bytes. The patch is applied to the zip already
    // patched above and replaces its stated size.
    patchStatedSize(zip, "trips.txt", 100);
    writeBytes(zip);
    EXPECT_EQ(loadErrorOfZip(),
              QStringLiteral(
                  "trips.txt: unpacks to more than the 100 bytes the zip states, refused as a zip bomb"));
}

TEST_F(ZipFeed, NamesTheMissingMemberAndRefusesABrokenZip) {
    std::map<QString, QByteArray> members = membersOf(fixtureFeed(kMlit));
    members.erase(QStringLiteral("trips.txt"));
    EXPECT_EQ(loadError(members), QStringLiteral("trips.txt: not found in the zip"));

    writeZip(zipPath, membersOf(fixtureFeed(kMlit)));
    // A zip keeps its directory at its end, so cutting off the last 200 bytes takes away the
    // record from which a reader starts.
    writeBytes(fileBytes(zipPath).chopped(200));
    EXPECT_TRUE(loadErrorOfZip().startsWith(QStringLiteral("not a readable zip file")))
        << loadErrorOfZip().toStdString();
    writeBytes("stop_id,stop_name\n");
    EXPECT_TRUE(loadErrorOfZip().startsWith(QStringLiteral("not a readable zip file")));
    GtfsFeed feed;
    QString error;
    EXPECT_FALSE(feed.loadForListing(dir.filePath(QStringLiteral("absent")), &error));
    EXPECT_EQ(error, QStringLiteral("there is no such folder or zip file"));
}

// Progress climbs to its total, from a zip and from a folder, and a stop ends the load at once.
TEST_F(ZipFeed, ReportsProgressAndStopsWhenAsked) {
    writeZip(zipPath, membersOf(fixtureFeed(kDonan)));
    for (const QString& path : {zipPath, fixtureFeed(kDonan)}) {
        // Both start at -1: a first report of 0 then counts as rising, and a callback that is
        // never called fails the check on total.
        qint64 last = -1, total = -1;
        bool rising = true;
        GtfsFeed feed;
        QString error;
        // The return value steers the load: true goes on, false stops it. Equal reports in a row
        // are allowed, only a step back clears rising.
        ASSERT_TRUE(feed.loadForListing(path, &error, [&](qint64 done, qint64 all) {
            rising = rising && done >= last;
            last = done;
            total = all;
            return true;
        })) << error.toStdString();
        EXPECT_TRUE(rising);
        EXPECT_GT(total, 0);
        EXPECT_EQ(last, total);
        EXPECT_FALSE(feed.stopped());

        GtfsFeed stopped;
        int calls = 0;
        // A stopped load returns false like a failed one; stopped() tells the two apart. One call
        // in all shows that the load does not ask again after the first false.
        EXPECT_FALSE(
            stopped.loadForTrip(path, QStringLiteral("109000_weekday_1"), &error, [&](qint64, qint64) {
                ++calls;
                return false;
            }));
        EXPECT_TRUE(stopped.stopped());
        EXPECT_EQ(calls, 1);
    }
}

// A name given twice in a zip: the first member is read and the second noted.
TEST_F(ZipFeed, ARepeatedMemberNameTakesTheFirstAndWarns) {
    std::map<QString, QByteArray> members = membersOf(fixtureFeed(kMlit));
    // A map cannot hold one key twice, so the second member gets a name of the same length that
    // differs in one letter.
    members[QStringLiteral("stopt.txt")] = "not,a\nfeed,file\n"; // renamed to stops.txt below
    writeZip(zipPath, members);
    QByteArray zip = fileBytes(zipPath);
    // Two hits are the local header and the directory entry. Another hit would mean that the
    // replacement below also changes file contents.
    ASSERT_EQ(zip.count("stopt.txt"), 2);
    zip.replace("stopt.txt", "stops.txt");
    writeBytes(zip);
    GtfsFeed feed;
    QString error;
    ASSERT_TRUE(feed.loadForListing(zipPath, &error)) << error.toStdString();
    // The second member has no stop columns, so a successful load with stops in it can only have
    // read the first.
    EXPECT_FALSE(feed.stops.empty());
    ASSERT_EQ(feed.sourceWarnings.size(), 1u);
    EXPECT_EQ(feed.sourceWarnings.front(),
              QStringLiteral("the zip holds \"stops.txt\" more than once: the first one is read"));
}

// A FIFO would block the worker's open for good, a device never end: both are refused unread.
TEST(FolderFeed, RefusesWhatIsNotARegularFile) {
    QTemporaryDir dir;
    for (const QString& name : QDir(fixtureFeed(kMlit)).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(fixtureFeed(kMlit)).filePath(name), dir.filePath(name)));
    // mkfifo fails when the path exists, so the copied file has to go first.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("stop_times.txt"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("stop_times.txt"))).constData(), 0600),
              0);
    GtfsFeed feed;
    QString error;
    EXPECT_FALSE(feed.loadForListing(dir.path(), &error));
    EXPECT_EQ(error, QStringLiteral("stop_times.txt: not a regular file"));

    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("stop_times.txt"))));
    // link makes a symbolic link at the second path that points to the first. The device is
    // reached through the link, so the check has to look at the link's target.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("stop_times.txt"))));
    EXPECT_FALSE(feed.loadForListing(dir.path(), &error));
    EXPECT_EQ(error, QStringLiteral("stop_times.txt: not a regular file"));
}

namespace {

// A file of the Donan fixture with its rows repeated under new trip ids (quoted, in the given
// column) until it spans several blocks; the first row of each copy gets a quoted field with a line
// break in the given column, so that records of every form cross block edges.
QByteArray copiedFeedFile(const QString& name, int tripColumn, int textColumn) {
    // Copy 0 keeps the rows' fields as they are; in copy 3 the trip 109000_weekday_1 becomes
    // "copy3_109000_weekday_1", quotes included. Fields are split at plain commas, so the
    // fixture's rows must not hold quoted ones.
    const QByteArray original = fileBytes(QDir(fixtureFeed(kDonan)).filePath(name));
    const qsizetype header = original.indexOf('\n') + 1;
    QByteArray out = original.left(header);
    const QList<QByteArray> rows = original.mid(header).split('\n');
    // The size is tested between copies, so the last copy is complete and the result can run past
    // four blocks. The test on copy 0 keeps the original rows in whatever their size.
    for (int copy = 0; copy == 0 || out.size() < 4 * FeedSource::kBlockBytes; ++copy) {
        bool first = true;
        for (const QByteArray& row : rows) {
            // The split leaves an empty piece after the final line break; it must not become a
            // row.
            if (row.isEmpty())
                continue;
            QList<QByteArray> fields = row.split(',');
            if (copy > 0) {
                fields[tripColumn] = "\"copy" + QByteArray::number(copy) + "_" + fields[tripColumn] + "\"";
                if (first)
                    fields[textColumn] = "\"two\r\nlines\"";
            }
            first = false;
            out += fields.join(',') + "\r\n";
        }
    }
    return out;
}

} // namespace

// A file of several blocks, from a folder and from a zip, gives the rows its whole bytes give, and
// the import keeps only the chosen trip's rows and its trip.
TEST_F(ZipFeed, StreamsAFileOfManyBlocksAsItsWholeBytesRead) {
    const QByteArray stopTimes = copiedFeedFile(QStringLiteral("stop_times.txt"), 0, 5);
    std::vector<GtfsStopTime> whole;
    QString error;
    // One parse of the complete bytes is the yardstick for what the block-wise loads give below.
    ASSERT_TRUE(GtfsFiles::readStopTimes(stopTimes, whole, &error)) << error.toStdString();
    TestFeed folder(kDonan,
                    {{QStringLiteral("stop_times.txt"), stopTimes},
                     {QStringLiteral("trips.txt"), copiedFeedFile(QStringLiteral("trips.txt"), 2, 3)}});
    std::map<QString, QByteArray> members = membersOf(folder.path());
    writeZip(zipPath, members);
    // The trip comes from the fourth pass over the rows, as copies count from 0, so its id is a
    // quoted one.
    const QString trip = QStringLiteral("copy3_109000_weekday_1");
    for (const QString& path : {folder.path(), zipPath}) {
        SCOPED_TRACE(path.toStdString());
        const auto source = FeedSource::open(path, &error);
        ASSERT_TRUE(source);
        int blocks = 0;
        QByteArray streamed;
        ASSERT_EQ(source->stream(
                      QStringLiteral("stop_times.txt"),
                      [&](QByteArrayView block) {
                          ++blocks;
                          EXPECT_LE(block.size(), FeedSource::kBlockBytes);
                          // Appending copies the block inside the callback, so the test does not
                          // rely on the view after the call returns.
                          streamed += block;
                      },
                      &error),
                  FeedSource::Status::Ok);
        // The content is at least four times kBlockBytes long and no block may be larger than
        // that, so fewer than four blocks would mean lost bytes.
        EXPECT_GE(blocks, 4);
        EXPECT_EQ(streamed, stopTimes);

        GtfsFeed listed;
        ASSERT_TRUE(listed.loadForListing(path, &error)) << error.toStdString();
        EXPECT_TRUE(listed.stopTimes.empty()); // a listing keeps each trip's stops, not its rows
        // Every trip's stops, in order, and its first departure, as the whole file's rows give them.
        std::map<QString, std::vector<const GtfsStopTime*>> byTrip;
        // The pointers refer into whole, which must not change while byTrip is in use.
        for (const GtfsStopTime& row : whole)
            byTrip[row.tripId].push_back(&row);
        for (const auto& [tripId, rows] : byTrip) {
            const TripPatterns::Stops stops = listed.patterns.trip(tripId);
            ASSERT_NE(stops.stops, nullptr) << tripId.toStdString();
            const TripStops ordered = orderTripStops(rows);
            ASSERT_EQ(stops.stops->size(), ordered.stops.size());
            // A listing holds stops as numbers; patterns.stopId turns each back into the feed's id
            // for the comparison.
            for (std::size_t i = 0; i < ordered.stops.size(); ++i)
                EXPECT_EQ(listed.patterns.stopId((*stops.stops)[i]), ordered.stops[i]->stopId);
            EXPECT_EQ(stops.firstTime, ordered.stops.front()->departureTime);
        }

        GtfsFeed one;
        ASSERT_TRUE(one.loadForTrip(path, trip, &error)) << error.toStdString();
        ASSERT_EQ(one.trips.size(), 1u);
        EXPECT_EQ(one.trips.front().tripId, trip);
        // The chosen trip has 24 stops. Rows of the other copies, which differ only in the prefix
        // of their trip id, would raise the count.
        EXPECT_EQ(one.stopTimes.size(), 24u);
        for (const GtfsStopTime& time : one.stopTimes)
            EXPECT_EQ(time.tripId, trip);
        EXPECT_TRUE(TripImport::importTrip(one, trip).ok);
    }
}
