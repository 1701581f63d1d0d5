#include "StopNameBytes.h"

#include "platform/Cp932.h"

#include <algorithm>

StopNameBytes::StopNameBytes(QString text) : text_(std::move(text)) {}

QByteArrayView StopNameBytes::mid(qsizetype first, qsizetype count) const {
    if (first < 1 || count <= 0)
        return {};
    encodeTo(first - 1 + count);
    if (first > bytes_.size())
        return {};
    return QByteArrayView(bytes_).sliced(first - 1, std::min(count, bytes_.size() - (first - 1)));
}

bool StopNameBytes::hasAtLeast(qsizetype count) const {
    encodeTo(count);
    return bytes_.size() >= count;
}

qsizetype StopNameBytes::size() const {
    while (!complete())
        encodeNextPiece();
    return bytes_.size();
}

void StopNameBytes::encodeTo(qsizetype bytes) const {
    while (bytes_.size() < bytes && !complete())
        encodeNextPiece();
}

// Code page 932 has no shift state, so the pieces encode as the whole text would, provided no
// piece ends between the two halves of a surrogate pair.
void StopNameBytes::encodeNextPiece() const {
    qsizetype end = std::min(text_.size(), next_ + piece_);
    if (end < text_.size() && text_[end - 1].isHighSurrogate() && text_[end].isLowSurrogate())
        ++end;
    bytes_ += Cp932::encodeLossy(QStringView(text_).sliced(next_, end - next_));
    next_ = end;
    piece_ = std::min(piece_ * 2, kLargestPiece);
}
