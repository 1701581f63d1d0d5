/*
 * Turns the record of a route's origin into translated text lines. describe() hands each value to
 * one small lambda in a fixed order, and an empty value produces no line, so the result holds just
 * what the record can tell. unknown() stands apart and needs no record.
 */
#include "RouteSourceLines.h"

#include <QCoreApplication>

namespace RouteSourceLines {

namespace {

QString origin(RouteSource::Origin origin) {
    switch (origin) {
    case RouteSource::Origin::Gtfs:
        return QCoreApplication::translate("RouteSourceLines", "GTFS-JP から取り込み");
    case RouteSource::Origin::Edit:
        return QCoreApplication::translate("RouteSourceLines", "路線データの編集で作成");
    case RouteSource::Origin::Sample:
        return QCoreApplication::translate("RouteSourceLines", "サンプル");
    }
    // Reached for a value outside the enumerators; the empty text makes describe() leave the line
    // out.
    return {};
}

// "text (address)", or whichever of the two there is.
QString withAddress(const QString& text, const QString& address) {
    if (address.isEmpty())
        return text;
    return text.isEmpty() ? address : text + QStringLiteral(" (") + address + u')';
}

} // namespace

QStringList describe(const RouteSource& source) {
    QStringList lines;
    // The labels arrive untranslated, marked by QT_TRANSLATE_NOOP so that the translation tools
    // collect them, and are looked up here at run time; the context must be the same in both
    // places.
    const auto line = [&lines](const char* label, const QString& value) {
        if (!value.isEmpty())
            lines << QCoreApplication::translate("RouteSourceLines", label).arg(value);
    };
    line(QT_TRANSLATE_NOOP("RouteSourceLines", "出所: %1"), origin(source.origin));
    line(QT_TRANSLATE_NOOP("RouteSourceLines", "発行者: %1"),
         withAddress(source.publisher, source.publisherUrl));
    line(QT_TRANSLATE_NOOP("RouteSourceLines", "路線: %1"), source.routeName);
    line(QT_TRANSLATE_NOOP("RouteSourceLines", "フィード: %1"), source.feed);
    line(QT_TRANSLATE_NOOP("RouteSourceLines", "フィードの版: %1"), source.feedVersion);
    line(QT_TRANSLATE_NOOP("RouteSourceLines", "ライセンス: %1"),
         withAddress(source.licence, source.licenceUrl));
    if (source.imported.isValid())
        line(source.origin == RouteSource::Origin::Edit
                 ? QT_TRANSLATE_NOOP("RouteSourceLines", "編集日: %1")
                 : QT_TRANSLATE_NOOP("RouteSourceLines", "取り込み日: %1"),
             source.imported.toString(Qt::ISODate));
    return lines;
}

QString unknown() {
    return QCoreApplication::translate("RouteSourceLines", "出所: 記録なし");
}

} // namespace RouteSourceLines
