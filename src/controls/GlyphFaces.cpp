/*
 * Names the two glyph faces and registers substitutes under those same strings, which
 * Dot16Glyph::fontFor looks up through QFont::substitute.
 */
#include "GlyphFaces.h"

#include <QFont>

QString glyphFamily(GlyphFace face) {
    return face == GlyphFace::Mincho ? QStringLiteral("ＭＳ 明朝") : QStringLiteral("ＭＳ ゴシック");
}

void installGlyphFaceSubstitutions() {
    QFont::insertSubstitution(glyphFamily(GlyphFace::Gothic), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(glyphFamily(GlyphFace::Mincho), QStringLiteral("IPAMincho"));
}
