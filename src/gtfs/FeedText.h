#pragma once

#include <QString>

namespace FeedText {

// A value of the feed as a message quotes it: a name or id of any length would make a line nobody
// reads, so a long one is cut with an ellipsis.
inline QString shown(const QString& value) {
    constexpr qsizetype kLongest = 60;
    if (value.size() <= kLongest)
        return value;
    qsizetype cut = kLongest;
    if (value[cut - 1].isHighSurrogate())
        --cut;
    return value.left(cut) + QChar(0x2026);
}

} // namespace FeedText
