#pragma once

#include <QString>

// The two faces the stop-name glyphs are drawn in, by the names the display asks for.
enum class GlyphFace { Gothic, Mincho };

// "ＭＳ ゴシック" or "ＭＳ 明朝".
QString glyphFamily(GlyphFace face);

// Maps the faces the program names onto the Debian IPA faces, which have monospaced full-width
// characters and render cleanly without anti-aliasing at 16 pixels. Call once before drawing.
void installGlyphFaceSubstitutions();
