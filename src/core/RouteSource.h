#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// Where a route came from, kept beside its fare file as "<N>source.json" (UTF-8 JSON), so the
// route list, the editor, the route tool and the takes' credits can name the publisher and the
// licence of data someone else made. A route without the file has no known source.
struct RouteSource {
    enum class Origin { Gtfs, Edit, Sample };

    Origin origin = Origin::Edit;
    QString publisher; // the operator or agency that published the data
    QString publisherUrl;
    QString feed;        // the feed's name or file as imported
    QString feedVersion; // the feed's own version, where it gives one
    QString licence;     // e.g. "CC BY-SA 3.0"
    QString licenceUrl;
    QDate imported;    // the day of the import or the last edit
    QString routeName; // the route's name in the feed

    bool operator==(const RouteSource&) const = default;

    // "<folder>/<routeNo>source.json"; routeNo as the files are named ("12").
    static QString pathFor(const QString& fareFolder, const QString& routeNo);

    QByteArray toJson() const;
    // Nothing when the bytes are not a source object (unknown keys are ignored).
    static std::optional<RouteSource> fromJson(const QByteArray& bytes);

    // Nothing when the file is missing, too large or unreadable.
    static std::optional<RouteSource> read(const QString& fareFolder, const QString& routeNo);

    // The kind check for writing over an existing source file or a link to one.
    static bool looksLikeSource(const QByteArray& head);

    // One line for people: "道南バス株式会社 · CC BY-SA 3.0", "編集", "サンプル".
    QString summary() const;
};
