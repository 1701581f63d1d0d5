/*
 * Words the credits that go into a video's metadata. sourcesOf reads what is known of the routes'
 * data, dataLine puts one source into a line, and tags joins the voice's notice and those lines
 * into one tag, or gives none when there is no line.
 */
#include "TakeCredits.h"

namespace TakeCredits {

QString dataLine(const RouteSource& source) {
    if (source.publisher.isEmpty() && source.licence.isEmpty())
        return {};
    QStringList parts;
    for (const QString& part : {source.publisher, source.feed, source.feedVersion})
        if (!part.isEmpty())
            parts.push_back(part);
    QString licence = source.licence;
    // The address stands in brackets, with a space before it only when a licence name precedes it.
    if (!source.licenceUrl.isEmpty())
        licence += (licence.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('(') +
                   source.licenceUrl + QLatin1Char(')');
    if (!licence.isEmpty())
        parts.push_back(licence);
    return QStringLiteral("Data: ") + parts.join(QStringLiteral(", "));
}

std::vector<RouteSource> sourcesOf(const QString& fareFolder, const QStringList& routes) {
    std::vector<RouteSource> sources;
    QStringList seen;
    for (const QString& route : routes) {
        bool number = false;
        // Through the number, "007" and "7" become one name, so the second is skipped as seen;
        // text that is no number is left out.
        const QString fileNo = QString::number(route.toInt(&number)); // as the files are named
        if (!number || seen.contains(fileNo))
            continue;
        seen.push_back(fileNo);
        if (const std::optional<RouteSource> source = RouteSource::read(fareFolder, fileNo))
            sources.push_back(*source);
    }
    return sources;
}

std::vector<VideoTag> tags(const QString& voiceCredit, const std::vector<RouteSource>& sources) {
    QStringList lines;
    if (!voiceCredit.isEmpty())
        lines.push_back(voiceCredit);
    for (const RouteSource& source : sources)
        if (const QString line = dataLine(source); !line.isEmpty() && !lines.contains(line))
            lines.push_back(line);
    if (lines.isEmpty())
        return {};
    return {{QStringLiteral("comment"), lines.join(QLatin1Char('\n'))}};
}

} // namespace TakeCredits
