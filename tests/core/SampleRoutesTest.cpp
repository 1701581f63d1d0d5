#include "FakePlatform.h"
#include "core/DataIo.h"
#include "core/FareFile.h"
#include "core/RouteCsv.h"

#include <QFile>
#include <gtest/gtest.h>

// The bundled sample routes: each fare file is what its CSV source converts to, and loads.
TEST(SampleRoutes, FareFilesMatchTheirSourcesAndLoad) {
    struct Case {
        const char* route;
        int stops;
    };
    for (const Case& c : {Case{"1", 10}, Case{"2", 42}}) {
        const QString dir = QStringLiteral(SAMPLES_DIR);
        QFile csv(dir + QStringLiteral("/src/") + QLatin1String(c.route) + QStringLiteral(".csv"));
        QFile hy3(dir + QLatin1Char('/') + QLatin1String(c.route) + QStringLiteral(".hy3"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly) && hy3.open(QIODevice::ReadOnly)) << c.route;
        const auto parsed = RouteCsv::parse(csv.readAll());
        ASSERT_TRUE(parsed.errors.empty()) << c.route;
        EXPECT_EQ(FareFile::write(parsed.rows).bytes, hy3.readAll()) << c.route;

        FakePlatform fake;
        DataIo io{fake.platform};
        ASSERT_TRUE(io.LoadFareFile(hy3.fileName(), 1));
        EXPECT_EQ(io.StopCount(), c.stops);
        // Fares rise along the route and the triangle above the diagonal is empty.
        const int last = c.stops;
        EXPECT_GT(io.fareTable().fare(last, 1), io.fareTable().fare(last, last - 1));
        EXPECT_EQ(io.fareTable().fare(last, last), 0);
        EXPECT_EQ(io.fareTable().fare(1, 1), 0);
    }
}
