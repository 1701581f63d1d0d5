#include "core/SceneScript.h"

#include <cstddef>
#include <cstdint>

// A scene file's text through its public reading: a refusal names a line of the text or none.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Scene::ReadResult read = Scene::read(text);
    if (read.ok != read.error.isEmpty())
        __builtin_trap();
    if (!read.ok && (read.errorLine < 0 || read.errorLine > text.count(u'\n') + 1))
        __builtin_trap();
    return 0;
}
