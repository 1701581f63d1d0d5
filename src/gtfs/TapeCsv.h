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

} // namespace TapeCsv
