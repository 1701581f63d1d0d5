/*
 * Turns the program's arguments into a StartOptions value, or into one translated sentence saying
 * why they cannot be used. The constructor registers the options with the Qt parser. parse() lets
 * Qt split the arguments and then checks the values, passing on to parseServe(), parseHandsFree()
 * and parseRecording() in that order. The first fault ends the chain, so options_ may be half
 * filled after a false and should not be used then. The queries for help, credits and version ask
 * the parser itself, so they need an earlier parse() but not a successful one.
 */
#include "CommandLine.h"

#include "core/RouteNumber.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <algorithm>

namespace {

// A whole number within [low, high], else nothing.
std::optional<int> numberIn(const QString& text, int low, int high) {
    // toInt() clears ok for empty text, for anything that is not a whole number and for a value
    // too large for int, so overflow never reaches the range check. A sign is accepted: "+3" gives
    // 3.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// A number above 0 and at most high, decimals allowed, else nothing.
std::optional<double> positiveUpTo(const QString& text, double high) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value > 0) || value > high)
        return std::nullopt;
    return value;
}

// For text that is kept or must be plain digits: a sign, a space or a decimal point is refused,
// and leading zeros count towards the length. Empty text needs its own test, as all_of() is true
// for an empty range.
bool digitsUpTo(const QString& text, int longest) {
    if (text.isEmpty() || text.size() > longest)
        return false;
    // Compared with the ASCII digits, since QChar::isDigit() would also let through the digits of
    // other scripts.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// Splits at the last colon, because an IPv6 address has colons of its own. "8080" keeps the
// default address, "[::1]:8080" gives "::1" and 8080, and "::1:80" is refused because the part
// before its last colon still holds colons without brackets.
std::optional<StartOptions::Serve> serveAddressFrom(const QString& text) {
    QString address = QStringLiteral("127.0.0.1");
    QString port = text;
    if (const qsizetype colon = text.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        address = text.left(colon);
        port = text.mid(colon + 1);
        if (address.startsWith(QLatin1Char('[')) && address.endsWith(QLatin1Char(']')))
            address = address.mid(1, address.size() - 2);
        else if (address.contains(QLatin1Char(':')))
            return std::nullopt; // an IPv6 address without its brackets
        // QHostAddress reads numeric addresses only and looks up no names, so "localhost:80" is
        // refused. So is ":80", whose address part is empty.
        if (QHostAddress(address).isNull())
            return std::nullopt;
    }
    if (!digitsUpTo(port, 5))
        return std::nullopt;
    // Five digits reach 99999, so the range still has to be checked: 65536 is refused. After this
    // the cast to quint16 loses nothing.
    const std::optional<int> number = numberIn(port, 0, 65535);
    if (!number)
        return std::nullopt;
    return StartOptions::Serve{address, static_cast<quint16>(*number)};
}

// An option built with a value name, such as "N", takes a value; one without is a plain switch. A
// new option needs its member, its entry here, its registration below and, if it has a value to
// check, a step in the parse functions.
CommandLine::CommandLine(const QString& scenesGuide)
    // Help and version are ours rather than Qt's, whose help line has no Japanese.
    : help_(QStringList{QStringLiteral("h"), QStringLiteral("help")}, tr("Displays this help.")),
      version_(QStringList{QStringLiteral("v"), QStringLiteral("version")}, tr("Displays the version.")),
      credits_(QStringLiteral("credits"),
               tr("Lists whose work the program uses (the voice, dictionary, fonts, "
                  "libraries, sample data) and their licences.")),
      zoom_(QStringLiteral("zoom"), tr("Draws the panel window N times as large (1 to 4)."),
            QStringLiteral("N")),
      fullScreen_(QStringLiteral("fullscreen"), tr("Shows the panel on the whole screen.")),
      screen_(QStringLiteral("screen"), tr("The screen for the full-screen panel: 1 is the first screen."),
              QStringLiteral("N")),
      route_(QStringLiteral("route"), tr("Sets route N at start, as 系統 N 区間 M リセット would."),
             QStringLiteral("N")),
      section_(QStringLiteral("section"), tr("The section of --route (1 when not given)."),
               QStringLiteral("M")),
      auto_(QStringLiteral("auto"), tr("Starts the auto run (自動運行): every stop in turn.")),
      interval_(QStringLiteral("interval"),
                tr("Seconds between the stops of the auto run (8 when not given)."),
                QStringLiteral("SECONDS")),
      timeScale_(QStringLiteral("time-scale"), tr("Runs an imported route's own stop times K times faster."),
                 QStringLiteral("K")),
      script_(QStringLiteral("script"), tr("Plays the scene file FILE (see %1).").arg(scenesGuide),
              QStringLiteral("FILE")),
      waitForMessages_(QStringLiteral("wait-for-messages"),
                       tr("Message boxes of a scene or an auto run wait for a click.")),
      record_(QStringLiteral("record"),
              tr("Records the run to a video file (.mp4, .mkv, .webm) and ends (see docs/recording.md)."),
              QStringLiteral("FILE")),
      fps_(QStringLiteral("fps"), tr("Frames a second of --record: 30 or 60."), QStringLiteral("N")),
      quality_(QStringLiteral("quality"),
               tr("Picture quality of --record, 0 (best) to 51 (23 when not given)."), QStringLiteral("Q")),
      recordPanel_(QStringLiteral("record-panel"),
                   tr("What --record shows: display, or both (the control panel beside it)."),
                   QStringLiteral("WHAT")),
      maxLength_(QStringLiteral("max-length"),
                 tr("The longest take --record makes, in minutes (180 when not given)."),
                 QStringLiteral("MINUTES")),
      language_(QStringLiteral("lang"),
                tr("The language of the program's own words: ja (Japanese) or en (English). The display "
                   "and the control panel's captions stay Japanese."),
                QStringLiteral("LANG")),
      edit_(QStringLiteral("edit"),
            tr("Opens the route editor on route N (1 to 99999; see docs/route-editor.md)."),
            QStringLiteral("N")),
      serve_(QStringLiteral("serve"),
             tr("Serves the display to browsers and takes commands on PORT, on ADDR (127.0.0.1 when not "
                "given; see docs/mirror.md)."),
             QStringLiteral("[ADDR:]PORT")),
      routes_(QStringLiteral("routes"),
              tr("Opens the route list: every route of the fare and broadcast folders.")) {
    // The help text lists the options in the order they are added here, so moving a line changes
    // what the user reads.
    parser_.setApplicationDescription(tr("Fare display simulator of a route bus."));
    parser_.addOption(help_);
    parser_.addOption(version_);
    parser_.addOption(credits_);
    parser_.addOption(zoom_);
    parser_.addOption(fullScreen_);
    parser_.addOption(screen_);
    // The list holds pointers, which avoids copying each option into it. An option left out would
    // be reported as unknown when typed.
    for (const QCommandLineOption* option :
         {&route_, &section_, &auto_, &interval_, &timeScale_, &script_, &waitForMessages_, &record_, &fps_,
          &quality_, &recordPanel_, &maxLength_, &language_, &edit_, &serve_, &routes_})
        parser_.addOption(*option);
}

bool CommandLine::parse(const QStringList& arguments) {
    // Both results start afresh, so a second parse() inherits neither values nor an error from the
    // first.
    options_ = {};
    error_.clear();
    // Qt refuses unknown options and options whose value is missing. options_ then still has its
    // defaults, and hasUnknownOptions() tells the two cases apart.
    if (!parser_.parse(arguments)) {
        error_ = parser_.errorText();
        return false;
    }
    // No option list entry covers a bare word, so one left over is most likely a value whose
    // option was forgotten. Only the first is named in the message.
    if (!parser_.positionalArguments().isEmpty()) {
        error_ = tr("Unexpected argument: %1").arg(parser_.positionalArguments().first());
        return false;
    }
    // Without the option the optional stays empty, which lets the reader of options_ tell "not
    // given" from a given value.
    if (parser_.isSet(zoom_)) {
        options_.zoom = numberIn(parser_.value(zoom_), 1, 4);
        if (!options_.zoom) {
            error_ = tr("--zoom takes a whole number from 1 to 4, not \"%1\".").arg(parser_.value(zoom_));
            return false;
        }
    }
    // Only checked here and not stored in options_, since the language is read before the
    // application starts. The comparison is exact: "JA" is refused.
    if (parser_.isSet(language_) && parser_.value(language_) != QLatin1String("ja") &&
        parser_.value(language_) != QLatin1String("en")) {
        error_ = tr("--lang takes ja or en, not \"%1\".").arg(parser_.value(language_));
        return false;
    }
    options_.fullScreen = parser_.isSet(fullScreen_);
    options_.routes = parser_.isSet(routes_);
    if (parser_.isSet(screen_)) {
        const std::optional<int> screen = numberIn(parser_.value(screen_), 1, 64);
        if (!screen) {
            error_ = tr("--screen takes a screen number from 1, not \"%1\".").arg(parser_.value(screen_));
            return false;
        }
        // Users count screens from 1 and the program from 0: "--screen 2" is stored as 1. Whether
        // such a screen exists is not checked here.
        options_.screen = *screen - 1;
    }
    if (parser_.isSet(edit_)) {
        options_.edit = RouteNumber::parse(parser_.value(edit_));
        if (!options_.edit) {
            error_ = tr("--edit takes a route number from 1 to 99999, not \"%1\".").arg(parser_.value(edit_));
            return false;
        }
    }
    // The && stops at the first function that fails, so its message in error_ is not overwritten
    // by a later one.
    return parseServe() && parseHandsFree();
}

bool CommandLine::parseServe() {
    if (!parser_.isSet(serve_))
        return true;
    // Port 0 passes on purpose and stands for any free port.
    options_.serve = serveAddressFrom(parser_.value(serve_));
    if (!options_.serve) {
        error_ = tr("--serve takes [ADDR:]PORT, PORT from 0 to 65535 and ADDR an IP address, not \"%1\".")
                     .arg(parser_.value(serve_));
        return false;
    }
    return true;
}

// Route and section stay text because they are keyed digit by digit later, so "007" keeps its
// zeros. They are stored before being checked, and the messages quote the stored text.
bool CommandLine::parseHandsFree() {
    if (parser_.isSet(route_)) {
        options_.route = parser_.value(route_);
        options_.section = parser_.isSet(section_) ? parser_.value(section_) : QStringLiteral("1");
        if (!digitsUpTo(options_.route, 5)) {
            error_ = tr("--route takes 1 to 5 digits, not \"%1\".").arg(options_.route);
            return false;
        }
        if (!digitsUpTo(options_.section, 3)) {
            error_ = tr("--section takes 1 to 3 digits, not \"%1\".").arg(options_.section);
            return false;
        }
    } else if (parser_.isSet(section_)) {
        error_ = tr("--section needs --route.");
        return false;
    }
    options_.autoRun = parser_.isSet(auto_);
    if (parser_.isSet(interval_)) {
        // The limit is one day, 86400 seconds. HandsFree::begin() multiplies by 1000 and casts to
        // int, and 86,400,000 still fits; a much higher limit would overflow there.
        options_.intervalSeconds = positiveUpTo(parser_.value(interval_), 24 * 60 * 60);
        if (!options_.intervalSeconds) {
            error_ =
                tr("--interval takes a number of seconds above 0, not \"%1\".").arg(parser_.value(interval_));
            return false;
        }
    }
    if (parser_.isSet(timeScale_)) {
        options_.timeScale = positiveUpTo(parser_.value(timeScale_), 1000);
        if (!options_.timeScale) {
            error_ = tr("--time-scale takes a number above 0 up to 1000, not \"%1\".")
                         .arg(parser_.value(timeScale_));
            return false;
        }
    }
    // An empty script means "none" in StartOptions, so "--script=" has to be refused here or it
    // would pass as if the option had not been given.
    if (parser_.isSet(script_) && parser_.value(script_).isEmpty()) {
        error_ = tr("--script takes the name of a scene file.");
        return false;
    }
    // value() is empty for an option that was not given. The name is kept as typed, and the file
    // is not opened here.
    options_.script = parser_.value(script_);
    options_.waitForMessages = parser_.isSet(waitForMessages_);
    return parseRecording();
}

// The settings of a take are checked even when --record is absent, so a wrong --fps is reported
// either way. Those not given keep the defaults of StartOptions: 60 frames, 180 minutes and the
// display alone.
bool CommandLine::parseRecording() {
    if (parser_.isSet(record_) && parser_.value(record_).isEmpty()) {
        error_ = tr("--record takes the name of a video file.");
        return false;
    }
    // Named from the folder it was typed in: an installed start then works in its routes folder.
    if (const QString record = parser_.value(record_); !record.isEmpty())
        options_.record = QFileInfo(record).absoluteFilePath();
    if (parser_.isSet(fps_)) {
        const QString fps = parser_.value(fps_);
        // Compared as text, so "030" or "+30" is refused and the toInt() below cannot fail.
        if (fps != QLatin1String("30") && fps != QLatin1String("60")) {
            error_ = tr("--fps takes 30 or 60, not \"%1\".").arg(fps);
            return false;
        }
        options_.fps = fps.toInt();
    }
    if (parser_.isSet(quality_)) {
        options_.quality = numberIn(parser_.value(quality_), 0, 51);
        // Tests whether there is a value, not whether it is zero: "--quality 0", the best quality,
        // passes.
        if (!options_.quality) {
            error_ =
                tr("--quality takes a whole number from 0 to 51, not \"%1\".").arg(parser_.value(quality_));
            return false;
        }
    }
    if (parser_.isSet(recordPanel_)) {
        const QString what = parser_.value(recordPanel_);
        if (what != QLatin1String("display") && what != QLatin1String("both")) {
            error_ = tr("--record-panel takes display or both, not \"%1\".").arg(what);
            return false;
        }
        options_.recordControlPanel = what == QLatin1String("both");
    }
    if (parser_.isSet(maxLength_)) {
        // 7 * 24 * 60 is 10080 minutes, one week. The message spells the number out, so the two
        // must change together.
        const std::optional<int> minutes = numberIn(parser_.value(maxLength_), 1, 7 * 24 * 60);
        if (!minutes) {
            error_ = tr("--max-length takes a whole number of minutes from 1 to 10080, not \"%1\".")
                         .arg(parser_.value(maxLength_));
            return false;
        }
        options_.maxLengthMinutes = *minutes;
    }
    return true;
}

// Reads the parser and not options_, so "--help --zoom 9" still answers true although parse()
// returned false.
bool CommandLine::helpAsked() const {
    return parser_.isSet(help_);
}

bool CommandLine::creditsAsked() const {
    return parser_.isSet(credits_);
}

bool CommandLine::versionAsked() const {
    return parser_.isSet(version_);
}
