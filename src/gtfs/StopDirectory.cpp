/*
 * Answers lookups of stops and translations from hash tables built once in the constructor.
 * Translations are split by language, and within a language by how their row is keyed; a lookup
 * goes from the most specific key to the least. Names without a translation of their own can be
 * pieced together from the rows keyed by bare text. The tables hold pointers into the vectors
 * given to the constructor, so those must neither go away nor reallocate.
 */
#include "StopDirectory.h"

#include <algorithm>

namespace {

QString key(const QString& a, const QString& b, const QString& c) {
    // The separator U+001F keeps the parts apart: without it "ab" + "c" and "a" + "bc" would give
    // the same key.
    return a + QChar(0x1F) + b + QChar(0x1F) + c;
}

} // namespace

StopDirectory::StopDirectory(const std::vector<GtfsStop>& stops,
                             const std::vector<GtfsTranslation>& translations) {
    stops_.reserve(static_cast<qsizetype>(stops.size()));
    for (const GtfsStop& stop : stops)
        stops_.insert(stop.stopId, &stop); // a repeated id: the last row wins, as with any keyed table
    for (const GtfsTranslation& t : translations) {
        // An empty translation is left out, so it cannot take the place of a filled row further
        // down.
        if (t.translation.isEmpty())
            continue;
        if (t.language.compare(QStringLiteral("ja-Hrkt"), Qt::CaseInsensitive) == 0)
            readings_.add(t);
        else if (t.language.compare(QStringLiteral("en"), Qt::CaseInsensitive) == 0)
            english_.add(t);
    }
}

// The first translation of a text is kept, so the file's order decides between doubles.
void StopDirectory::Translations::add(const GtfsTranslation& t) {
    // A row with neither table nor field name is the older form, keyed by its text; longestPhrase
    // grows with it to bound the search in phrased.
    if (t.tableName.isEmpty() && t.fieldName.isEmpty()) {
        if (!t.fieldValue.isEmpty() && !byText.contains(t.fieldValue)) {
            byText.insert(t.fieldValue, &t);
            longestPhrase = std::max(longestPhrase, t.fieldValue.size());
        }
        return;
    }
    // The record id takes precedence: a row that has both an id and a field value is not found by
    // the value.
    if (!t.recordId.isEmpty()) {
        const QString k = key(t.tableName, t.fieldName, t.recordId);
        if (!byRecord.contains(k))
            byRecord.insert(k, &t);
    } else if (!t.fieldValue.isEmpty()) {
        const QString k = key(t.tableName, t.fieldName, t.fieldValue);
        if (!byValue.contains(k))
            byValue.insert(k, &t);
    }
}

const GtfsTranslation* StopDirectory::Translations::find(const QString& table, const QString& field,
                                                         const QString& recordId, const QString& text) const {
    if (!recordId.isEmpty())
        if (const auto* t = byRecord.value(key(table, field, recordId), nullptr))
            return t;
    if (text.isEmpty())
        return nullptr;
    if (const auto* t = byValue.value(key(table, field, text), nullptr))
        return t;
    return byText.value(text, nullptr);
}

const GtfsStop* StopDirectory::find(const QString& stopId) const {
    return stops_.value(stopId, nullptr);
}

const GtfsStop& StopDirectory::namedBy(const GtfsStop& stop, StopNaming naming) const {
    const bool pole = stop.locationType.isEmpty() || stop.locationType == QLatin1String("0");
    if (naming == StopNaming::Pole || !pole || stop.parentStation.isEmpty())
        return stop;
    // One step up is enough to name a pole; the parent's own parent is not looked at.
    const GtfsStop* parent = find(stop.parentStation);
    return parent && !parent->stopName.isEmpty() ? *parent : stop;
}

const GtfsTranslation* StopDirectory::reading(const QString& table, const QString& field,
                                              const QString& recordId, const QString& text) const {
    return readings_.find(table, field, recordId, text);
}

const GtfsTranslation* StopDirectory::english(const QString& table, const QString& field,
                                              const QString& recordId, const QString& text) const {
    return english_.find(table, field, recordId, text);
}

QString StopDirectory::phraseReading(const QString& text) const {
    return readings_.phrased(text, QString());
}

QString StopDirectory::phraseEnglish(const QString& text) const {
    return english_.phrased(text, QStringLiteral(" ")).simplified();
}

QString StopDirectory::Translations::phrased(const QString& text, const QString& between) const {
    if (byText.isEmpty())
        return {};
    QString out;
    bool read = false;
    for (qsizetype i = 0; i < text.size();) {
        // Tries the longest piece that fits and shortens it one character at a time. With phrases
        // AB and ABC, the text ABCD takes ABC and then looks at D; a choice once made is not taken
        // back.
        qsizetype length = std::min(longestPhrase, text.size() - i);
        for (; length > 0; --length)
            if (const auto* t = byText.value(text.mid(i, length), nullptr)) {
                out += (out.isEmpty() ? QString() : between) + t->translation.trimmed();
                read = true;
                break;
            }
        if (length > 0) {
            i += length;
            continue;
        }
        // One unread kanji spoils the whole text, since a half-read name would be spoken wrongly;
        // kana, digits and signs are copied as they are.
        if (text[i].script() == QChar::Script_Han)
            return {};
        out += text[i];
        ++i;
    }
    // Text in which no phrase matched gives nothing, even when it is pure kana, so callers can
    // tell it from a real reading.
    return read ? out : QString();
}
