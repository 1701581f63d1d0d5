/*
 * Answers from the cache by a packed key; a miss decodes the cell, renders it and stores the
 * result.
 */
#include "GlyphCache.h"

#include "platform/Cp932.h"

#include <memory>

GlyphCache::GlyphCache(int capacity) : cache_(std::max(capacity, 0)) {}

const Dot16Glyph& GlyphCache::glyph(QByteArrayView cell, qint16 fontMode, bool bold) {
    Q_ASSERT(cell.size() <= 2);
    // The length keeps a lone 0x41 (0x14100) apart from the pair 0x41 0x00 (0x24100).
    quint32 code = static_cast<quint32>(cell.size()) << 16;
    for (qsizetype i = 0; i < cell.size() && i < 2; ++i)
        code |= static_cast<quint32>(static_cast<unsigned char>(cell[i])) << (8 * (1 - i));
    const Key key{code, fontMode, bold};
    if (const Dot16Glyph* hit = cache_.object(key))
        return *hit;
    auto made = std::make_unique<Dot16Glyph>(Dot16Glyph::render(Cp932::decode(cell), fontMode, bold));
    made->scratch = QImage(); // a kilobyte each; the display redraws it when asked for
    // With no capacity, insert would delete the glyph at once and leave the returned reference
    // dangling.
    if (capacity() == 0) {
        uncached_ = std::move(*made);
        return uncached_;
    }
    Dot16Glyph* kept = made.get();
    cache_.insert(key, made.release());
    return *kept;
}
