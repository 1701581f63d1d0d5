#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A small valid plug-in: a 100 x 40 ticket with the stop name on the left and the ticket number on
// the right, each in its own rectangle, two companies and two lines of remarks.
inline QByteArray smallPlugin(const QByteArray& extraTicketLines = {}) {
    return QByteArray("; a test ticket\n"
                      "4SP=1\n"
                      "[Ticket]\n"
                      "Width=100\n"
                      "Height=40\n"
                      "CanDate=1\n"
                      "CanStopName=1\n") +
           extraTicketLines +
           QByteArray("[Remarks]\n"
                      "Text=一行目\n"
                      "Text=二行目\n"
                      "[Company]\n"
                      "Name=甲バス\n"
                      "Name=乙交通\n"
                      "[Field]\n"
                      "Kind=StopName\n"
                      "Rect=0,0,50,40\n"
                      "Size=16\n"
                      "[Field]\n"
                      "Kind=TicketNo\n"
                      "Rect=60,0,40,40\n"
                      "Size=30\n"
                      "Bold=1\n"
                      "Align=Center\n");
}

inline QString writePlugin(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}
