/*
 * Reads and sets a window's client corner, and waits for its first exposure with an event filter
 * that lets the events through.
 */
#include "WindowPlace.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

QPoint windowPlace(const QWidget& window) {
    return window.geometry().topLeft();
}

void placeWindow(QWidget& window, QPoint place) {
    window.setGeometry(QRect(place, window.size()));
}

FirstExposure::FirstExposure(QWidget& window, std::function<void()> reaction)
    : QObject(&window), reaction_(std::move(reaction)) {
    window.winId(); // the native window is what the window system exposes
    window.windowHandle()->installEventFilter(this);
}

bool FirstExposure::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && reaction_) {
        if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
            // The filter is removed and the reaction moved out before the call, so an Expose event
            // arriving while it runs cannot start it twice.
            watched->removeEventFilter(this);
            auto reaction = std::move(reaction_);
            reaction_ = nullptr;
            reaction();
        }
    }
    return false;
}
