#include "KanaReading.h"

#include <QStringList>
#include <mecab.h>

namespace {

// The IPA dictionary's features: part of speech (4), conjugation (2), base form, reading,
// pronunciation. Unknown words carry only the first seven.
constexpr qsizetype kReadingField = 7;

} // namespace

KanaReading::KanaReading() : tagger_(MeCab::createTagger("")) {}

KanaReading::~KanaReading() = default;

bool KanaReading::hasKanji(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Han)
            return true;
    return false;
}

QString KanaReading::toKana(const QString& text) const {
    if (!tagger_ || !hasKanji(text))
        return text;
    const QByteArray utf8 = text.toUtf8();
    QString kana;
    for (const MeCab::Node* node = tagger_->parseToNode(utf8.constData(), static_cast<size_t>(utf8.size()));
         node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        const QString surface = QString::fromUtf8(node->surface, node->length);
        const QStringList features = QString::fromUtf8(node->feature).split(QLatin1Char(','));
        const bool hasReading =
            features.size() > kReadingField && features[kReadingField] != QLatin1String("*");
        kana += hasReading ? features[kReadingField] : surface;
    }
    return kana;
}
