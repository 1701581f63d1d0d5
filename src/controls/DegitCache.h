#pragma once

#include "DegitFaces.h"
#include "platform/JoinedThread.h"

#include <QFuture>
#include <QImage>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <tuple>

// The fitted faces and the unlit "8" images that digits share. The panel owns one and hands it
// to its 70 fare digits, so each face is fitted and each unlit "8" drawn once per size class and
// colour; a digit given none keeps a cache of its own.
class DegitCache {
public:
    // The face names of digit styles 0, 1 and 2.
    explicit DegitCache(std::array<QString, 3> families = {QStringLiteral("Q_DegitA"),
                                                           QStringLiteral("Q_DegitB"),
                                                           QStringLiteral("Q_DegitC")});

    const DegitFace& face(int degitStyle, int degitSize, bool bold);
    // Starts fitting that face on a thread of its own, for face() to take when it first asks for
    // it: fitting draws an "8" at size after size, which need not hold up the windows being built.
    // The faces' names must be in place before.
    void fitAhead(int degitStyle, int degitSize, bool bold);
    // One position holding an unlit "8" in the colour (0xBBGGRR) on a transparent ground.
    QImage unlitFigure(int degitStyle, int degitSize, bool bold, quint32 baseForeColor);

    // One lit character in the colour on a transparent ground, as drawing the text at the face's
    // pen point would light it: the faces are never anti-aliased, so a copy of these pixels is
    // the text drawn. offset is where the image's top-left goes from the position's top-left.
    struct LitFigure {
        QImage image;
        QPoint offset;
    };
    const LitFigure& litFigure(int degitStyle, int degitSize, bool bold, quint32 colour, QChar c);

private:
    // A fitted face with the figures a fare shows drawn in white where it was fitted, so that
    // the thread that fits ahead also draws them and the interface thread needs no font for them.
    struct FittedFace {
        DegitFace face;
        std::map<char16_t, LitFigure> figures;
    };
    static FittedFace fit(const QString& family, int degitSize, bool bold);
    const FittedFace& fitted(int degitStyle, int degitSize, bool bold);

    using FaceKey = std::tuple<int, int, bool>;                   // family index, size class, bold
    using FigureKey = std::tuple<int, int, bool, quint32>;        // ... and colour
    using LitKey = std::tuple<int, int, bool, quint32, char16_t>; // ... and character

    FaceKey keyOf(int degitStyle, int degitSize, bool bold) const;

    std::array<QString, 3> families_;
    std::map<FaceKey, FittedFace> faces_;
    std::map<FigureKey, QImage> figures_;
    std::map<LitKey, LitFigure> litFigures_;
    std::optional<FaceKey> aheadKey_;
    QFuture<FittedFace> ahead_;
    JoinedThread fitter_; // last: joined before what it fills goes
};
