#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

// The stops of every trip in order, gathered row by row as stop_times.txt streams by, for a listing:
// no row is kept, only each trip's stops as numbers, shared by the trips that stop alike. A feed lists
// a trip's rows together, so a trip is packed when the next one starts; one whose rows come back later
// is unpacked and packed again. The order is orderTripStops' (a stop_sequence that is not a whole
// number, or one given twice, goes after the others in file order).
class TripPatterns {
public:
    // time: the row's departure, else its arrival, as the feed gives it.
    void add(const QString& tripId, const QString& stopId, const QString& sequence, const QString& time);
    // Packs the trip still open; the trips are then all there.
    void finish();

    struct Stops {
        const std::vector<int>* stops = nullptr; // stop numbers in order; null for a trip without rows
        QString firstTime;                       // the first stop's time; may be empty
    };
    Stops trip(const QString& tripId) const;
    const QString& stopId(int stop) const { return stopIds_[static_cast<std::size_t>(stop)]; }

private:
    // No padding: rows are compared as bytes.
    struct Row {
        qint64 sequence = 0;
        qint32 stop = 0;
        qint32 known = 0; // a whole number not given before for the trip
    };
    struct First {
        QString time;
        qint64 sequence = 0;
        bool known = false;
        bool any = false;
    };
    struct Packed {
        int rows = -1;  // index into rowLists_
        int stops = -1; // index into stopLists_
        First first;
    };

    void open(const QString& tripId);
    void close();
    int stopNumber(const QString& stopId);

    QHash<QString, int> stopNumbers_;
    std::vector<QString> stopIds_;
    QHash<QString, Packed> trips_;
    std::vector<std::vector<Row>> rowLists_;
    QHash<QByteArray, int> rowListIndex_;
    std::vector<std::vector<int>> stopLists_;
    QHash<QByteArray, int> stopListIndex_;

    QString openTrip_;
    std::vector<Row> openRows_;
    QSet<qint64> openSeen_;
    First openFirst_;
    bool isOpen_ = false;
};
