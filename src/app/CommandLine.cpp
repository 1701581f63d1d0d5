#include "CommandLine.h"

namespace {

// A whole number within [low, high], else nothing.
std::optional<int> numberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

CommandLine::CommandLine()
    : help_(parser_.addHelpOption()), version_(parser_.addVersionOption()),
      zoom_(QStringLiteral("zoom"), QStringLiteral("Draws the panel window N times as large (1 to 4)."),
            QStringLiteral("N")),
      fullScreen_(QStringLiteral("fullscreen"), QStringLiteral("Shows the panel on the whole screen.")),
      screen_(QStringLiteral("screen"),
              QStringLiteral("The screen for the full-screen panel: 1 is the first screen."),
              QStringLiteral("N")) {
    parser_.setApplicationDescription(QStringLiteral("Fare display simulator of a route bus."));
    parser_.addOption(zoom_);
    parser_.addOption(fullScreen_);
    parser_.addOption(screen_);
}

bool CommandLine::parse(const QStringList& arguments) {
    options_ = {};
    error_.clear();
    if (!parser_.parse(arguments)) {
        error_ = parser_.errorText();
        return false;
    }
    if (!parser_.positionalArguments().isEmpty()) {
        error_ = QStringLiteral("Unexpected argument: %1").arg(parser_.positionalArguments().first());
        return false;
    }
    if (parser_.isSet(zoom_)) {
        options_.zoom = numberIn(parser_.value(zoom_), 1, 4);
        if (!options_.zoom) {
            error_ = QStringLiteral("--zoom takes a whole number from 1 to 4, not \"%1\".")
                         .arg(parser_.value(zoom_));
            return false;
        }
    }
    options_.fullScreen = parser_.isSet(fullScreen_);
    if (parser_.isSet(screen_)) {
        const std::optional<int> screen = numberIn(parser_.value(screen_), 1, 64);
        if (!screen) {
            error_ = QStringLiteral("--screen takes a screen number from 1, not \"%1\".")
                         .arg(parser_.value(screen_));
            return false;
        }
        options_.screen = *screen - 1;
    }
    return true;
}

bool CommandLine::helpAsked() const {
    return parser_.isSet(help_);
}

bool CommandLine::versionAsked() const {
    return parser_.isSet(version_);
}
