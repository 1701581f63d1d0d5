#include "ticket/SeirikenPainter.h"
#include "ticket/SeirikenPlugin.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sanitizer/lsan_interface.h>

// Drawing text needs a GUI application; the offscreen platform needs no display.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// Any bytes parse or fail cleanly; what parses keeps inside its limits and draws without fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto plugin = SeirikenPlugin::parse(bytes);
    if (!plugin)
        return 0;
    const PlgInfo info = plugin->info();
    if (info.PrevWidth < 1 || info.PrevWidth > SeirikenPlugin::kMaxSide || info.PrevHeight < 1 ||
        info.PrevHeight > SeirikenPlugin::kMaxSide || plugin->fields.size() > SeirikenPlugin::kMaxFields ||
        info.CorpCount > SeirikenPlugin::kMaxCompanies)
        __builtin_trap();
    // Fontconfig keeps what Qt's first use of a face and size allocates; that is not ours to find.
    __lsan_disable();
    QImage image(info.PrevWidth, info.PrevHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    SeirikenPainter::draw(
        *plugin, painter,
        {QStringLiteral("停留所"), QStringLiteral("03-05-2009"), QStringLiteral("12:34:56"), 12, 3, 4, 1});
    painter.end();
    __lsan_enable();
    return 0;
}
