#pragma once

#include "RouteStrip.h"

#include <QWidget>
#include <functional>

class MessageBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The strip diagram of a route in a window, scrolled sideways, with its exports (SVG, PNG) and
// printing.
class RouteStripPanel final : public QWidget {
    Q_OBJECT
public:
    explicit RouteStripPanel(MessageBox* messages, QWidget* parent = nullptr);

    // lit: the stop the panel shows (0-based); -1: none.
    void setRoute(const QStringList& stops, int lit = -1);
    void setLit(int lit);
    const RouteStrip& strip() const { return strip_; }

    bool exportSvg(const QString& path);
    bool exportPng(const QString& path);
    void print();

    // Where an export goes, asked with a suggested name and a filter; empty: cancelled.
    using FileAsker = std::function<QString(const QString& suggested, const QString& filter)>;
    void setFileAsker(FileAsker asker) { askFile_ = std::move(asker); }
    // The suggested file name's stem ("route-3").
    void setName(const QString& name) { name_ = name; }

private:
    void redraw();
    bool write(const QString& path, const QByteArray& bytes);
    void chooseAndExport(bool svg);

    MessageBox* messages_ = nullptr;
    RouteStrip strip_{{}};
    QLabel* picture_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QPushButton* svgButton_ = nullptr;
    QPushButton* pngButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    FileAsker askFile_;
    QString name_ = QStringLiteral("route");
};
