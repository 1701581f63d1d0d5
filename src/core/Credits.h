#pragma once

#include <QString>
#include <vector>

// Whose work the program shows, sounds and is built with, and under which licence: printed by
// --credits and shown by the route editor. The voice's licence asks for this credit.
namespace Credits {

struct Credit {
    QString use;     // what the work does in the program, in the user's language
    QString work;    // the work and its makers
    QString licence; // an SPDX identifier, with the licence's address where it asks to be named
};

std::vector<Credit> all();
// The credits as text lines: a heading, then per work its use and, indented, the work and licence.
QString text(const QString& program, const QString& recordingGuide);

} // namespace Credits
