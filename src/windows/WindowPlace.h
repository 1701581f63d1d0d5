#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// Where a top-level window stands, as the settings file keeps it: the top-left corner of its
// client area on the screen. Reading and placing use the same frame of reference, so a stored
// position comes back on the same pixel whether or not a window manager frames the window (a
// frame position set before the frame exists would be taken as the client's and drift by the
// frame at every start).
QPoint windowPlace(const QWidget& window);
void placeWindow(QWidget& window, QPoint place);

// Runs a reaction once, when the window is first exposed on the screen: by then a window
// manager has framed it and its frame margins are known.
class FirstExposure final : public QObject {
public:
    FirstExposure(QWidget& window, std::function<void()> reaction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> reaction_;
};
