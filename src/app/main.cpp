#include "Application.h"
#include "RealPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    RealPlatform platform;
    Application app(platform.platform());
    app.start();
    return QApplication::exec();
}
