// The reference the simulator is measured against: a bare one-window Qt Widgets program of the
// panel's size, nothing in it but what Qt draws. With --strip SECONDS it instead moves a 35 x 192 image
// through a window of that size every 16 ms, as the stop-name display scrolls, and then prints
// the CPU time it used and the frames it painted. With --moving SCALE [--fullscreen] the strip,
// SCALE times as large (dots of SCALE x SCALE pixels), moves sixty times a second until the program
// is ended, in a window of its size or on the whole screen: what a probe outside watches.

#include "CpuSeconds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// A plain window, drawn by Qt alone in its style's colour.
class PlainWindow final : public QWidget {
public:
    PlainWindow() { resize(755, 307); }

protected:
    // Ctrl++ doubles the window, F11 fills the screen, as a plain Qt program does either.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F11)
            showFullScreen();
        else if (event->key() == Qt::Key_Plus && (event->modifiers() & Qt::ControlModifier))
            resize(size() * 2);
    }
};

class MovingStrip final : public QWidget {
public:
    explicit MovingStrip(int scale = 1, bool fullScreen = false) : scale_(scale) {
        strip_ = QImage(35, 192, QImage::Format_RGB32);
        strip_.fill(QColor(0x40, 0x40, 0x40));
        for (int y = 0; y < 192; y += 4)
            for (int x = 2; x < 33; x += 2)
                if ((x * 7 + y * 3) % 5 == 0)
                    strip_.setPixel(x, y, qRgb(0xFF, 0xC0, 0x80));
        strip_ = strip_.scaled(strip_.size() * scale);
        setAttribute(Qt::WA_OpaquePaintEvent);
        if (!fullScreen)
            setFixedSize(strip_.size());
        connect(&timer_, &QTimer::timeout, this, [this] {
            top_ = top_ <= -192 ? 192 : top_ - 1;
            update(QRect(QPoint(), strip_.size()));
        });
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.start(16);
    }
    int frames = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++frames;
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), strip_.size()), QColor(0x40, 0x40, 0x40));
        painter.drawImage(0, top_ * scale_, strip_);
    }

private:
    QImage strip_;
    QTimer timer_;
    int scale_ = 1;
    int top_ = 192;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--strip") {
        const int seconds = QByteArray(argv[2]).toInt();
        MovingStrip strip;
        strip.show();
        QTimer::singleShot(1000, &app, [&] {
            const double cpu = cpuSeconds();
            const int frames = strip.frames;
            QTimer::singleShot(seconds * 1000, &app, [&, cpu, frames] {
                std::printf("cpu_s %.3f frames %d seconds %d\n", cpuSeconds() - cpu, strip.frames - frames,
                            seconds);
                QApplication::quit();
            });
        });
        return QApplication::exec();
    }
    if (argc >= 3 && QByteArray(argv[1]) == "--moving") {
        MovingStrip strip(QByteArray(argv[2]).toInt(), argc >= 4 && QByteArray(argv[3]) == "--fullscreen");
        if (argc >= 4)
            strip.showFullScreen();
        else
            strip.show();
        return QApplication::exec();
    }
    PlainWindow window;
    window.show();
    return QApplication::exec();
}
