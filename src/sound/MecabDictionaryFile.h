#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

// A compiled MeCab dictionary (sys.dic, unk.dic) read back into its entries, so that a dictionary
// shipped only in binary form can be compiled again with more words. The format is MeCab's own:
// a header, a double array from surfaces to runs of tokens, the tokens and their feature strings.
class MecabDictionaryFile {
public:
    struct Entry {
        QByteArray surface; // UTF-8
        std::uint16_t leftId = 0;
        std::uint16_t rightId = 0;
        std::int16_t cost = 0;
        QByteArray feature; // UTF-8, comma-separated
    };

    // False, with the reason, when the file is missing or not a dictionary MeCab 0.996 writes.
    bool open(const QString& path, QString& error);
    // The same from the file's bytes; name labels the error.
    bool load(QByteArray data, const QString& name, QString& error);
    QByteArray charset() const { return charset_; }
    std::size_t size() const { return tokenCount_; }
    // Every entry once, grouped by surface, in no particular order.
    void forEach(const std::function<void(const Entry&)>& visit) const;

private:
    QByteArray data_;
    QByteArray charset_;
    std::size_t unitsOffset_ = 0;
    std::size_t unitCount_ = 0;
    std::size_t tokensOffset_ = 0;
    std::size_t tokenCount_ = 0;
    std::size_t featuresOffset_ = 0;
    std::size_t featuresSize_ = 0;
};

// The connection costs of matrix.bin as MeCab's text form matrix.def ("left right cost" lines).
bool writeMatrixDefinition(const QString& matrixBin, const QString& matrixDef, QString& error);
