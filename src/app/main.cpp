#include "Application.h"
#include "DialogCompanion.h"
#include "RealPlatform.h"
#include "SdlSoundOutput.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    RealPlatform platform;
    DialogCompanion companion;
    SdlSoundOutput sound(platform.platform().executable.baseName());
    Application app(platform.platform(), companion, sound);
    app.start();
    return QApplication::exec();
}
