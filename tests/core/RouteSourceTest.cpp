/*
 * Writes a route's source record to its JSON file and reads it back, then checks which texts are
 * refused as records. The last test reads the bundled samples and requires a record, marked as a
 * sample, beside every fare file.
 */
#include "core/RouteSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(RouteSource, RoundTripsThroughItsFile) {
    RouteSource source;
    source.origin = RouteSource::Origin::Gtfs;
    source.publisher = QStringLiteral("道南バス株式会社");
    source.feed = QStringLiteral("feed.zip");
    source.licence = QStringLiteral("CC BY-SA 3.0");
    source.imported = QDate(2027, 1, 4);
    source.routeName = QStringLiteral("東室蘭駅東口地球岬団地線");

    QTemporaryDir dir;
    QFile file(RouteSource::pathFor(dir.path(), QStringLiteral("12")));
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("12source.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(source.toJson());
    // Closing flushes QFile's buffer, so the read below finds the whole record on disk.
    file.close();

    const auto read = RouteSource::read(dir.path(), QStringLiteral("12"));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, source);
    EXPECT_EQ(read->summary(), QStringLiteral("道南バス株式会社 · CC BY-SA 3.0"));
    EXPECT_FALSE(RouteSource::read(dir.path(), QStringLiteral("13")));
}

TEST(RouteSource, RefusesWhatIsNotASourceRecord) {
    // The last two are valid JSON objects, refused because the origin is unknown or absent.
    for (const char* bytes : {"", "[]", "{", "{\"origin\": \"elsewhere\"}", "{\"publisher\": \"x\"}"})
        EXPECT_FALSE(RouteSource::fromJson(bytes)) << bytes;
    // An origin alone is enough and unknown keys are ignored; without publisher and licence the
    // summary falls back to the word for a sample.
    const auto minimal = RouteSource::fromJson("{\"origin\": \"sample\", \"extra\": 1}");
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->summary(), QStringLiteral("サンプル"));
}

TEST(RouteSource, EverySampleRouteNamesItsSource) {
    const QDir samples(QStringLiteral(SAMPLES_DIR));
    for (const QString& fare : samples.entryList({QStringLiteral("*.hy3")})) {
        // The base name of the fare file is the route number: "3.hy3" gives "3".
        const QString routeNo = QFileInfo(fare).completeBaseName();
        const auto source = RouteSource::read(samples.path(), routeNo);
        ASSERT_TRUE(source) << routeNo.toStdString();
        EXPECT_EQ(source->origin, RouteSource::Origin::Sample);
    }
    EXPECT_EQ(RouteSource::read(samples.path(), QStringLiteral("3"))->licence,
              QStringLiteral("CC BY-SA 3.0"));
}
