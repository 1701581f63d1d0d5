#pragma once

#include "companion/Companion.h"

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One thing a ticket plug-in places on its ticket.
struct SeirikenField {
    enum class Kind { StopName, Date, Time, RouteNo, TicketNo, Row, Company, Text, Frame };
    enum class Face { Gothic, Mincho };
    Kind kind = Kind::Text;
    QRect rect;
    int size = 12; // pixels
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    Face face = Face::Gothic;
    QColor color = Qt::black;
    QString text; // fixed text, or the format with %1 standing for the value (empty: the value)
    int line = 1; // frame line width in pixels
};

// A ticket plug-in "*.4SP": a declarative UTF-8 text file that describes the ticket (size,
// capabilities, remarks, company names and a layout of fields) for the host to draw. Nothing in
// a plug-in is ever run. The reader checks every line, key and value and rejects the whole file
// on the first fault, so that a plug-in is either fully valid or not one at all.
class SeirikenPlugin {
public:
    // Reading stops here: no real plug-in comes near it.
    static constexpr qsizetype kMaxFileBytes = 64 * 1024;
    static constexpr qsizetype kMaxLineBytes = 1024;
    static constexpr std::size_t kMaxFields = 64;
    static constexpr qsizetype kMaxCompanies = 32;
    static constexpr qsizetype kMaxRemarkLines = 32;
    static constexpr int kMaxSide = 1000;

    // Why a file is not a plug-in: the line (from 1; 0 for the whole file) and the reason.
    struct Refusal {
        int line = 0;
        QString reason;
        // "N 行目：reason", or the reason alone.
        QString text() const;
    };
    // The plug-in, or nothing and why.
    struct Result;

    static std::optional<SeirikenPlugin> parse(const QByteArray& bytes);
    // Reads the file and parses it; nothing for a missing, unreadable or oversized file.
    static std::optional<SeirikenPlugin> read(const QString& path);
    // As parse and read, telling the first fault found.
    static Result parseWithReason(const QByteArray& bytes);
    static Result readWithReason(const QString& path);

    // The information record of the plug-in; its first field stays 0.
    PlgInfo info() const;

    QString name;
    int width = 0;
    int height = 0;
    QColor background = Qt::white;
    bool canDate = false;
    bool canTime = false;
    bool canRouteNo = false;
    bool canStopName = false;
    bool canBarcode = false;
    int barcodeCount = 0;
    int routeMax = 0;
    int barcodeScheme = 0;
    int stopFrom = 0;
    int stopTo = 0;
    QStringList remarks;
    QStringList companies;
    std::vector<SeirikenField> fields;
};

struct SeirikenPlugin::Result {
    std::optional<SeirikenPlugin> plugin;
    Refusal refusal; // empty reason when read
};
