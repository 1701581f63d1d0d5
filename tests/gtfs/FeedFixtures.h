#pragma once

#include "gtfs/GtfsFeed.h"
#include "gtfs/TripImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

// Feeds cut from the two published feeds, beside the tests with their licences.
inline QString fixtureFeed(const QString& name) {
    return QStringLiteral(GTFS_TEST_DATA "/") + name;
}

inline const QString kDonan = QStringLiteral("donanbus");
inline const QString kMlit = QStringLiteral("mlit-sample");
inline const QString kMlitLoop = QStringLiteral("21000-0-平日（月～金）-001");
inline const QString kMlitBroken = QStringLiteral("25000-1-平日（月～金）-001");

// A small feed written by a test: file name → content. Files not given are absent.
class TestFeed {
public:
    explicit TestFeed(const std::map<QString, QByteArray>& files) {
        for (const auto& [name, content] : files)
            write(name, content);
    }
    // A copy of a fixture feed, with some files replaced.
    TestFeed(const QString& fixture, const std::map<QString, QByteArray>& replaced) {
        const QDir source(fixtureFeed(fixture));
        for (const QString& name : source.entryList(QDir::Files)) {
            QFile in(source.filePath(name));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            write(name, in.readAll());
        }
        for (const auto& [name, content] : replaced)
            write(name, content);
    }
    QString path() const { return dir_.path(); }
    void write(const QString& name, const QByteArray& content) {
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private:
    QTemporaryDir dir_;
};

inline TripImport::Result importFrom(const QString& folder, const QString& tripId,
                                     const TripImport::Options& options = {}) {
    GtfsFeed feed;
    QString error;
    EXPECT_TRUE(feed.loadForTrip(folder, tripId, &error)) << error.toStdString();
    return TripImport::importTrip(feed, tripId, options);
}

inline std::size_t countFaults(const TripImport::Result& r, TripImport::FaultKind kind) {
    std::size_t n = 0;
    for (const auto& f : r.faults)
        n += f.kind == kind ? 1 : 0;
    return n;
}

// The smallest feed around one trip: stops "S1".."Sn" (zones "Z1".."Zn"), one route "R", one trip "T".
// Three trips of one pattern over three stops: T1 leaves at 10:05 and takes 10 minutes to stop 3,
// T2 at 9:50 and 5 minutes, T3 has no times.
inline std::map<QString, QByteArray> departuresFeed() {
    return {{QStringLiteral("stops.txt"), "stop_id,stop_name\nS1,駅前\nS2,市役所\nS3,本町\n"},
            {QStringLiteral("routes.txt"), "route_id,route_short_name\nR,1\n"},
            {QStringLiteral("trips.txt"), "route_id,service_id,trip_id\nR,s,T1\nR,s,T2\nR,s,T3\n"},
            {QStringLiteral("stop_times.txt"), "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                                               "T1,10:05:00,10:05:00,S1,1\nT1,10:10:00,10:10:00,S2,2\n"
                                               "T1,10:15:00,10:15:00,S3,3\n"
                                               "T2,09:50:00,09:50:00,S1,1\nT2,09:52:00,09:52:00,S2,2\n"
                                               "T2,09:55:00,09:55:00,S3,3\n"
                                               "T3,,,S1,1\nT3,,,S2,2\nT3,,,S3,3\n"},
            {QStringLiteral("fare_attributes.txt"), "fare_id,price\nF,200\n"},
            {QStringLiteral("fare_rules.txt"), "fare_id,route_id\nF,R\n"}};
}

inline std::map<QString, QByteArray> linearFeed(int stops, const QByteArray& fareRules,
                                                const QByteArray& fareAttributes = "fare_id,price\nF,200\n") {
    QByteArray stopRows = "stop_id,stop_name,zone_id\n";
    QByteArray timeRows = "trip_id,stop_id,stop_sequence\n";
    for (int i = 1; i <= stops; ++i) {
        const QByteArray n = QByteArray::number(i);
        stopRows += "S" + n + ",停留所" + n + ",Z" + n + "\n";
        timeRows += "T,S" + n + "," + n + "\n";
    }
    return {{QStringLiteral("stops.txt"), stopRows},
            {QStringLiteral("trips.txt"), "route_id,trip_id\nR,T\n"},
            {QStringLiteral("stop_times.txt"), timeRows},
            {QStringLiteral("fare_attributes.txt"), fareAttributes},
            {QStringLiteral("fare_rules.txt"), fareRules}};
}
