#pragma once

#include <QString>
#include <QtGlobal>

class QPainter;
class SeirikenPlugin;
struct SeirikenField;

// What one ticket carries, as the display hands it over.
struct SeirikenValues {
    QString stopName;
    QString date;
    QString time;
    qint32 routeNo = 0;
    qint16 ticketNo = 0;
    qint16 row = 0;
    qint16 companyIndex = -1; // -1: no company chosen
};

// Draws a plug-in's ticket with QPainter: the background over the ticket's size, then each field
// in file order, clipped to the ticket. Text is drawn without anti-aliasing, as a ticket printer
// prints dots.
class SeirikenPainter {
public:
    static void draw(const SeirikenPlugin& plugin, QPainter& painter, const SeirikenValues& values);
    // The text a field shows for these values; empty for a frame.
    static QString fieldText(const SeirikenPlugin& plugin, const SeirikenField& field,
                             const SeirikenValues& values);
};
