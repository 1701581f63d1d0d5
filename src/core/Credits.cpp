/*
 * Turns a constant table of works and licences into credits, either as values or as one block of
 * text. all() walks the table and translates at each call; text() takes its entries from all(), so
 * both give the same works in the same order. Nothing is cached, so a call made after a translator
 * is installed gives the new language.
 */
#include "Credits.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace Credits {

namespace {

// Plain literals, so that the table can be constexpr; QString appears only in all().
struct Row {
    const char* use; // translated where shown
    const char* work;
    const char* licence;
};

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal as it is.
// Its context has to stay the "Credits" that all() looks up, or the use would show untranslated.
// Row order is display order.
constexpr Row kRows[] = {
    {QT_TRANSLATE_NOOP("Credits", "The voice of every announcement"),
     "HTS voice nitech_jp_atr503_m001, Nagoya Institute of Technology and Tokyo Institute of Technology",
     "CC-BY-3.0, https://creativecommons.org/licenses/by/3.0/"},
    {QT_TRANSLATE_NOOP("Credits", "Speech synthesis"), "Open JTalk, Nagoya Institute of Technology",
     "BSD-3-Clause"},
    {QT_TRANSLATE_NOOP("Credits", "The dictionary that reads the announcements"),
     "NAIST Japanese Dictionary (open-jtalk-mecab-naist-jdic), Nara Institute of Science and Technology",
     "BSD-3-Clause"},
    {QT_TRANSLATE_NOOP("Credits", "Speech when the voice is not installed"),
     "eSpeak NG; MeCab and IPADIC for its readings",
     "GPL-3.0-or-later; MeCab: BSD-3-Clause; IPADIC: its own licence"},
    {QT_TRANSLATE_NOOP("Credits", "The fare figures"), "DSEG fonts, keshikan", "OFL-1.1"},
    {QT_TRANSLATE_NOOP("Credits", "Stop names and captions"),
     "IPAGothic and IPAMincho fonts, Information-technology Promotion Agency, Japan", "IPA"},
    {QT_TRANSLATE_NOOP("Credits", "Sound"), "SDL 2 and SDL_mixer, Sam Lantinga and contributors", "Zlib"},
    {QT_TRANSLATE_NOOP("Credits", "MIDI sounds"), "TimGM6mb sound font, Tim Brechbill", "GPL-2.0-only"},
    {QT_TRANSLATE_NOOP("Credits", "Video recording"), "FFmpeg libraries, the FFmpeg developers",
     "LGPL-2.1-or-later (GPL-2.0-or-later as Debian builds them)"},
    {QT_TRANSLATE_NOOP("Credits", "Windows, pictures and text"), "Qt 6, The Qt Company and contributors",
     "LGPL-3.0-only"},
    {QT_TRANSLATE_NOOP("Credits", "Sample route 3"),
     "道南バス株式会社 (Donan Bus) route and fare data through DonanbusGTFS "
     "(github.com/aruneko/DonanbusGTFS), from the open data of Muroran city (CC BY 2.1) and "
     "OpenStreetMap contributors",
     "CC-BY-SA-3.0, https://creativecommons.org/licenses/by-sa/3.0/"},
    {QT_TRANSLATE_NOOP("Credits", "The program, sample routes 1 and 2, sounds and ticket plug-ins"),
     "The MZ70 developers", "MIT"},
};

} // namespace

std::vector<Credit> all() {
    std::vector<Credit> credits;
    // Only the use is translated; names and licences read the same in each language. They are
    // decoded as UTF-8 because one work has a Japanese name.
    for (const Row& row : kRows)
        credits.push_back({QCoreApplication::translate("Credits", row.use), QString::fromUtf8(row.work),
                           QString::fromUtf8(row.licence)});
    return credits;
}

QString text(const QString& program, const QString& recordingGuide) {
    QString out =
        QCoreApplication::translate("Credits", "%1 is made with the work of others, each under its own "
                                               "licence:")
            .arg(program) +
        QLatin1Char('\n');
    // The three-argument arg() fills all places in one pass, so a "%1" inside a work's name would
    // stay as written. The leading line feed puts a blank line before each entry.
    for (const Credit& credit : all())
        out += QStringLiteral("\n%1\n    %2\n    %3\n").arg(credit.use, credit.work, credit.licence);
    // The entry before has ended its own line, so this line feed makes the blank line that sets
    // the note apart.
    out +=
        QLatin1Char('\n') +
        QCoreApplication::translate("Credits", "A video of the display credits the voice (CC BY 3.0) and the "
                                               "route's data as its licence asks: see %1.")
            .arg(recordingGuide) +
        QLatin1Char('\n');
    return out;
}

} // namespace Credits
