#include "PanelArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

// Writes the built-in pictures into the given folder (the project's resources/ folder).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: panelart OUTPUT_FOLDER\n";
        return 2;
    }
    if (!PanelArt::fontAvailable()) {
        err << "panelart: the IPA P Gothic face (fonts-ipafont-gothic) is not installed\n";
        return 1;
    }
    const QDir out(args.at(1));
    const std::pair<QString, QImage> pictures[] = {
        // Saved with its handful of colours as a palette: the program reads it back as it keeps
        // it, with no conversion, and in a fraction of the time a full-colour file takes.
        {QStringLiteral("panel.png"),
         PanelArt::panel().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)},
        {QStringLiteral("icon.png"), PanelArt::icon(64)},
        {QStringLiteral("icon-32.png"), PanelArt::icon(32)},
        // The sizes the desktop's icon theme asks for besides.
        {QStringLiteral("icon-16.png"), PanelArt::icon(16)},
        {QStringLiteral("icon-48.png"), PanelArt::icon(48)},
        // Larger ones are the 64-pixel icon with square dots, as the panel itself is zoomed.
        {QStringLiteral("icon-128.png"),
         PanelArt::icon(64).scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation)},
        {QStringLiteral("icon-256.png"),
         PanelArt::icon(64).scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation)},
    };
    for (const auto& [name, image] : pictures) {
        const QString path = out.filePath(name);
        if (!image.save(path, "PNG")) {
            err << "panelart: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
