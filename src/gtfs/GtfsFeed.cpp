#include "GtfsFeed.h"

#include "GtfsFiles.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

enum class Need { Required, Optional };

using Reader = std::function<bool(const CsvInput&, QString*)>;

struct Step {
    QString name;
    Need need;
    Reader reader;
};

// Reads the files of one load from the source, in order, each parsed block by block as it is read
// or unpacked, and counts the bytes for the progress. Every error is prefixed with the file's name.
class FeedLoader {
public:
    FeedLoader(FeedSource& source, const GtfsFeed::Progress& progress)
        : source_(source), progress_(progress) {}

    // Adds the files' bytes to the total, so that the bar knows the whole load before it starts.
    void plan(const std::vector<Step>& steps) {
        for (const Step& step : steps)
            total_ += std::max<qint64>(0, source_.size(step.name));
    }

    bool run(const std::vector<Step>& steps, QString* error) {
        for (const Step& step : steps)
            if (!read(step, error))
                return false;
        return true;
    }
    bool stopped() const { return stopped_; }

private:
    bool report(qint64 done) {
        if (progress_ && !progress_(done, total_))
            stopped_ = true;
        return !stopped_;
    }

    bool read(const Step& step, QString* error) {
        auto fail = [&](const QString& message) {
            if (error)
                *error = step.name + QStringLiteral(": ") + message;
            return false;
        };
        const qint64 start = done_;
        qint64 read = 0;
        FeedSource::Status status = FeedSource::Status::Ok;
        QString sourceMessage;
        const CsvInput input([&](const CsvInput::Chunk& consume) {
            // Once the parser is done (a fault, or the rows it wants), the rest is still read: a
            // fault of the file itself (a zip bomb, a short member) is the one to tell.
            bool consuming = true;
            status = source_.stream(
                step.name,
                [&](QByteArrayView block) {
                    if (consuming)
                        consuming = consume(block);
                },
                &sourceMessage,
                [&](qint64 n) {
                    read = n;
                    return report(start + n);
                });
            return status == FeedSource::Status::Ok;
        });
        QString message;
        const bool parsed = step.reader(input, &message);
        switch (status) {
        case FeedSource::Status::Ok:
            break;
        case FeedSource::Status::Absent:
            return step.need == Need::Optional ? true
                                               : fail(QStringLiteral("not found in ") + source_.place());
        case FeedSource::Status::Failed:
            return fail(sourceMessage);
        case FeedSource::Status::Stopped:
            return fail(QStringLiteral("stopped"));
        }
        if (!parsed)
            return fail(message);
        done_ = start + read;
        return report(done_);
    }

    FeedSource& source_;
    const GtfsFeed::Progress& progress_;
    qint64 total_ = 0;
    qint64 done_ = 0;
    bool stopped_ = false;
};

// The licence a feed carries beside its files, as text; empty when it has none that reads. A licence
// is a page or two: a larger file is no licence text.
QString readLicence(FeedSource& source) {
    constexpr qint64 kLargestLicence = 64 * 1024;
    for (const char* name : {"LICENSE", "LICENSE.txt", "LICENSE.md", "LICENCE", "LICENCE.txt", "LICENCE.md",
                             "license.txt", "COPYING"}) {
        const QString file = QString::fromLatin1(name);
        const qint64 size = source.size(file);
        if (size < 0 || size > kLargestLicence)
            continue;
        FeedBytes bytes;
        QString error;
        if (source.read(file, bytes, &error) == FeedSource::Status::Ok)
            return QString::fromUtf8(bytes.view());
    }
    return {};
}

bool hasFareFiles(const FeedSource& source) {
    return source.size(QStringLiteral("fare_attributes.txt")) >= 0 ||
           source.size(QStringLiteral("fare_rules.txt")) >= 0;
}

} // namespace

bool GtfsFeed::loadForListing(const QString& feedPath, QString* error, const Progress& progress) {
    stopped_ = false;
    const std::unique_ptr<FeedSource> source = FeedSource::open(feedPath, error);
    if (!source)
        return false;
    sourceWarnings = source->warnings();
    hasFares_ = hasFareFiles(*source);
    const std::vector<Step> steps{
        {QStringLiteral("stops.txt"), Need::Required,
         [this](const CsvInput& b, QString* e) { return GtfsFiles::readStops(b, stops, e); }},
        {QStringLiteral("routes.txt"), Need::Required,
         [this](const CsvInput& b, QString* e) { return GtfsFiles::readRoutes(b, routes, e); }},
        {QStringLiteral("trips.txt"), Need::Required,
         [this](const CsvInput& b, QString* e) { return GtfsFiles::readTrips(b, trips, e); }},
        {QStringLiteral("stop_times.txt"), Need::Required,
         [this](const CsvInput& b, QString* e) {
             const bool ok = GtfsFiles::forEachStopTime(
                 b,
                 [this](const GtfsStopTime& row) {
                     patterns.add(row.tripId, row.stopId, row.stopSequence,
                                  row.departureTime.isEmpty() ? row.arrivalTime : row.departureTime);
                 },
                 e, {}, GtfsFiles::Times::Keep); // departures
             patterns.finish();
             return ok;
         }},
    };
    FeedLoader loader(*source, progress);
    loader.plan(steps);
    const bool ok = loader.run(steps, error);
    stopped_ = loader.stopped();
    return ok;
}

bool GtfsFeed::loadForTrip(const QString& feedPath, const QString& tripId, QString* error,
                           const Progress& progress) {
    stopped_ = false;
    const std::unique_ptr<FeedSource> source = FeedSource::open(feedPath, error);
    if (!source)
        return false;
    sourceWarnings = source->warnings();
    hasFares_ = hasFareFiles(*source);
    // A feed without fares imports with every fare 0, as a fault the user may accept; one of the two
    // fare files alone is a broken feed.
    const Need fareNeed = hasFares_ ? Need::Required : Need::Optional;
    QString routeId;
    auto sameTrip = [&tripId](const QString& id) { return id == tripId; };
    // Rules of other routes can never apply; a rule without a route applies to every route.
    auto routeRules = [&routeId](const QString& id) { return id.isEmpty() || id == routeId; };
    const std::vector<Step> first{
        {QStringLiteral("trips.txt"), Need::Required,
         [&](const CsvInput& b, QString* e) { return GtfsFiles::readTrips(b, trips, e, sameTrip); }},
    };
    // Only what the trip uses is kept, so that a feed of many more stops costs no more: its stop
    // times first, then its stops (and the stations they name), then the readings of their names.
    QSet<QString> stopIds;
    QSet<QString> texts; // names and headsigns whose readings count
    const std::vector<Step> times{
        {QStringLiteral("stop_times.txt"), Need::Required,
         [&](const CsvInput& b, QString* e) { return GtfsFiles::readStopTimes(b, stopTimes, e, sameTrip); }},
    };
    const std::vector<Step> poles{
        {QStringLiteral("stops.txt"), Need::Required,
         [&](const CsvInput& b, QString* e) {
             return GtfsFiles::readStops(b, stops, e, {},
                                         [&](const QString& id) { return stopIds.contains(id); });
         }},
    };
    QSet<QString> parents;
    const std::vector<Step> stations{
        {QStringLiteral("stops.txt"), Need::Required,
         [&](const CsvInput& b, QString* e) {
             return GtfsFiles::readStops(b, stops, e, {},
                                         [&](const QString& id) { return parents.contains(id); });
         }},
    };
    // A reading in kana or an English name of a text the trip shows: by its record, by its text, or
    // (in the older form) a phrase that a name is made of.
    auto wanted = [&](const GtfsTranslation& t) {
        if (t.language.compare(QStringLiteral("ja-Hrkt"), Qt::CaseInsensitive) != 0 &&
            t.language.compare(QStringLiteral("en"), Qt::CaseInsensitive) != 0)
            return false;
        if (t.tableName.isEmpty() && t.fieldName.isEmpty()) {
            if (t.fieldValue.isEmpty())
                return false;
            return std::any_of(texts.cbegin(), texts.cend(),
                               [&](const QString& text) { return text.contains(t.fieldValue); });
        }
        return stopIds.contains(t.recordId) || t.recordId == tripId || texts.contains(t.fieldValue);
    };
    const std::vector<Step> rest{
        {QStringLiteral("routes.txt"), Need::Optional,
         [this](const CsvInput& b, QString* e) { return GtfsFiles::readRoutes(b, routes, e); }},
        {QStringLiteral("fare_attributes.txt"), fareNeed,
         [this](const CsvInput& b, QString* e) {
             return GtfsFiles::readFareAttributes(b, fareAttributes, e);
         }},
        {QStringLiteral("fare_rules.txt"), fareNeed,
         [&](const CsvInput& b, QString* e) {
             return GtfsFiles::readFareRules(b, fareRules, e, routeRules);
         }},
        {QStringLiteral("translations.txt"), Need::Optional,
         [&](const CsvInput& b, QString* e) {
             return GtfsFiles::readTranslations(b, translations, e, {}, wanted);
         }},
        {QStringLiteral("agency.txt"), Need::Optional,
         [this](const CsvInput& b, QString* e) { return GtfsFiles::readAgencies(b, agencies, e); }},
        {QStringLiteral("feed_info.txt"), Need::Optional,
         [this](const CsvInput& b, QString* e) { return GtfsFiles::readFeedInfo(b, feedInfo, e); }},
    };
    FeedLoader loader(*source, progress);
    loader.plan(first);
    loader.plan(times);
    loader.plan(poles);
    loader.plan(rest);
    if (!loader.run(first, error)) {
        stopped_ = loader.stopped();
        return false;
    }
    bool found = false;
    for (const GtfsTrip& trip : trips) {
        if (trip.tripId == tripId) {
            routeId = trip.routeId;
            found = true;
            break;
        }
    }
    if (!found) {
        if (error)
            *error = QStringLiteral("trips.txt: there is no trip \"%1\"").arg(tripId);
        return false;
    }
    bool ok = loader.run(times, error);
    if (ok) {
        for (const GtfsStopTime& time : stopTimes) {
            stopIds.insert(time.stopId);
            texts.insert(time.headsign.trimmed());
        }
        ok = loader.run(poles, error);
    }
    if (ok) {
        // Stations are often listed before their poles: they take a second pass, when a pole names one.
        for (const GtfsStop& stop : stops)
            if (!stop.parentStation.isEmpty() && !stopIds.contains(stop.parentStation))
                parents.insert(stop.parentStation);
        if (!parents.isEmpty()) {
            loader.plan(stations);
            ok = loader.run(stations, error);
        }
    }
    if (ok) {
        for (const GtfsStop& stop : stops) {
            stopIds.insert(stop.stopId);
            texts.insert(stop.stopName.trimmed());
        }
        for (const GtfsTrip& trip : trips)
            texts.insert(trip.headsign.trimmed());
        texts.remove(QString());
        ok = loader.run(rest, error);
    }
    stopped_ = loader.stopped();
    if (ok)
        licenceText = readLicence(*source);
    return ok;
}
