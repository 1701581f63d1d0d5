#include "StopDirectory.h"

#include <algorithm>

namespace {

QString key(const QString& a, const QString& b, const QString& c) {
    return a + QChar(0x1F) + b + QChar(0x1F) + c;
}

} // namespace

StopDirectory::StopDirectory(const std::vector<GtfsStop>& stops,
                             const std::vector<GtfsTranslation>& translations) {
    stops_.reserve(static_cast<qsizetype>(stops.size()));
    for (const GtfsStop& stop : stops)
        stops_.insert(stop.stopId, &stop); // a repeated id: the last row wins, as with any keyed table
    for (const GtfsTranslation& t : translations) {
        if (t.language.compare(QStringLiteral("ja-Hrkt"), Qt::CaseInsensitive) != 0 ||
            t.translation.isEmpty())
            continue;
        // The first translation of a text is kept, so the file's order decides between doubles.
        if (t.tableName.isEmpty() && t.fieldName.isEmpty()) {
            if (!t.fieldValue.isEmpty() && !byText_.contains(t.fieldValue)) {
                byText_.insert(t.fieldValue, &t);
                longestPhrase_ = std::max(longestPhrase_, t.fieldValue.size());
            }
            continue;
        }
        if (!t.recordId.isEmpty()) {
            const QString k = key(t.tableName, t.fieldName, t.recordId);
            if (!byRecord_.contains(k))
                byRecord_.insert(k, &t);
        } else if (!t.fieldValue.isEmpty()) {
            const QString k = key(t.tableName, t.fieldName, t.fieldValue);
            if (!byValue_.contains(k))
                byValue_.insert(k, &t);
        }
    }
}

const GtfsStop* StopDirectory::find(const QString& stopId) const {
    return stops_.value(stopId, nullptr);
}

const GtfsStop& StopDirectory::namedBy(const GtfsStop& stop, StopNaming naming) const {
    const bool pole = stop.locationType.isEmpty() || stop.locationType == QLatin1String("0");
    if (naming == StopNaming::Pole || !pole || stop.parentStation.isEmpty())
        return stop;
    const GtfsStop* parent = find(stop.parentStation);
    return parent && !parent->stopName.isEmpty() ? *parent : stop;
}

const GtfsTranslation* StopDirectory::reading(const QString& table, const QString& field,
                                              const QString& recordId, const QString& text) const {
    if (!recordId.isEmpty())
        if (const auto* t = byRecord_.value(key(table, field, recordId), nullptr))
            return t;
    if (text.isEmpty())
        return nullptr;
    if (const auto* t = byValue_.value(key(table, field, text), nullptr))
        return t;
    return byText_.value(text, nullptr);
}

QString StopDirectory::phraseReading(const QString& text) const {
    if (byText_.isEmpty())
        return {};
    QString reading;
    bool read = false;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = std::min(longestPhrase_, text.size() - i);
        for (; length > 0; --length)
            if (const auto* t = byText_.value(text.mid(i, length), nullptr)) {
                reading += t->translation.trimmed();
                read = true;
                break;
            }
        if (length > 0) {
            i += length;
            continue;
        }
        if (text[i].script() == QChar::Script_Han)
            return {};
        reading += text[i];
        ++i;
    }
    return read ? reading : QString();
}
