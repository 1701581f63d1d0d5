#include "Dot16Glyph.h"

#include "platform/Cp932.h"

#include <QPainter>
#include <algorithm>

namespace {

// Horizontal-writing forms that become their vertical forms by swapping columns and rows,
// in the order they are tested.
constexpr std::array<char16_t, 26> kTransposed{
    u'（', u'）', u'『', u'』', u'〔', u'〕', u'「', u'」', u'［', u'］', u'＜', u'＞', u'｛',
    u'｝', u'〈', u'〉', u'《', u'》', u'【', u'】', u'～', u'＝', u'→',  u'←',  u'⇒',  u'⇔',
};

// Code page 932 codes read as signed 16-bit numbers: double-byte codes are negative.
constexpr int kFirstKanji = -30561;     // 0x889F
constexpr int kFirstFullDigit = -32177; // 0x824F, "０"
constexpr int kLastFullLetter = -32102; // 0x829A, "ｚ"

bool isOneCharacter(const QString& text, char16_t c) {
    return text.size() == 1 && text.front().unicode() == c;
}

} // namespace

VerticalForm Dot16Glyph::verticalForm(const QString& text, qint16 fontMode) {
    if (isOneCharacter(text, u'ー'))
        return {QStringLiteral("丨"), {0, 0}, false};
    if (isOneCharacter(text, u'申') || isOneCharacter(text, u'山')) {
        // These two are drawn one pixel to the right in the modes that draw them in Gothic.
        const int dx = (fontMode == 0 || fontMode == 2) ? 1 : 0;
        return {text, {dx, 0}, false};
    }
    if (text.size() == 1 && std::ranges::find(kTransposed, text.front().unicode()) != kTransposed.end())
        return {text, {0, 0}, true};
    if (isOneCharacter(text, u'。') || isOneCharacter(text, u'、'))
        return {text, {10, -10}, false}; // towards the upper right, where vertical writing puts them
    return {text, {0, 0}, false};
}

GlyphFace Dot16Glyph::faceFor(const QString& text, qint16 fontMode) {
    const int k = text.isEmpty() ? 0 : static_cast<qint16>(Cp932::charCode(text.front()));
    const bool kanjiClass = k >= kFirstKanji; // single-byte characters are positive
    switch (fontMode) {
    case 1:
        return GlyphFace::Mincho;
    case 2:
        return kanjiClass ? GlyphFace::Gothic : GlyphFace::Mincho;
    case 3:
        return kanjiClass ? GlyphFace::Mincho : GlyphFace::Gothic;
    case 4:
        return (k < kFirstFullDigit || k > kLastFullLetter) ? GlyphFace::Mincho : GlyphFace::Gothic;
    default:
        return GlyphFace::Gothic;
    }
}

QFont Dot16Glyph::fontFor(GlyphFace face, bool bold) {
    // The installed face the name stands for, asked for by its own name: a name no font has
    // sends the font database through the whole list of faces first.
    QFont font(QFont::substitute(glyphFamily(face)));
    font.setPixelSize(kSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias); // two-level glyphs: only black and white pixels
    return font;
}

QImage Dot16Glyph::renderScratch(const QString& text, GlyphFace face, bool bold, QPoint offset) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (text.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(fontFor(face, bold));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(offset.x(), offset.y() + kBaseline), text);
    return image;
}

Dot16Glyph::Mask Dot16Glyph::sampleBlack(const QImage& scratch) {
    Mask mask{};
    const int w = std::min(kSize, scratch.width());
    const int h = std::min(kSize, scratch.height());
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r)
            if ((scratch.pixel(c, r) & 0xFFFFFFu) == 0)
                mask[r] = static_cast<quint16>(mask[r] | (1u << c));
    return mask;
}

Dot16Glyph Dot16Glyph::render(const QString& text, qint16 fontMode, bool bold) {
    Dot16Glyph glyph;
    if (text.isEmpty()) {
        glyph.scratch = renderScratch(text, glyph.face, bold, {});
        return glyph;
    }
    glyph.form = verticalForm(text, fontMode);
    glyph.face = faceFor(glyph.form.text, fontMode);
    glyph.scratch = renderScratch(glyph.form.text, glyph.face, bold, glyph.form.offset);
    glyph.mask = sampleBlack(glyph.scratch);
    return glyph;
}

bool Dot16Glyph::isBlank() const {
    return std::ranges::all_of(mask, [](quint16 row) { return row == 0; });
}

std::vector<QPoint> Dot16Glyph::dots(int x, int y) const {
    std::vector<QPoint> out;
    for (int c = 0; c < kSize; ++c)
        for (int r = 0; r < kSize; ++r)
            if (lit(c, r))
                out.push_back(form.transposed ? QPoint(x + kPitch * r, y + kPitch * c)
                                              : QPoint(x + kPitch * c, y + kPitch * r));
    return out;
}
