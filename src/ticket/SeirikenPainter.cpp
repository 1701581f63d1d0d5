/*
 * Draws a ticket described by a plug-in: draw fills the background and goes through the fields in
 * order, painting a Frame as four bars and the others as text. fieldText makes that text by
 * putting the value from valueOf into the field's template, and faceOf picks the font.
 */
#include "SeirikenPainter.h"

#include "SeirikenPlugin.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

namespace {

QString valueOf(const SeirikenPlugin& plugin, SeirikenField::Kind kind, const SeirikenValues& values) {
    using Kind = SeirikenField::Kind;
    switch (kind) {
    case Kind::StopName:
        return values.stopName.trimmed();
    case Kind::Date:
        return values.date;
    case Kind::Time:
        return values.time;
    case Kind::RouteNo:
        return QString::number(values.routeNo);
    case Kind::TicketNo:
        return QString::number(values.ticketNo);
    case Kind::Row:
        return QString::number(values.row);
    case Kind::Company:
        // QStringList::value gives an empty string for an index outside the list, so -1 for no
        // company prints nothing.
        return plugin.companies.value(values.companyIndex);
    case Kind::Text:
    case Kind::Frame:
        break;
    }
    return {};
}

QFont faceOf(const SeirikenField& field) {
    QFont font(field.face == SeirikenField::Face::Mincho ? QStringLiteral("IPAMincho")
                                                         : QStringLiteral("IPAGothic"));
    // Pixels, not points, so the size does not change with the device's resolution.
    font.setPixelSize(field.size);
    font.setBold(field.bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

QString SeirikenPainter::fieldText(const SeirikenPlugin& plugin, const SeirikenField& field,
                                   const SeirikenValues& values) {
    if (field.kind == SeirikenField::Kind::Frame)
        return {};
    if (field.kind == SeirikenField::Kind::Text)
        return field.text;
    const QString value = valueOf(plugin, field.kind, values);
    // An empty value drops the whole field, its fixed words too; a number is never empty, so 0
    // prints as 0.
    if (value.isEmpty())
        return {};
    // A plain replace, not QString::arg: a plug-in's other '%' signs stay as they are.
    QString text = field.text.isEmpty() ? QStringLiteral("%1") : field.text;
    return text.replace(QStringLiteral("%1"), value);
}

void SeirikenPainter::draw(const SeirikenPlugin& plugin, QPainter& painter, const SeirikenValues& values) {
    painter.save();
    const QRect ticket(0, 0, plugin.width, plugin.height);
    // Intersecting keeps the clip that the caller has set; replacing it could paint outside it.
    painter.setClipRect(ticket, Qt::IntersectClip);
    painter.fillRect(ticket, plugin.background);
    for (const SeirikenField& field : plugin.fields) {
        if (field.kind == SeirikenField::Kind::Frame) {
            // Four bands inside the rectangle, so a line of any width stays within it.
            const QRect r = field.rect;
            // A rectangle of no width or height gives w 0 and draws nothing.
            const int w = std::min({field.line, r.width(), r.height()});
            painter.fillRect(QRect(r.left(), r.top(), r.width(), w), field.color);
            // bottom() is the last row inside: top 0, height 10 and w 2 give 9 - 2 + 1 = 8, so
            // rows 8 and 9 are filled.
            painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), field.color);
            painter.fillRect(QRect(r.left(), r.top(), w, r.height()), field.color);
            painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), field.color);
            continue;
        }
        const QString text = fieldText(plugin, field, values);
        if (text.isEmpty())
            continue;
        painter.setPen(field.color);
        painter.setFont(faceOf(field));
        painter.drawText(field.rect, static_cast<int>(field.align | Qt::TextSingleLine), text);
    }
    painter.restore();
}
