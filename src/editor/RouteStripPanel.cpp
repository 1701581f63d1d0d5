/*
 * Shows a route's strip drawing in a scroll area and sends the same drawing to an SVG file, a PNG
 * file or a printer. The shared state is strip_: setRoute() and setLit() replace it, redraw()
 * turns it into the picture on screen, and the exports and print() draw from it again. The two
 * export buttons go through chooseAndExport(), which asks for a path, and both kinds of export end
 * in write(), where a failure is reported.
 */
#include "RouteStripPanel.h"

#include "platform/FileReplace.h"
#include "platform/MessageBox.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

RouteStripPanel::RouteStripPanel(MessageBox* messages, QWidget* parent)
    : QWidget(parent), messages_(messages) {
    setObjectName(QStringLiteral("routeStrip"));
    setAccessibleName(tr("路線図"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("routeStripPicture"));
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_ = new QScrollArea(this);
    scroll_->setAccessibleName(tr("路線図"));
    scroll_->setWidget(picture_);
    scroll_->setWidgetResizable(false);
    scroll_->setMinimumHeight(140);
    layout->addWidget(scroll_, 1);
    auto* buttons = new QHBoxLayout;
    svgButton_ = new QPushButton(tr("SVG に書き出す…"), this);
    pngButton_ = new QPushButton(tr("PNG に書き出す…"), this);
    printButton_ = new QPushButton(tr("印刷…"), this);
    svgButton_->setAccessibleName(tr("路線図を SVG に書き出す"));
    pngButton_->setAccessibleName(tr("路線図を PNG に書き出す"));
    printButton_->setAccessibleName(tr("路線図を印刷"));
    buttons->addWidget(new QLabel(tr("路線図："), this));
    buttons->addStretch(1);
    for (QPushButton* b : {svgButton_, pngButton_, printButton_})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // The default asker is a save dialog; setFileAsker() puts another in its place, and
    // chooseAndExport() calls whichever is set at that moment.
    askFile_ = [this](const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(this, tr("路線図を書き出す"), suggested, filter);
    };
    connect(svgButton_, &QPushButton::clicked, this, [this] { chooseAndExport(true); });
    connect(pngButton_, &QPushButton::clicked, this, [this] { chooseAndExport(false); });
    connect(printButton_, &QPushButton::clicked, this, &RouteStripPanel::print);
    // Comes last because redraw() uses the picture, the scroll area and the three buttons made
    // above.
    redraw();
}

void RouteStripPanel::setRoute(const QStringList& stops, int lit) {
    if (stops == strip_.stops() && lit == strip_.lit())
        return;
    strip_ = RouteStrip(stops, lit);
    redraw();
}

// The list passed on belongs to strip_ itself; RouteStrip takes its stops by value, so the new
// strip has its own copy before strip_ is overwritten.
void RouteStripPanel::setLit(int lit) {
    setRoute(strip_.stops(), lit);
}

void RouteStripPanel::redraw() {
    picture_->setPixmap(QPixmap::fromImage(strip_.image()));
    // The scroll area does not resize its widget, so the label must be given the new strip's size
    // here or it would keep the old one.
    picture_->resize(strip_.size());
    // Names stand whole, below a scroll bar's room.
    scroll_->setMinimumHeight(std::min(strip_.size().height() + 24, 420));
    // Minimum and maximum are equal, which fixes the height: a strip 200 high gets 224, and one of
    // 396 or more gets 420 and scrolls.
    scroll_->setMaximumHeight(scroll_->minimumHeight());
    // A screen reader hears the stops in order, and which one the panel shows.
    QString description = strip_.stops().join(QStringLiteral("、"));
    // setRoute() takes any lit value, so both ends are checked before it is used as an index; -1
    // adds nothing to the description.
    if (strip_.lit() >= 0 && strip_.lit() < strip_.stops().size())
        description += QStringLiteral("。") + tr("表示中：%1").arg(strip_.stops()[strip_.lit()]);
    picture_->setAccessibleName(tr("路線図"));
    picture_->setAccessibleDescription(description);
    for (QPushButton* b : {svgButton_, pngButton_, printButton_})
        b->setEnabled(!strip_.stops().isEmpty());
}

bool RouteStripPanel::write(const QString& path, const QByteArray& bytes) {
    // Through a link, only a picture of the same kind is written over.
    const QByteArray kind = bytes.left(4);
    QString error;
    if (FileReplace::write(
            path, bytes, [kind](const QByteArray& head) { return head.isEmpty() || head.startsWith(kind); },
            &error))
        return true;
    if (messages_)
        messages_->show(tr("路線図を書き出せませんでした。\n%1").arg(error), tr("路線図"),
                        MessageIcon::Critical);
    return false;
}

bool RouteStripPanel::exportSvg(const QString& path) {
    return write(path, strip_.svg());
}

// The picture is encoded in memory first, so the file is touched only by write(). The format is
// named because a buffer has no file extension to tell it by.
bool RouteStripPanel::exportPng(const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    strip_.image().save(&buffer, "PNG");
    return write(path, bytes);
}

void RouteStripPanel::chooseAndExport(bool svg) {
    const QString suggested =
        QDir(QDir::homePath()).filePath(name_ + (svg ? QStringLiteral(".svg") : QStringLiteral(".png")));
    const QString path = askFile_(suggested, svg ? tr("SVG (*.svg)") : tr("PNG (*.png)"));
    if (!path.isEmpty())
        svg ? exportSvg(path) : exportPng(path);
}

// Scaled to the page's width, kept in proportion.
void RouteStripPanel::print() {
    QPrinter printer;
    // Set before the dialog opens, so that landscape is what it starts from and a choice made
    // there still counts.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Made only after the dialog is accepted, since a painter on a printer starts the job.
    // Declared after the printer, it is destroyed first, which ends the job while the printer
    // still exists.
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    const QSize size = strip_.size();
    // The smaller ratio lets the whole strip fit: a 3000 by 2000 page and a 1000 by 400 strip give
    // 3 and 5, so 3 is used.
    const double scale = std::min(double(page.width()) / size.width(), double(page.height()) / size.height());
    painter.scale(scale, scale);
    strip_.paint(painter);
}
