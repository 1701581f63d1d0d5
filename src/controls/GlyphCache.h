#pragma once

#include "Dot16Glyph.h"

#include <QByteArrayView>
#include <QCache>

// The dots of the cells the stop-name display has drawn lately, so that a character is rendered
// through the font machinery once rather than at every stop. A cell is keyed by its code page
// 932 bytes, the font mode (which picks the face) and bold; the least recently used glyphs make
// way when the cache is full. The glyphs are Dot16Glyph's own, without their scratch image.
class GlyphCache {
public:
    static constexpr int kDefaultCapacity = 4096;

    explicit GlyphCache(int capacity = kDefaultCapacity);

    // The glyph of one cell of at most two bytes; the reference holds until the next call.
    const Dot16Glyph& glyph(QByteArrayView cell, qint16 fontMode, bool bold);

    int size() const { return static_cast<int>(cache_.size()); }
    int capacity() const { return static_cast<int>(cache_.maxCost()); }

private:
    struct Key {
        quint32 code; // the bytes, with their number in the top bits
        qint16 fontMode;
        bool bold;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.code, k.fontMode, k.bold);
        }
    };

    QCache<Key, Dot16Glyph> cache_;
    Dot16Glyph uncached_; // for a cache of no capacity
};
