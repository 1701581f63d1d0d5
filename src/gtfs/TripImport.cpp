/*
 * Builds the fare table, the announcements and the times of one trip. The stops are put in order
 * and cut to what a fare file holds, then turned into names and readings, which feed both the fare
 * lookup and the spoken text. An unknown trip or one with fewer than two stops ends the import
 * with an error; other problems are gathered as faults or warnings while it goes on with a
 * substitute, such as a fare of 0 or a stop's id for its name. The order of steps matters, because
 * the check of repeated stops reads the finished fares and the destination reads the finished
 * texts.
 */
#include "TripImport.h"

#include "FareResolver.h"
#include "FeedText.h"
#include "KanaRomaji.h"
#include "StopDirectory.h"
#include "TripStops.h"
#include "TripTimes.h"
#include "platform/Cp932.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace TripImport {

namespace {

using FeedText::shown;

// Faults of one kind of fare listed before the rest are only counted.
constexpr int kFaultsOfAKind = 20;

// A stop's name and reading as the fare file and the tape will hold them.
struct StopText {
    QString name;
    QString reading;
    QString english; // empty when neither the feed nor the reading gives one
};

// The first character of the text that code page 932 lacks, as "U+XXXX"; empty when there is none.
QString firstUnencodable(const QString& text) {
    // Encoding the whole text once settles the usual case; the search below runs after that has
    // failed.
    if (Cp932::encode(text))
        return {};
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tested as one character: split in two, neither half would encode,
        // and the message would show half a pair instead of the real code point.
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
    // The category covers U+0000 to U+001F and U+007F to U+009F; a tab, for instance, is given as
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

// Holds the state of one import. It keeps references to the feed, the options and the result, so
// these must outlive it, and run expects a fresh result because it adds to the lists already
// there.
class Importer {
public:
    Importer(const GtfsFeed& feed, const Options& options, Result& result)
        : feed_(feed), options_(options), result_(result), directory_(feed.stops, feed.translations) {}

    void run(const QString& tripId);

private:
    // Drops a message that was reported before. A pole visited twice has its name checked twice,
    // yet its fault is listed once; the comparison is by message, so a message needs its line or
    // id to stand apart from others.
    void fault(FaultKind kind, const QString& message) {
        if (reported_.contains(message))
            return;
        reported_.insert(message);
        result_.faults.push_back({kind, message});
    }
    // The text as code page 932 holds it; a fault names the file and line when it cannot.
    QString checked(const QString& given, const QString& what, const QString& where) {
        // Control characters go first, so that the code page check and its message deal with the
        // text that is kept.
        const QString text = withoutControls(given, what, where);
        const QString bad = firstUnencodable(text);
        if (bad.isEmpty())
            return text;
        fault(FaultKind::NotCp932,
              QStringLiteral("%1: %2 \"%3\" has a character that code page 932 cannot hold (%4)")
                  .arg(where, what, shown(text), bad));
        // Encoding and decoding again puts the substitutes in now, so the text in memory is the
        // one the files will hold.
        return Cp932::decode(Cp932::encodeLossy(text));
    }
    // The text without its control characters; a fault names the file and line where it had any.
    QString withoutControls(const QString& text, const QString& what, const QString& where) {
        const QString bad = firstControlCharacter(text);
        if (bad.isEmpty())
            return text;
        const QString clean = withoutControlCharacters(text);
        fault(
            FaultKind::ControlCharacter,
            QStringLiteral("%1: %2 \"%3\" has a control character (%4)").arg(where, what, shown(clean), bad));
        return clean;
    }
    QString trimmed(const QString& text, const QString& what, const QString& where);
    QString usableReading(const QString& reading, const QString& name, const QString& where);
    void noteRepeatedStops(const QString& tripId, const std::vector<const GtfsStopTime*>& stops,
                           const std::vector<StopText>& texts, const std::vector<char>& known);
    void fareFault(FaultKind kind, const QString& message, int& count);
    StopText textOf(const GtfsStopTime& time);
    QString englishDestination(const GtfsTrip& trip, const GtfsStopTime& first, const QString& reading,
                               const std::vector<StopText>& texts, const std::vector<QString>& feedNames);
    QString destination(const GtfsTrip& trip, const GtfsStopTime& first, const std::vector<StopText>& texts,
                        const std::vector<QString>& feedNames);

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
    // Trimming can only shorten the text, so comparing sizes is enough to see a change.
    if (inner.size() != text.size())
        result_.warnings.push_back(QStringLiteral("%1: %2 \"%3\" has white space around it: trimmed")
                                       .arg(where, what, shown(inner)));
    return inner;
}

// A reading without kana, or with kanji (a feed repeating the name as its reading), would be
// spoken by guess: the announcement takes the name as written.
QString Importer::usableReading(const QString& reading, const QString& name, const QString& where) {
    bool kana = false;
    bool kanji = false;
    for (const QChar c : reading) {
        const char16_t u = c.unicode();
        // The long mark U+30FC and the middle dot U+30FB lie outside these ranges, so a reading
        // made of them alone does not count as kana. Digits and Latin letters are no obstacle as
        // long as some kana is there.
        kana = kana || (u >= u'\u3041' && u <= u'\u309F') || (u >= u'\u30A1' && u <= u'\u30FA');
        kanji = kanji || c.script() == QChar::Script_Han;
    }
    if (kana && !kanji)
        return reading;
    result_.warnings.push_back(
        QStringLiteral("%1: the reading \"%2\" of \"%3\" is not in kana: the announcement "
                       "reads the name as written")
            .arg(where, shown(reading), shown(name)));
    // Handing back the name is also the signal of refusal: destination compares the result with
    // the name it passed in.
    return name;
}

// A loop passes a pole twice; a feed that keys fares by pole may mean either visit. What the table
// holds for the two visits is told, as imported, so the user can check it against the operator's.
void Importer::noteRepeatedStops(const QString& tripId, const std::vector<const GtfsStopTime*>& stops,
                                 const std::vector<StopText>& texts, const std::vector<char>& known) {
    const std::size_t n = stops.size();
    // Holds the position of the first visit by stop id and is not updated later, so a third visit
    // is compared with the first, not the second.
    QHash<QString, std::size_t> first;
    for (std::size_t r = 0; r < n; ++r) {
        const auto seen = first.constFind(stops[r]->stopId);
        if (seen == first.constEnd()) {
            first.insert(stops[r]->stopId, r);
            continue;
        }
        const std::size_t a = *seen;
        const QString visits =
            QStringLiteral("stop_times.txt: trip \"%1\" visits pole \"%2\" (%3) twice, as stops %4 and %5")
                .arg(shown(tripId), shown(stops[r]->stopId), shown(texts[r].name))
                .arg(a + 1)
                .arg(r + 1);
        // The fares from each stop before the first visit to both visits, where both were found.
        std::optional<std::size_t> differs;
        bool compared = false;
        // Only stops before the first visit have a fare to both. For stops A, B, C, B the visits
        // are a = 1 and r = 3, and the one comparison is Fare[0] of rows 1 and 3.
        for (std::size_t i = 0; i < a; ++i) {
            if (!known[i * n + a] || !known[i * n + r])
                continue;
            compared = true;
            if (result_.rows[a].Fare[i] != result_.rows[r].Fare[i]) {
                differs = i;
                break;
            }
        }
        // With the first visit at the start, no earlier stop exists, so there are no two fares to
        // compare.
        if (a == 0)
            result_.warnings.push_back(visits + QStringLiteral(": the trip ends where it starts"));
        else if (differs)
            result_.warnings.push_back(
                visits + QStringLiteral(": the fares to the two visits differ (from stop %1: %2 and %3 yen)")
                             .arg(*differs + 1)
                             .arg(result_.rows[a].Fare[*differs])
                             .arg(result_.rows[r].Fare[*differs]));
        else if (compared)
            result_.warnings.push_back(
                visits + QStringLiteral(": the fares to both visits are the same from every stop "
                                        "before them"));
        else
            result_.warnings.push_back(visits + QStringLiteral(": the fares to it are listed as faults"));
    }
}

// The first faults of a kind of fare are listed one by one; the rest are counted, so that a route
// with thousands of unpriced rides gives a list a person can read.
void Importer::fareFault(FaultKind kind, const QString& message, int& count) {
    // The count goes on past the limit, because run needs the full number to tell how many were
    // left out.
    if (++count <= kFaultsOfAKind)
        fault(kind, message);
}

StopText Importer::textOf(const GtfsStopTime& time) {
    const GtfsStop* pole = directory_.find(time.stopId);
    if (!pole) {
        fault(FaultKind::UnknownStop,
              QStringLiteral("stop_times.txt line %1: stop \"%2\" is not in stops.txt")
                  .arg(time.line)
                  .arg(shown(time.stopId)));
        const QString id = checked(time.stopId, QStringLiteral("the stop id"),
                                   QStringLiteral("stop_times.txt line %1").arg(time.line));
        // The id stands in for both name and reading, and the English stays empty, so the stop
        // gets no English sentence.
        return {id, id};
    }
    // From here on the stop may be the parent station, so the line number in messages and the
    // translation lookup belong to the stop that gives the name, not to the pole.
    const GtfsStop& stop = directory_.namedBy(*pole, options_.naming);
    StopText text;
    const QString where = QStringLiteral("stops.txt line %1").arg(stop.line);
    text.name =
        checked(trimmed(stop.stopName, QStringLiteral("the name"), where), QStringLiteral("the name"), where);
    // The lookup takes the name as the feed has it, untrimmed, since translations are indexed by
    // their text as it stands in the feed.
    const GtfsTranslation* reading =
        directory_.reading(QStringLiteral("stops"), QStringLiteral("stop_name"), stop.stopId, stop.stopName);
    if (reading) {
        const QString at = QStringLiteral("translations.txt line %1").arg(reading->line);
        text.reading = usableReading(checked(trimmed(reading->translation, QStringLiteral("the reading"), at),
                                             QStringLiteral("the reading"), at),
                                     text.name, at);
    } else {
        // An empty result means that a kanji was left unread or no phrase matched; the name itself
        // is then read aloud.
        const QString phrased = directory_.phraseReading(text.name);
        text.reading = phrased.isEmpty() ? text.name
                                         : checked(phrased, QStringLiteral("the reading"),
                                                   QStringLiteral("translations.txt"));
    }
    const GtfsTranslation* english =
        directory_.english(QStringLiteral("stops"), QStringLiteral("stop_name"), stop.stopId, stop.stopName);
    // English is sought in three steps: the stop's own translation, then phrases put together,
    // then the kana reading in Latin letters. The last gives nothing when the reading fell back to
    // a name with kanji.
    QString inEnglish = english ? english->translation : directory_.phraseEnglish(text.name);
    if (inEnglish.isEmpty())
        inEnglish = KanaRomaji::fromKana(text.reading);
    text.english = KanaRomaji::plainEnglish(inEnglish);
    return text;
}

namespace {

// A headsign says where the bus goes; the announcement adds its own ゆき, so the feed's 行, 行き or
// ゆき after the place is dropped (and its reading's ゆき or いき).
QString withoutGoingTo(const QString& text, const std::initializer_list<const char16_t*> endings) {
    for (const char16_t* ending : endings) {
        const QString tail = QString::fromUtf16(ending);
        // The text must be longer than the ending, so a headsign that is just 行 is kept. "川崎駅 行き"
        // loses the ending and then the space before it.
        if (text.size() > tail.size() && text.endsWith(tail))
            return text.chopped(tail.size()).trimmed();
    }
    return text;
}

QString placeOfHeadsign(const QString& headsign) {
    return withoutGoingTo(headsign, {u"行き", u"行", u"ゆき"});
}

QString placeOfReading(const QString& reading) {
    return withoutGoingTo(reading, {u"ゆき", u"いき", u"ユキ", u"イキ"});
}

// Tells whether the voice would have to guess at the text; kana and Latin letters do not count.
bool hasKanji(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

} // namespace

// The destination in English: the headsign's own en translation, else the English of the stop it
// names, else its reading in Hepburn; empty when none is known.
QString Importer::englishDestination(const GtfsTrip& trip, const GtfsStopTime& first, const QString& reading,
                                     const std::vector<StopText>& texts,
                                     const std::vector<QString>& feedNames) {
    // A headsign at the first stop overrides the one of the trip, and it also decides which table
    // the translation is sought in. White space alone counts as no headsign.
    const bool fromStop = !first.headsign.trimmed().isEmpty();
    const QString headsign = (fromStop ? first.headsign : trip.headsign).trimmed();
    if (headsign.isEmpty())
        return texts.back().english;
    const QString place = placeOfHeadsign(headsign);
    // The full headsign is tried before the bare place. The trip id goes with the full headsign
    // only, so the second round finds translations by text alone.
    for (const QString& text : {headsign, place}) {
        const GtfsTranslation* english =
            fromStop
                ? directory_.english(QStringLiteral("stop_times"), QStringLiteral("stop_headsign"), {}, text)
                : directory_.english(QStringLiteral("trips"), QStringLiteral("trip_headsign"),
                                     text == headsign ? trip.tripId : QString(), text);
        if (english)
            return KanaRomaji::plainEnglish(english->translation);
    }
    // The test comes before the decrement, so r runs from the last stop down to 0 without the
    // unsigned value wrapping. A matching stop without English is passed over, since an earlier
    // one may have it.
    for (std::size_t r = texts.size(); r-- > 0;)
        if ((texts[r].name == place || feedNames[r] == place) && !texts[r].english.isEmpty())
            return texts[r].english;
    if (const QString phrased = directory_.phraseEnglish(place); !phrased.isEmpty())
        return KanaRomaji::plainEnglish(phrased);
    // The reading is what destination returned; if that is a headsign with kanji, nothing comes
    // back and the English sentence about the destination is left out.
    return KanaRomaji::fromKana(reading);
}

// The destination as riders hear it: the headsign's own reading where the feed gives one, else the
// reading of the stop it names, else the headsign as written (told when it has kanji, which the
// voice would guess at).
QString Importer::destination(const GtfsTrip& trip, const GtfsStopTime& first,
                              const std::vector<StopText>& texts, const std::vector<QString>& feedNames) {
    const bool fromStop = !first.headsign.trimmed().isEmpty();
    const QString given = fromStop ? first.headsign : trip.headsign;
    const QString where = fromStop ? QStringLiteral("stop_times.txt line %1").arg(first.line)
                                   : QStringLiteral("trips.txt line %1").arg(trip.line);
    const QString headsign = given.trimmed();
    // Without a headsign the bus is said to go to its last stop.
    if (headsign.isEmpty())
        return texts.back().reading;
    const QString place = placeOfHeadsign(headsign);
    for (const QString& text : {headsign, place}) {
        const GtfsTranslation* reading =
            fromStop
                ? directory_.reading(QStringLiteral("stop_times"), QStringLiteral("stop_headsign"), {}, text)
                : directory_.reading(QStringLiteral("trips"), QStringLiteral("trip_headsign"),
                                     text == headsign ? trip.tripId : QString(), text);
        // The other table is asked by text before the shorter form is tried, so a reading filed
        // under trips also serves a headsign given at a stop, and the reverse.
        if (!reading)
            reading = fromStop ? directory_.reading(QStringLiteral("trips"), QStringLiteral("trip_headsign"),
                                                    {}, text)
                               : directory_.reading(QStringLiteral("stop_times"),
                                                    QStringLiteral("stop_headsign"), {}, text);
        // The first translation found settles the matter, usable or not: after a refused reading
        // the stops and phrases below are not tried.
        if (reading) {
            const QString at = QStringLiteral("translations.txt line %1").arg(reading->line);
            const QString kana =
                usableReading(checked(trimmed(reading->translation, QStringLiteral("the reading"), at),
                                      QStringLiteral("the reading"), at),
                              place, at);
            // Equal to the place means that the reading was refused or adds nothing, so the place
            // is used as written. Otherwise the ending is cut, as run adds its own: かわさきえきゆき
            // becomes かわさきえき.
            return kana == place ? checked(place, QStringLiteral("the headsign"), where)
                                 : placeOfReading(kana);
        }
    }
    // The stop it names, the last first: a loop's headsign names its far end.
    for (std::size_t r = texts.size(); r-- > 0;)
        if (texts[r].name == place || feedNames[r] == place)
            return texts[r].reading;
    // Phrases come after the stop names, because a stop's reading was made for the whole name
    // while this one is pieced together.
    if (const QString phrased = directory_.phraseReading(place); !phrased.isEmpty())
        return checked(phrased, QStringLiteral("the reading"), QStringLiteral("translations.txt"));
    if (hasKanji(place))
        result_.warnings.push_back(QStringLiteral("%1: the headsign \"%2\" has no reading: the announcement "
                                                  "reads it as written")
                                       .arg(where, shown(place)));
    return checked(place, QStringLiteral("the headsign"), where);
}

void Importer::run(const QString& tripId) {
    // Points into the feed's own vector; the first trip with the id is taken.
    const GtfsTrip* trip = nullptr;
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
    // Faults in the order are reported, but the import goes on with the stops as orderTripStops
    // returns them.
    TripStops ordered = orderTripStops(std::move(times));
    for (const QString& message : ordered.faults)
        fault(FaultKind::BadStopOrder, message);
    std::vector<const GtfsStopTime*>& stops = ordered.stops;
    // One stop makes no ride, so there would be neither a fare nor an announcement to write.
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
        // The cut is made here, before times, texts and fares are derived, so that these come out
        // with the same number of stops. The list is cut in place, as stops refers to the one
        // inside ordered.
        stops.resize(static_cast<std::size_t>(kMaxTripStops));
    }
    const int n = static_cast<int>(stops.size());
    if (n > kPanelFareCells)
        result_.warnings.push_back(
            QStringLiteral("stop_times.txt: trip \"%1\" has %2 stops: the panel has fare cells for tickets 1 "
                           "to %3, so tickets %4 to %2 have no fare cell on it (the fare file still holds "
                           "their fares, for the data column)")
                .arg(tripId)
                .arg(n)
                .arg(kPanelFareCells)
                .arg(kPanelFareCells + 1));

    const TripTimes::Times timetable = TripTimes::fromStopTimes(stops);
    // When this list is empty, RouteFiles::write removes the route's old times file.
    result_.times = timetable.seconds;
    if (!timetable.problem.isEmpty())
        result_.warnings.push_back(timetable.problem + QStringLiteral(": the trip's times are not written"));

    std::vector<StopText> texts;
    std::vector<QString> zones;
    for (const GtfsStopTime* time : stops) {
        texts.push_back(textOf(*time));
        // The zone is taken from the pole itself, even where the name comes from its station. An
        // unknown stop adds an empty zone, which keeps zones and texts in step.
        const GtfsStop* pole = directory_.find(time->stopId);
        zones.push_back(pole ? pole->zoneId : QString());
    }

    std::vector<QString> names;
    for (const StopText& text : texts)
        names.push_back(text.name);
    if (!feed_.hasFares())
        fault(FaultKind::NoFares,
              QStringLiteral("fare_attributes.txt, fare_rules.txt: the feed has no fares: "
                             "every fare is 0"));
    const FareResolver fares(trip->routeId, zones, names, feed_.fareRules, feed_.fareAttributes);
    const bool noRules = feed_.hasFares() && !fares.hasRules();
    if (noRules)
        fault(FaultKind::MissingFare,
              QStringLiteral("fare_rules.txt: route \"%1\" has no fare rules: every fare is 0")
                  .arg(shown(trip->routeId)));
    // Pairs are priced only when the route has rules. Otherwise the single fault above covers the
    // whole table: with 30 stops, 435 pairs would each be reported as missing.
    const bool priced = feed_.hasFares() && !noRules;
    // An n by n table in which entry i * n + r tells whether the ride from stop i to stop r has a
    // sure fare; entries with i >= r stay 0. With n = 5, the ride from 1 to 3 is entry 8.
    std::vector<char> known(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
    int missing = 0;
    int ambiguous = 0;
    result_.rows.resize(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        FareRow& row = result_.rows[static_cast<std::size_t>(r)];
        row.StopName = texts[static_cast<std::size_t>(r)].name;
        row.TicketNo = static_cast<std::int16_t>(r + 1);
        // Row r holds the fares to be paid at stop r by those who boarded at an earlier stop i, so
        // the table is a triangle: 4 stops give 0 + 1 + 2 + 3 = 6 fares. Fare[i] belongs to ticket
        // i + 1.
        for (int i = 0; i < r && priced; ++i) {
            const FareResolver::Fare fare = fares.fare(i, r);
            switch (fare.problem) {
            // A fare with a problem is not marked as known, even if it carries a price, so
            // noteRepeatedStops does not compare it.
            case FareResolver::Problem::None:
                known[static_cast<std::size_t>(i * n + r)] = 1;
                break;
            case FareResolver::Problem::Missing:
                fareFault(FaultKind::MissingFare, fare.fault, missing);
                break;
            case FareResolver::Problem::Ambiguous:
                fareFault(FaultKind::AmbiguousFare, fare.fault, ambiguous);
                break;
            case FareResolver::Problem::Unpriced:
                fault(FaultKind::BadFare, fare.fault);
                break;
            }
            // A ride without a price is written as 0; the fault is what tells it from a free ride.
            row.Fare[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(fare.price.value_or(0));
        }
    }
    // One closing entry stands for the faults beyond the limit and carries their number, which
    // faultCount adds up. With 23 missing fares, 20 go to the list one by one and this entry
    // counts 3.
    for (const auto& [kind, count] :
         {std::pair{FaultKind::MissingFare, missing}, std::pair{FaultKind::AmbiguousFare, ambiguous}})
        if (count > kFaultsOfAKind)
            result_.faults.push_back(
                {kind,
                 kind == FaultKind::MissingFare
                     ? QStringLiteral("fare_rules.txt: %1 more pairs of stops of route \"%2\" have no fare")
                           .arg(count - kFaultsOfAKind)
                           .arg(shown(trip->routeId))
                     : QStringLiteral("fare_rules.txt: %1 more pairs of stops of route \"%2\" have more "
                                      "than one fare")
                           .arg(count - kFaultsOfAKind)
                           .arg(shown(trip->routeId)),
                 count - kFaultsOfAKind});
    noteRepeatedStops(tripId, stops, texts, known);

    std::vector<QString> feedNames;
    // The poles' own names, trimmed, in step with texts. A headsign may name the pole while texts
    // holds the station's name or one with substituted characters, so both are compared. The empty
    // name of an unknown stop matches nothing, as the place sought is not empty.
    for (const GtfsStopTime* time : stops) {
        const GtfsStop* pole = directory_.find(time->stopId);
        feedNames.push_back(pole ? pole->stopName.trimmed() : QString());
    }
    // Worked out even when the name has no reading, because the English destination falls back on
    // it.
    const QString towards = destination(*trip, *stops.front(), texts, feedNames);
    const QString englishTowards =
        options_.english ? englishDestination(*trip, *stops.front(), towards, texts, feedNames) : QString();
    // Starts at the second stop, since nothing is announced for the one where the trip begins: n
    // stops give n - 1 lines. The first line also tells the destination, and the last one adds 終点;
    // with two stops a single line does both.
    for (int r = 1; r < n; ++r) {
        const StopText& stop = texts[static_cast<std::size_t>(r)];
        QString text = r == n - 1 ? QStringLiteral("次は、終点、%1です。").arg(stop.reading)
                                  : QStringLiteral("次は、%1です。").arg(stop.reading);
        if (r == 1)
            text = QStringLiteral("このバスは、%1ゆきです。").arg(towards) + text;
        if (options_.english) {
            if (r == 1 && !englishTowards.isEmpty())
                text += QStringLiteral("This bus is bound for %1. ").arg(englishTowards);
            if (!stop.english.isEmpty())
                text += QStringLiteral("The next stop is %1.").arg(stop.english);
            // Removes the space left after the destination when the next stop has no English.
            text = text.trimmed();
        }
        // The step flag of 1 makes the fare display move along with this line.
        result_.tape.push_back({text, 1, 1});
    }
    // Says that the tables were built, not that they are free of faults; callers must look at
    // those separately.
    result_.ok = true;
}

} // namespace

// Adds up the counts rather than the entries, because a closing entry for fares stands for many.
int faultCount(const Result& result) {
    int n = 0;
    for (const Fault& f : result.faults)
        n += f.count;
    return n;
}

bool onlyNoFares(const Result& result) {
    // The test for an empty list is needed because all_of is true of no elements, and a result
    // without faults would pass.
    return !result.faults.empty() && std::all_of(result.faults.begin(), result.faults.end(),
                                                 [](const Fault& f) { return f.kind == FaultKind::NoFares; });
}

Result importTrip(const GtfsFeed& feed, const QString& tripId, const Options& options) {
    Result result;
    Importer(feed, options, result).run(tripId);
    return result;
}

} // namespace TripImport
