/*
 * Builds the fare rows, times and announcements of one trip from a loaded feed. Importer::run()
 * finds the trip, orders its stops and cuts them to what a fare file holds; all later steps use
 * that same list, so index r means the same stop in the texts, zones, times and rows. There are
 * three kinds of trouble: an error ends the run without a route, a fault is recorded while the run
 * goes on with a substitute, and a warning is just told. Texts pass through the cleaning helpers
 * before they reach a row or an announcement.
 */
#include "TripImport.h"

#include "FareResolver.h"
#include "StopDirectory.h"
#include "TripStops.h"
#include "TripTimes.h"
#include "platform/Cp932.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace TripImport {

namespace {

// A stop's name and reading as the fare file and the tape will hold them.
struct StopText {
    QString name;
    QString reading;
};

// The first character of the text that code page 932 lacks, as "U+XXXX"; empty when there is none.
QString firstUnencodable(const QString& text) {
    // The usual case, where the whole text encodes, ends here; the search below runs just to name
    // the culprit.
    if (Cp932::encode(text))
        return {};
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tested as one character, since half of it could never be encoded and
        // would give a wrong code in the message.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (!Cp932::encode(QStringView(text).mid(i, length)))
            return QStringLiteral("U+%1").arg(
                QString::number(QStringView(text).mid(i, length).toUcs4().value(0), 16)
                    .toUpper()
                    .rightJustified(4, QLatin1Char('0')));
        i += length;
    }
    return {};
}

// The first control character of the text (NUL, a line break, DEL …) as "U+XXXX"; empty when
// there is none. The fare and tape files cannot hold them as part of a name.
QString firstControlCharacter(const QString& text) {
    // This category covers U+0000 to U+001F and U+007F to U+009F, so a tab is reported as
    // "U+0009".
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("U+%1").arg(
                QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
    return {};
}

QString withoutControlCharacters(QString text) {
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text;
}

// Holds the state of one import: it lives for a single run() and writes into the caller's Result
// through a reference. The feed must stay unchanged meanwhile, since the directory and the stop
// lists point into it.
class Importer {
public:
    Importer(const GtfsFeed& feed, const Options& options, Result& result)
        : feed_(feed), options_(options), result_(result), directory_(feed.stops, feed.translations) {}

    void run(const QString& tripId);

private:
    void fault(FaultKind kind, const QString& message) {
        // The message itself is the key: a stop visited twice, or one fare fault met for several
        // pairs of stops, is listed once as long as the wording is the same.
        if (reported_.contains(message))
            return;
        reported_.insert(message);
        result_.faults.push_back({kind, message});
    }
    // The text as code page 932 holds it; a fault names the file and line when it cannot.
    QString checked(const QString& given, const QString& what, const QString& where) {
        // Control characters go first, so that the encoding check and its message deal with the
        // text that remains.
        const QString text = withoutControls(given, what, where);
        const QString bad = firstUnencodable(text);
        if (bad.isEmpty())
            return text;
        fault(FaultKind::NotCp932,
              QStringLiteral("%1: %2 \"%3\" has a character that code page 932 cannot hold (%4)")
                  .arg(where, what, text, bad));
        // Encoding and decoding again gives the text exactly as the file will hold it, with '?'
        // for each lost character, so the result shows what would be written.
        return Cp932::decode(Cp932::encodeLossy(text));
    }
    // The text without its control characters; a fault names the file and line where it had any.
    QString withoutControls(const QString& text, const QString& what, const QString& where) {
        const QString bad = firstControlCharacter(text);
        if (bad.isEmpty())
            return text;
        const QString shown = withoutControlCharacters(text);
        fault(FaultKind::ControlCharacter,
              QStringLiteral("%1: %2 \"%3\" has a control character (%4)").arg(where, what, shown, bad));
        return shown;
    }
    QString trimmed(const QString& text, const QString& what, const QString& where);
    QString usableReading(const QString& reading, const QString& name, const QString& where);
    void noteRepeatedStops(const QString& tripId, const std::vector<const GtfsStopTime*>& stops,
                           const std::vector<StopText>& texts);
    StopText textOf(const GtfsStopTime& time);
    QString destination(const GtfsTrip& trip, const StopText& last);

    const GtfsFeed& feed_;
    const Options& options_;
    Result& result_;
    StopDirectory directory_;
    QSet<QString> reported_;
};

// Feeds leave spaces (ASCII, U+00A0, U+3000) around a name or reading by mistake; they are no part
// of it.
QString Importer::trimmed(const QString& text, const QString& what, const QString& where) {
    const QString inner = text.trimmed();
    if (inner.size() != text.size())
        result_.warnings.push_back(
            QStringLiteral("%1: %2 \"%3\" has white space around it: trimmed").arg(where, what, inner));
    return inner;
}

// A reading without kana, or with kanji (a feed repeating the name as its reading), would be
// spoken by guess: the announcement takes the name as written.
QString Importer::usableReading(const QString& reading, const QString& name, const QString& where) {
    // One kana is enough and one kanji is too many: "えき" and "3ちょうめ" pass, while "バス停", "ABC" and
    // an empty reading give way to the name.
    bool kana = false;
    bool kanji = false;
    for (const QChar c : reading) {
        const char16_t u = c.unicode();
        kana = kana || (u >= u'\u3041' && u <= u'\u309F') || (u >= u'\u30A1' && u <= u'\u30FA');
        kanji = kanji || c.script() == QChar::Script_Han;
    }
    if (kana && !kanji)
        return reading;
    result_.warnings.push_back(
        QStringLiteral("%1: the reading \"%2\" of \"%3\" is not in kana: the announcement "
                       "reads the name as written")
            .arg(where, reading, name));
    return name;
}

// A loop: the feed has one fare to a pole, so both visits cost the same from any stop before them,
// and boarding before the first visit may cost less than the feed means. Told, not changed.
void Importer::noteRepeatedStops(const QString& tripId, const std::vector<const GtfsStopTime*>& stops,
                                 const std::vector<StopText>& texts) {
    // Maps a stop id to the index of its first visit. That entry is not replaced, so a third visit
    // is also compared with the first; the message counts stops from 1.
    QHash<QString, std::size_t> first;
    for (std::size_t r = 0; r < stops.size(); ++r) {
        const auto seen = first.constFind(stops[r]->stopId);
        if (seen == first.constEnd()) {
            first.insert(stops[r]->stopId, r);
            continue;
        }
        result_.warnings.push_back(
            QStringLiteral(
                "stop_times.txt: trip \"%1\" visits pole \"%2\" (%3) twice, as stops %4 and %5: the "
                "feed's fares to it are the same for both visits")
                .arg(tripId, stops[r]->stopId, texts[r].name)
                .arg(*seen + 1)
                .arg(r + 1));
    }
}

// Texts come from the stop that namedBy() picks, which may be the parent station; the line number
// in messages and the record id for the reading are then the station's too.
StopText Importer::textOf(const GtfsStopTime& time) {
    const GtfsStop* pole = directory_.find(time.stopId);
    if (!pole) {
        fault(FaultKind::UnknownStop,
              QStringLiteral("stop_times.txt line %1: stop \"%2\" is not in stops.txt")
                  .arg(time.line)
                  .arg(time.stopId));
        // The id stands in for both name and reading, so the row and its announcement still exist
        // and later stops keep their ticket numbers.
        const QString id = checked(time.stopId, QStringLiteral("the stop id"),
                                   QStringLiteral("stop_times.txt line %1").arg(time.line));
        return {id, id};
    }
    const GtfsStop& stop = directory_.namedBy(*pole, options_.naming);
    StopText text;
    const QString where = QStringLiteral("stops.txt line %1").arg(stop.line);
    // Trimming comes before the check, so a tab or line break at the end of a name is trimmed with
    // a warning, while one inside it is a fault.
    text.name =
        checked(trimmed(stop.stopName, QStringLiteral("the name"), where), QStringLiteral("the name"), where);
    // The lookup takes the name as the feed writes it, not the cleaned one, because translations
    // keyed by text have to match the feed's own spelling.
    const GtfsTranslation* reading =
        directory_.reading(QStringLiteral("stops"), QStringLiteral("stop_name"), stop.stopId, stop.stopName);
    if (reading) {
        const QString at = QStringLiteral("translations.txt line %1").arg(reading->line);
        text.reading = usableReading(checked(trimmed(reading->translation, QStringLiteral("the reading"), at),
                                             QStringLiteral("the reading"), at),
                                     text.name, at);
    } else {
        text.reading = text.name;
    }
    return text;
}

// Gives the text spoken after the first departure: the headsign's kana reading, else the headsign
// itself, else the last stop's reading when the headsign is blank.
QString Importer::destination(const GtfsTrip& trip, const StopText& last) {
    if (trip.headsign.trimmed().isEmpty())
        return last.reading;
    const GtfsTranslation* reading = directory_.reading(
        QStringLiteral("trips"), QStringLiteral("trip_headsign"), trip.tripId, trip.headsign);
    if (reading)
        return checked(reading->translation, QStringLiteral("the reading"),
                       QStringLiteral("translations.txt line %1").arg(reading->line));
    return checked(trip.headsign, QStringLiteral("the headsign"),
                   QStringLiteral("trips.txt line %1").arg(trip.line));
}

void Importer::run(const QString& tripId) {
    const GtfsTrip* trip = nullptr;
    // The first row with the id is taken if the feed repeats it.
    for (const GtfsTrip& t : feed_.trips)
        if (t.tripId == tripId) {
            trip = &t;
            break;
        }
    if (!trip) {
        result_.error = QStringLiteral("trips.txt: there is no trip \"%1\"").arg(tripId);
        return;
    }

    std::vector<const GtfsStopTime*> times;
    for (const GtfsStopTime& time : feed_.stopTimes)
        if (time.tripId == tripId)
            times.push_back(&time);
    TripStops ordered = orderTripStops(std::move(times));
    for (const QString& message : ordered.faults)
        fault(FaultKind::BadStopOrder, message);
    std::vector<const GtfsStopTime*>& stops = ordered.stops;
    // One stop has no pair to charge for and nothing to announce, so this is an error and not a
    // fault.
    if (stops.size() < 2) {
        result_.error = QStringLiteral("stop_times.txt: trip \"%1\" has %2 stops: a route needs at least two")
                            .arg(tripId)
                            .arg(stops.size());
        return;
    }
    if (stops.size() > static_cast<std::size_t>(kMaxTripStops)) {
        fault(FaultKind::TooManyStops,
              QStringLiteral(
                  "stop_times.txt: trip \"%1\" has %2 stops: a fare file holds fares for tickets 1 to %3, "
                  "so at most %4 stops; stops %5 to %2 are left out")
                  .arg(tripId)
                  .arg(stops.size())
                  .arg(kFareCellCount)
                  .arg(kMaxTripStops)
                  .arg(kMaxTripStops + 1));
        // The cut comes after the message, which needs the full count, and before the times, texts
        // and fares, so that all of them cover the same stops.
        stops.resize(static_cast<std::size_t>(kMaxTripStops));
    }
    const int n = static_cast<int>(stops.size());
    // This is a warning and not a fault, because the rows keep all their fares; n is the count
    // after the cut.
    if (n > kPanelFareCells)
        result_.warnings.push_back(
            QStringLiteral("stop_times.txt: trip \"%1\" has %2 stops: the panel has fare cells for tickets 1 "
                           "to %3, so tickets %4 to %2 have no fare cell on it (the fare file still holds "
                           "their fares, for the data column)")
                .arg(tripId)
                .arg(n)
                .arg(kPanelFareCells)
                .arg(kPanelFareCells + 1));

    // On a problem the warning is added and the import carries on, since rows and announcements do
    // not depend on the times.
    const TripTimes::Times timetable = TripTimes::fromStopTimes(stops);
    result_.times = timetable.seconds;
    if (!timetable.problem.isEmpty())
        result_.warnings.push_back(timetable.problem + QStringLiteral(": the trip's times are not written"));

    std::vector<StopText> texts;
    std::vector<QString> zones;
    for (const GtfsStopTime* time : stops) {
        texts.push_back(textOf(*time));
        const GtfsStop* pole = directory_.find(time->stopId);
        // The zone is the pole's own even when its name comes from the station. An unknown stop
        // gets an empty zone, which keeps zones in step with stops.
        zones.push_back(pole ? pole->zoneId : QString());
    }

    noteRepeatedStops(tripId, stops, texts);

    std::vector<QString> names;
    for (const StopText& text : texts)
        names.push_back(text.name);
    if (!feed_.hasFares())
        fault(FaultKind::NoFares,
              QStringLiteral("fare_attributes.txt, fare_rules.txt: the feed has no fares: "
                             "every fare is 0"));
    const FareResolver fares(trip->routeId, zones, names, feed_.fareRules, feed_.fareAttributes);
    result_.rows.resize(static_cast<std::size_t>(n));
    // Row r holds the fare to stop r from each stop before it: cell i belongs to ticket i + 1. The
    // first row therefore gets no fares, and four stops make 1 + 2 + 3 = 6 lookups.
    for (int r = 0; r < n; ++r) {
        FareRow& row = result_.rows[static_cast<std::size_t>(r)];
        row.StopName = texts[static_cast<std::size_t>(r)].name;
        row.TicketNo = static_cast<std::int16_t>(r + 1);
        for (int i = 0; i < r; ++i) {
            // With no fares in the feed the one fault above stands for all pairs; asking the
            // resolver would add a fault for missing fares as well.
            if (!feed_.hasFares())
                continue;
            const FareResolver::Fare fare = fares.fare(i, r);
            // Each kind of problem gets its own fault kind, and none of them ends the loop, so one
            // run shows all the fare faults of the trip.
            switch (fare.problem) {
            case FareResolver::Problem::None:
                break;
            case FareResolver::Problem::Missing:
                fault(FaultKind::MissingFare, fare.fault);
                break;
            case FareResolver::Problem::Ambiguous:
                fault(FaultKind::AmbiguousFare, fare.fault);
                break;
            case FareResolver::Problem::Unpriced:
                fault(FaultKind::BadFare, fare.fault);
                break;
            }
            // A fare without a price is entered as 0, and the fault recorded above tells it apart
            // from a real fare of 0.
            row.Fare[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(fare.price.value_or(0));
        }
    }

    const QString towards = destination(*trip, texts.back());
    // Starts at 1 because a line announces the next stop, so n stops give n - 1 lines. With three
    // stops, the first line has the destination and stop 2, and the second has stop 3 as the
    // terminus; with two stops a single line has both.
    for (int r = 1; r < n; ++r) {
        const QString& reading = texts[static_cast<std::size_t>(r)].reading;
        QString text = r == n - 1 ? QStringLiteral("次は、終点、%1です。").arg(reading)
                                  : QStringLiteral("次は、%1です。").arg(reading);
        if (r == 1)
            text = QStringLiteral("このバスは、%1ゆきです。").arg(towards) + text;
        // Both flags are set to 1 on every line, so each step of the tape also moves the fare
        // display.
        result_.tape.push_back({text, 1, 1});
    }
    // Reached with faults recorded as well: ok says that there is a route to show, and the faults
    // are left for the caller to weigh.
    result_.ok = true;
}

} // namespace

bool onlyNoFares(const Result& result) {
    // The test for an empty list is needed because all_of is true for one, and an import without
    // faults must not count as one that lacks fares.
    return !result.faults.empty() && std::all_of(result.faults.begin(), result.faults.end(),
                                                 [](const Fault& f) { return f.kind == FaultKind::NoFares; });
}

Result importTrip(const GtfsFeed& feed, const QString& tripId, const Options& options) {
    Result result;
    Importer(feed, options, result).run(tripId);
    return result;
}

} // namespace TripImport
