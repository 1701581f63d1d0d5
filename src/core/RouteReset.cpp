#include "RouteReset.h"

#include "RouteNumber.h"

#include "DataIo.h"
#include "OptionsView.h"
#include "PanelFacts.h"
#include "Ports.h"
#include "RouteReplace.h"
#include "RouteState.h"
#include "StopDisplay.h"
#include "platform/Platform.h"

namespace {
constexpr int kLampTestMs = 3000;
constexpr int kMaxSection = 300;

const QString kRouteSelecting = QStringLiteral("系統選別中");
const QString kChannel = QStringLiteral("S1");
} // namespace

// Leading digits only, as the decimal value of a text is read; overlong digit strings cannot come
// from the entry frames, which hold at most five digits.
static qint64 decimalValue(const QString& text) {
    qint64 value = 0;
    for (const QChar c : text) {
        if (!c.isDigit() || value > 1'000'000'000)
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

int sectionFromText(const QString& text) {
    const qint64 value = decimalValue(text);
    if (value == 0)
        return 1;
    return value > kMaxSection ? kMaxSection : static_cast<int>(value);
}

RouteReset::RouteReset(Platform& platform, DataIo& dataIo, RouteState& route, const OptionsView& options,
                       SoundPlayer& sound, BroadcastLoader& broadcast, FarePanel& panel, StopDisplay& stops)
    : platform_(platform), dataIo_(dataIo), route_(route), options_(options), sound_(sound),
      broadcast_(broadcast), panel_(panel), stops_(stops) {}

bool RouteReset::run(const RouteEntryText& entry) {
    const FolderInfo folders = options_.read<FolderInfo>();
    return runFrom(entry, {folders.FareFolder, folders.BroadcastFolder});
}

bool RouteReset::runFrom(const RouteEntryText& entry, const RouteFolders& folders) {
    const QString fareFolder = withTrailingSeparator(folders.fare);
    const QString broadcastFolder = withTrailingSeparator(folders.broadcast);

    sound_.PlaySnd(options_.read<SoundInfo>().RouteSetSound, kChannel, false, 0);

    route_.RouteNo = entry.route;
    route_.SectionNo = sectionFromText(entry.section);
    route_.RouteFileNo = RouteNumber::fileNo(route_.RouteNo);

    // A replace of this route cut short is finished or undone before its files are read.
    RouteReplace(route_.RouteFileNo, fareFolder, broadcastFolder).recover();
    broadcast_.loadBroadcastData(broadcastFolder, route_.RouteFileNo);

    if (!dataIo_.LoadFareFile(fareFolder + route_.RouteFileNo + QStringLiteral(".hy3"), route_.SectionNo))
        return false;

    route_.CurrentStop = route_.SectionNo - 1;
    panel_.SetChimei(kRouteSelecting);
    panel_.resetFareDigits(true);

    // Let the lamp test and the text appear; handlers queued meanwhile run to completion here.
    platform_.events.pumpEvents();
    platform_.events.pause(kLampTestMs);

    for (int i = 1; i <= kFareDigitCount; ++i)
        panel_.setDigitValue(i, 0);
    panel_.enableStepControls();
    route_.RouteSetDate = routeSetDate();
    stops_.DispData(route_.CurrentStop + 1);
    return true;
}

QString RouteReset::routeSetDate() const {
    if (const SeirikenInfo ticket = options_.read<SeirikenInfo>(); isSelected(ticket.DateFixed))
        return ticket.FixedDate;
    return platform_.clock.now().date().toString(QStringLiteral("MM-dd-yyyy"));
}
