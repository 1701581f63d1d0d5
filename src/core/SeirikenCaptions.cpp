#include "SeirikenCaptions.h"

#include <unordered_map>

namespace {

constexpr std::int16_t kStyleCount = 12;
constexpr char16_t kHalfVoicedMark = 0xFF9E;
constexpr char16_t kHalfSemiVoicedMark = 0xFF9F;

// The word on label 1 for styles 2..11 (pairs share a word; 10 and 11 leave it blank).
QString firstLabelWord(std::int16_t style) {
    switch (style) {
    case 2:
    case 3:
        return QStringLiteral("な し");
    case 4:
    case 5:
        return QStringLiteral("無 券");
    case 6:
    case 7:
        return QStringLiteral("券なし");
    case 8:
    case 9:
        return QStringLiteral("券無し");
    default:
        return QString();
    }
}

// Narrow character → its full-width form, read off the Unicode <wide> decompositions.
const std::unordered_map<char16_t, char16_t>& wideForms() {
    static const std::unordered_map<char16_t, char16_t> forms = [] {
        std::unordered_map<char16_t, char16_t> m;
        auto add = [&m](char16_t wide) {
            const QChar c(wide);
            if (c.decompositionTag() == QChar::Wide && c.decomposition().size() == 1)
                m.emplace(c.decomposition().at(0).unicode(), wide);
        };
        add(0x3000);
        for (char16_t w = 0xFF01; w <= 0xFFEE; ++w)
            add(w);
        return m;
    }();
    return forms;
}

} // namespace

QString SeirikenCaptions::toFullWidth(const QString& text) {
    const auto& wide = wideForms();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (const auto it = wide.find(u); it != wide.end()) {
            out += QChar(it->second);
        } else if (u == kHalfVoicedMark || u == kHalfSemiVoicedMark) {
            // ｶﾞ is one letter ガ; a mark with nothing to combine with becomes ゛ or ゜.
            const QChar combining = c.decomposition().at(0);
            const QString composed =
                out.isEmpty() ? QString()
                              : (QString(out.back()) + combining).normalized(QString::NormalizationForm_C);
            if (composed.size() == 1)
                out.back() = composed.at(0);
            else
                out += QChar(u == kHalfVoicedMark ? 0x309B : 0x309C);
        } else if (c.decompositionTag() == QChar::Narrow && c.decomposition().size() == 1) {
            out += c.decomposition().at(0);
        } else {
            out += c;
        }
    }
    return out;
}

QString SeirikenCaptions::numberCaption(int number, bool zeroPad) {
    const QString plain =
        zeroPad ? QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) : QString::number(number);
    return toFullWidth(plain);
}

SeirikenCaptions SeirikenCaptions::forStyle(std::int16_t style, std::int16_t zeroPad) {
    SeirikenCaptions result;
    const bool pad = zeroPad != 0;

    // Label 1's font first; from style 2 up it also takes its word (none above 11).
    if (style < 2) {
        result.label1FontSize = 11;
    } else {
        result.captions[1] = firstLabelWord(style);
        result.label1FontSize = 10;
    }
    if (style < 0 || style >= kStyleCount)
        return result;

    if (style == 0) {
        for (int n = 1; n <= kLabelCount; ++n)
            result.captions[static_cast<std::size_t>(n)] = numberCaption(n, pad);
    } else if (style == 1) {
        for (int n = 0; n < kLabelCount; ++n)
            result.captions[static_cast<std::size_t>(n + 1)] = numberCaption(n, pad);
    } else {
        // Even styles count on from 1 after the word; odd ones keep each cell's own index.
        const int offset = style % 2 == 0 ? 0 : 1;
        for (int n = 1; n < kLabelCount; ++n)
            result.captions[static_cast<std::size_t>(n + 1)] = numberCaption(n + offset, pad);
    }
    return result;
}
