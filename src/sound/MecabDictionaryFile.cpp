/*
 * Reads MeCab's binary files back into plain data. load checks the header against the file size
 * and records where the sections lie in data_; forEach then rebuilds the surfaces from the double
 * array and decodes the tokens they point to, so a successful load must come first.
 * writeMatrixDefinition stands apart and turns the connection matrix into text. Numbers are taken
 * in the machine's own byte order.
 */
#include "MecabDictionaryFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// The first header word is the file's size XORed with this, so one comparison checks both the kind
// of file and its completeness.
constexpr std::uint32_t kMagic = 0xef718f77u;
constexpr std::uint32_t kVersion = 102;
constexpr std::size_t kHeaderWords = 10;
constexpr std::size_t kCharsetBytes = 32;
// 10 words of 4 bytes plus 32 bytes of charset name make 72, where the double array begins.
constexpr std::size_t kHeaderBytes = kHeaderWords * 4 + kCharsetBytes;
constexpr std::size_t kUnitBytes = 8;
constexpr std::size_t kTokenBytes = 16;

// memcpy allows any alignment. The offset is not checked here, so callers must have established
// that the bytes exist.
template <typename T> T readAt(const QByteArray& data, std::size_t offset) {
    T value;
    std::memcpy(&value, data.constData() + offset, sizeof value);
    return value;
}

} // namespace

bool MecabDictionaryFile::open(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return load(file.readAll(), path, error);
}

bool MecabDictionaryFile::load(QByteArray data, const QString& path, QString& error) {
    // This must precede the lambda below, which reads header words without a bounds check.
    if (static_cast<std::size_t>(data.size()) < kHeaderBytes) {
        error = path + QStringLiteral(": not a MeCab dictionary");
        return false;
    }
    const auto word = [&](std::size_t i) { return readAt<std::uint32_t>(data, i * 4); };
    // Held in 64 bits so that adding three 32-bit sizes cannot wrap round and match the file size
    // by accident.
    const std::uint64_t dsize = word(6), tsize = word(7), fsize = word(8);
    if ((word(0) ^ kMagic) != static_cast<std::uint32_t>(data.size()) || word(1) != kVersion ||
        kHeaderBytes + dsize + tsize + fsize != static_cast<std::uint64_t>(data.size()) ||
        dsize % kUnitBytes || tsize % kTokenBytes) {
        error = path + QStringLiteral(": not a MeCab dictionary of version 102");
        return false;
    }
    // Members change only after the checks have passed, so a failed load leaves an earlier
    // dictionary usable.
    data_ = std::move(data);
    charset_ = QByteArray(data_.constData() + kHeaderWords * 4, int(kCharsetBytes));
    // The name may fill all 32 bytes without a terminator, hence the bounded length.
    charset_.truncate(int(qstrnlen(charset_.constData(), kCharsetBytes)));
    unitsOffset_ = kHeaderBytes;
    unitCount_ = dsize / kUnitBytes;
    tokensOffset_ = unitsOffset_ + dsize;
    tokenCount_ = tsize / kTokenBytes;
    featuresOffset_ = tokensOffset_ + tsize;
    featuresSize_ = fsize;
    return true;
}

// The double array (Darts): a node at index s with base b has its child for byte c at b + c + 1,
// whose check is b; the child for code 0 at b itself holds -(value) - 1, the value being the first
// token << 8 | the number of tokens. Bases are unique, so each unit's parent is the node whose base
// is the unit's check, and a surface is read by walking up to the root.
void MecabDictionaryFile::forEach(const std::function<void(const Entry&)>& visit) const {
    // A unit is a signed 4-byte base followed by an unsigned 4-byte check.
    const auto base = [&](std::size_t i) {
        return readAt<std::int32_t>(data_, unitsOffset_ + i * kUnitBytes);
    };
    const auto check = [&](std::size_t i) {
        return readAt<std::uint32_t>(data_, unitsOffset_ + i * kUnitBytes + 4);
    };
    // Turns the array round: from a base to the index of the node that owns it. Negative bases are
    // leaves and zero marks no node, so both stay out.
    std::unordered_map<std::int32_t, std::size_t> nodeOfBase;
    nodeOfBase.reserve(unitCount_);
    for (std::size_t i = 0; i < unitCount_; ++i)
        if (base(i) > 0)
            nodeOfBase.emplace(base(i), i);
    std::vector<char> reversed;
    Entry entry;
    for (std::size_t i = 0; i < unitCount_; ++i) {
        // A leaf for code 0 sits at its parent's base, so its check equals its own index; other
        // units are passed over.
        if (base(i) >= 0 || check(i) != i)
            continue;
        reversed.clear();
        auto node = nodeOfBase.find(static_cast<std::int32_t>(i));
        bool whole = node != nodeOfBase.end();
        // Climbs to the root at index 0, collecting bytes last to first. With parent base 1, index
        // 99 gives byte 99 - 1 - 1 = 97, an "a". A byte out of range, an unknown parent or 1024
        // collected bytes abandons the surface; the length limit also ends a loop in a damaged
        // array.
        for (std::size_t s = whole ? node->second : 0; whole && s != 0;) {
            const std::uint32_t parentBase = check(s);
            const std::int64_t byte = std::int64_t(s) - parentBase - 1;
            const auto parent = nodeOfBase.find(static_cast<std::int32_t>(parentBase));
            whole = byte >= 1 && byte <= 255 && parent != nodeOfBase.end() && reversed.size() < 1024;
            if (whole) {
                reversed.push_back(static_cast<char>(byte));
                s = parent->second;
            }
        }
        if (!whole)
            continue;
        entry.surface = QByteArray(reversed.data(), qsizetype(reversed.size()));
        std::reverse(entry.surface.begin(), entry.surface.end());
        // For example, base -1282 gives value 1281, which is 5 * 256 + 1: one token, starting at
        // token 5.
        const auto value = static_cast<std::uint32_t>(-base(i) - 1);
        const std::size_t first = value >> 8, count = value & 0xff;
        for (std::size_t t = first; t < first + count && t < tokenCount_; ++t) {
            // Of the 16 bytes, the ids lie at 0 and 2, the cost at 6 and the feature's offset at
            // 8; the others are not read.
            const std::size_t at = tokensOffset_ + t * kTokenBytes;
            entry.leftId = readAt<std::uint16_t>(data_, at);
            entry.rightId = readAt<std::uint16_t>(data_, at + 2);
            entry.cost = readAt<std::int16_t>(data_, at + 6);
            const std::uint32_t feature = readAt<std::uint32_t>(data_, at + 8);
            if (feature >= featuresSize_)
                continue;
            const char* text = data_.constData() + featuresOffset_ + feature;
            // Features end with a null byte; the limit keeps the search inside the feature
            // section.
            entry.feature = QByteArray(text, qsizetype(qstrnlen(text, featuresSize_ - feature)));
            visit(entry);
        }
    }
}

// Output goes through QSaveFile, so an existing matrixDef is replaced only when commit succeeds;
// an earlier return leaves it as it was.
bool writeMatrixDefinition(const QString& matrixBin, const QString& matrixDef, QString& error) {
    QFile in(matrixBin);
    if (!in.open(QIODevice::ReadOnly)) {
        error = matrixBin + QStringLiteral(": ") + in.errorString();
        return false;
    }
    const QByteArray data = in.readAll();
    if (data.size() < 4) {
        error = matrixBin + QStringLiteral(": too short");
        return false;
    }
    const std::size_t left = readAt<std::uint16_t>(data, 0), right = readAt<std::uint16_t>(data, 2);
    // Two 16-bit counts, then a 16-bit cost per pair: 2 left and 3 right ids need 4 + 2 * 6 = 16
    // bytes.
    if (static_cast<std::size_t>(data.size()) != 4 + 2 * left * right) {
        error = matrixBin + QStringLiteral(": not a connection matrix");
        return false;
    }
    QSaveFile out(matrixDef);
    if (!out.open(QIODevice::WriteOnly)) {
        error = matrixDef + QStringLiteral(": ") + out.errorString();
        return false;
    }
    QByteArray text =
        QByteArray::number(qulonglong(left)) + ' ' + QByteArray::number(qulonglong(right)) + '\n';
    // matrix.bin holds the cost of (l, r) at l + left * r.
    for (std::size_t r = 0; r < right; ++r) {
        // With left = 2, the cost of (1, 1) is number 3, at byte 4 + 2 * 3 = 10.
        for (std::size_t l = 0; l < left; ++l) {
            text += QByteArray::number(qulonglong(l)) + ' ' + QByteArray::number(qulonglong(r)) + ' ' +
                    QByteArray::number(readAt<std::int16_t>(data, 4 + 2 * (l + left * r))) + '\n';
        }
        // Written once per right id to keep the buffer small. A failed write is remembered by
        // QSaveFile and makes commit fail.
        out.write(text);
        text.clear();
    }
    if (!out.commit()) {
        error = matrixDef + QStringLiteral(": ") + out.errorString();
        return false;
    }
    return true;
}
