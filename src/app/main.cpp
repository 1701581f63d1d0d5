#include "Application.h"
#include "DialogCompanion.h"
#include "RealPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    RealPlatform platform;
    DialogCompanion companion;
    Application app(platform.platform(), companion);
    app.start();
    return QApplication::exec();
}
