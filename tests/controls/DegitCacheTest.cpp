#include "controls/DegitCache.h"
#include "controls/BgrColor.h"
#include "controls/DegitFaces.h"
#include "controls/GlyphFaces.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <tuple>

namespace {

class DegitCacheTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        installDegitFaces();
        installGlyphFaceSubstitutions();
    }
};

// The unlit "8" and a lit character copied from the cache light exactly the pixels that drawing
// them as text does, in every face, size and weight, for figures and anything else a digit shows.
TEST_F(DegitCacheTest, ALitFigureIsTheTextDrawn) {
    DegitCache cache(
        {QStringLiteral("Q_DegitA"), QStringLiteral("Q_DegitB"), QStringLiteral("ＭＳ ゴシック")});
    const QString characters = QStringLiteral("0123456789-.:ABEFHLPrnoÅ系") + QChar(0x20AC);
    for (int style = 0; style < 3; ++style)
        for (int size = 0; size <= 3; ++size)
            for (bool bold : {false, true}) {
                const DegitFace& face = cache.face(style, size, bold);
                QImage eightAsText(face.position, QImage::Format_ARGB32_Premultiplied);
                eightAsText.fill(Qt::transparent);
                {
                    QPainter p(&eightAsText);
                    p.setFont(face.font);
                    p.setPen(colorFromBgr(0x404040));
                    p.drawText(face.pen, QStringLiteral("8"));
                }
                ASSERT_EQ(cache.unlitFigure(style, size, bold, 0x404040), eightAsText)
                    << "style " << style << " size " << size << " bold " << bold;
                for (QChar c : characters) {
                    // Room all round a position, so that nothing the text lights is cut off.
                    const QPoint at(face.position.width(), face.position.height());
                    QImage drawn(face.position * 3, QImage::Format_RGB32);
                    drawn.fill(Qt::black);
                    QImage copied = drawn;
                    const QImage eight = cache.unlitFigure(style, size, bold, 0x404040);
                    {
                        QPainter p(&drawn);
                        p.drawImage(at, eight);
                        p.setFont(face.font);
                        p.setPen(colorFromBgr(0x00FFFF));
                        p.drawText(at + face.pen, QString(c));
                    }
                    {
                        QPainter p(&copied);
                        p.drawImage(at, eight);
                        const DegitCache::LitFigure& lit = cache.litFigure(style, size, bold, 0x00FFFF, c);
                        p.drawImage(at + lit.offset, lit.image);
                    }
                    ASSERT_EQ(copied, drawn) << "style " << style << " size " << size << " bold " << bold
                                             << " character U+" << std::hex << static_cast<int>(c.unicode());
                }
            }
}

// A face fitted ahead on its own thread is the face fitted when asked, and it serves only the look
// it was fitted for: the other looks are fitted as before.
TEST_F(DegitCacheTest, AFaceFittedAheadIsTheFaceOfThatLook) {
    DegitCache ahead;
    ahead.fitAhead(1, 2, true);
    DegitCache asked;
    for (const auto& [style, size, bold] :
         {std::tuple{1, 2, true}, {1, 0, true}, {0, 2, true}, {1, 2, false}}) {
        const DegitFace& a = ahead.face(style, size, bold);
        const DegitFace& b = asked.face(style, size, bold);
        EXPECT_EQ(a.font, b.font) << style << size << bold;
        EXPECT_EQ(a.position, b.position);
        EXPECT_EQ(a.pen, b.pen);
        EXPECT_EQ(a.segmented, b.segmented);
        EXPECT_EQ(ahead.unlitFigure(style, size, bold, 0x404040),
                  asked.unlitFigure(style, size, bold, 0x404040));
        EXPECT_EQ(ahead.litFigure(style, size, bold, 0x00FFFF, QLatin1Char('7')).image,
                  asked.litFigure(style, size, bold, 0x00FFFF, QLatin1Char('7')).image);
    }
}

} // namespace
