#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// One line of a broadcast data file "NNtp.csv": the text read aloud, the step flag (1 = the tape's
// step moves the fare display with it) and the pre-announcement sound (1..3, else none).
struct TapeLine {
    QString announcement;
    int stepFlag = 0;
    int soundFlag = 0;

    bool operator==(const TapeLine&) const = default;
};

namespace TapeCsv {

// The file's bytes: code page 932 (a character it cannot hold becomes '?'), three fields per line,
// the text quoted where it holds a comma or a quote, lines ended by CR LF.
QByteArray write(const std::vector<TapeLine>& lines);

// The announcements as an editable CSV: UTF-8 with a byte-order mark, the same three fields.
QByteArray writeUtf8(const std::vector<TapeLine>& lines);

struct LineError {
    int line = 0; // 0: the file as a whole
    QString message;
};

struct NumberedLine {
    int line = 0;
    TapeLine tape;
};

enum class Encoding { Utf8, Cp932 };

// UTF-8 when the bytes are UTF-8 (with or without a byte-order mark), else code page 932.
Encoding detect(const QByteArray& bytes);

// The announcements of the records, with the faults of every bad line in errors. A flag is a
// 16-bit decimal integer, spaces around it allowed, empty = 0. exactFields: a line must have three
// fields, not more (an unquoted comma in the text would make more).
std::vector<NumberedLine> read(const QByteArray& bytes, Encoding encoding, bool exactFields,
                               std::vector<LineError>& errors);

// An announcements CSV as made to be written into a broadcast file: three fields exactly, and
// every text one that code page 932 holds; errors in line order.
std::vector<TapeLine> readAnnouncements(const QByteArray& bytes, Encoding encoding,
                                        std::vector<LineError>& errors);

} // namespace TapeCsv
