#pragma once

#include "GtfsRecords.h"

#include <QHash>
#include <QString>
#include <vector>

// Which name a pole shows: its station's, as riders know the stop, or its own (with the pole's
// suffix, "…１番のりば").
enum class StopNaming { Station, Pole };

// Finds stops by id, the stop that gives a pole its name (its parent station), and readings in kana
// (ja-Hrkt) and English names (en) from the translations, in either form of translations.txt. Holds pointers
// into the feed's vectors: the feed must outlive it.
class StopDirectory {
public:
    StopDirectory(const std::vector<GtfsStop>& stops, const std::vector<GtfsTranslation>& translations);

    const GtfsStop* find(const QString& stopId) const;
    // The stop whose name and reading the display takes: with Station naming, the parent where the
    // stop is a pole (location_type 0 or empty) whose parent is known and named; else the stop.
    const GtfsStop& namedBy(const GtfsStop& stop, StopNaming naming = StopNaming::Station) const;
    // The ja-Hrkt translation of a field: by its record id (GTFS form), else by the text itself
    // (GTFS form with field_value, or the older form keyed by the text); nullptr when there is none.
    const GtfsTranslation* reading(const QString& table, const QString& field, const QString& recordId,
                                   const QString& text) const;
    // The English (en) translation of a field, found the same way.
    const GtfsTranslation* english(const QString& table, const QString& field, const QString& recordId,
                                   const QString& text) const;

    // The text read phrase by phrase, where the older form gives readings of the words a name is
    // made of ("矢向" + "末吉橋" + "循環"): the longest known phrase first, other characters kept.
    // Empty when a kanji is left that no phrase reads.
    QString phraseReading(const QString& text) const;
    // The English put together the same way, the phrases' names spaced ("Sueyoshi Bashi Yako").
    QString phraseEnglish(const QString& text) const;

private:
    // The translations of one language, in either form.
    struct Translations {
        QHash<QString, const GtfsTranslation*> byRecord; // table, field, record id
        QHash<QString, const GtfsTranslation*> byValue;  // table, field, text
        QHash<QString, const GtfsTranslation*> byText;   // text (older form)
        qsizetype longestPhrase = 0;

        void add(const GtfsTranslation& t);
        const GtfsTranslation* find(const QString& table, const QString& field, const QString& recordId,
                                    const QString& text) const;
        QString phrased(const QString& text, const QString& between) const;
    };

    QHash<QString, const GtfsStop*> stops_;
    Translations readings_; // ja-Hrkt
    Translations english_;  // en
};
