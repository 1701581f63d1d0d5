#include "StopDisplay.h"

#include "DataIo.h"
#include "OptionStore.h"
#include "PanelFacts.h"
#include "Ports.h"
#include "RouteReset.h"
#include "RouteState.h"
#include "platform/Platform.h"

namespace {

const QString kStepChannel = QStringLiteral("S2");

// Late night doubles in 32-bit arithmetic (a fare of 20000 shows 40000); -1 passes unchanged.
qint32 lateNightFare(qint16 fare) {
    return fare == -1 ? -1 : 2 * static_cast<qint32>(fare);
}

} // namespace

StopDisplay::StopDisplay(Platform& platform, DataIo& dataIo, RouteState& route, const OptionStore& options,
                         SoundPlayer& sound, const BroadcastLoader& speech, FarePanel& panel)
    : platform_(platform), dataIo_(dataIo), route_(route), options_(options), sound_(sound), speech_(speech),
      panel_(panel) {}

bool StopDisplay::Step(int index) {
    if (index == 0) {
        if (route_.CurrentStop == 0)
            return false;
        --route_.CurrentStop;
    } else {
        if (route_.CurrentStop + 1 == dataIo_.StopCount())
            return false;
        ++route_.CurrentStop;
    }
    playStepSound();
    DispData(route_.CurrentStop + 1);
    return true;
}

void StopDisplay::playStepSound() {
    const bool wait = options_.Option6(OptionStore::PlaySync);
    QString file;
    if (options_.Option2(OptionStore::StepSoundAlways)) {
        file = options_.txtSelectSound(OptionStore::StepSoundFile);
    } else {
        const int cell = options_.Combo1() + 1;
        const int v =
            cell >= 1 && cell <= kFareCellCount ? dataIo_.fareTable().fare(route_.CurrentStop + 1, cell) : 0;
        if (v < 1 || v > 3)
            return;
        file = options_.txtSelectSound(OptionStore::StepSoundFile + v); // StepSound1..3
    }
    sound_.PlaySnd(file, kStepChannel, wait, 0);
}

void StopDisplay::DispData(int n) {
    if (n < 1 || n > kFareRowCount)
        return;
    paintFares(n);
    paintInformationCells(n);
    panel_.ClearTicketPreview();
    if (options_.chkUseSeiriPrev())
        drawTicketPreview(n);
    platform_.events.pumpEvents(); // let the digits paint; queued clicks run here
    panel_.SetChimei(dataIo_.fareTable().row(n).StopName);
}

void StopDisplay::paintFares(int n) {
    const FareRow& row = dataIo_.fareTable().row(n);
    const bool lateNight = panel_.LateNight();
    for (int i = route_.SectionNo; i <= kFareDigitCount; ++i) {
        const qint16 fare = row.Fare[static_cast<std::size_t>(i - 1)];
        panel_.SetDigitValue(i, lateNight ? lateNightFare(fare) : static_cast<qint32>(fare));
    }
}

void StopDisplay::paintInformationCells(int n) {
    const FareRow& row = dataIo_.fareTable().row(n);
    auto cellOf = [this](int info) { return options_.Combo4(info) + 1; };
    if (options_.Check3(OptionStore::ShowStopOrder))
        panel_.SetDigitValue(cellOf(OptionStore::StopOrderCell),
                             options_.Check3(OptionStore::StopOrderFromZero) ? n - 1 : n);
    if (options_.Check3(OptionStore::ShowTicketNumber))
        panel_.SetDigitValue(cellOf(OptionStore::TicketNumberCell), static_cast<qint32>(row.TicketNo));
    if (options_.Check3(OptionStore::ShowRouteNumber))
        panel_.SetDigitValue(cellOf(OptionStore::RouteNumberCell), route_.RouteNo);
    if (options_.Check3(OptionStore::ShowDataColumn)) {
        const int column = options_.Combo4(OptionStore::DataColumn) + 1;
        if (column >= 1 && column <= kFareCellCount)
            panel_.SetDigitValue(cellOf(OptionStore::DataColumnCell),
                                 static_cast<qint32>(row.Fare[static_cast<std::size_t>(column - 1)]));
    }
}

QString StopDisplay::TicketDate() const {
    if (options_.Option4(OptionStore::DateAtRouteSet))
        return route_.RouteSetDate;
    if (options_.Option4(OptionStore::DateFixed))
        return options_.Label10();
    return platform_.clock.now().date().toString(QStringLiteral("MM-dd-yyyy"));
}

void StopDisplay::drawTicketPreview(int n) {
    const FareRow& row = dataIo_.fareTable().row(n);
    TicketDrawing drawing;
    drawing.plugin = options_.txtSeiriPlgDir();
    drawing.stopName = row.StopName;
    drawing.date = TicketDate();
    drawing.time = platform_.clock.now().time().toString(QStringLiteral("HH:mm:ss"));
    drawing.routeNumber = routeFileNoFromText(route_.RouteNo).toInt();
    drawing.ticketNo = row.TicketNo;
    drawing.row = static_cast<qint16>(n);
    drawing.companyIndex = static_cast<qint16>(panel_.TicketCompanyIndex());
    panel_.DrawTicketPreview(drawing);
}

void StopDisplay::DisplayClear(bool on) {
    if (on) {
        panel_.SetChimei(QString());
        panel_.ResetFareDigits(false);
        panel_.StopClock();
        panel_.LockForDisplayClear(true);
        panel_.EnableTapeFrame(false);
        return;
    }
    panel_.LockForDisplayClear(false);
    panel_.RestartClockIfShown();
    panel_.EnableTapeFrame(speech_.SpeechAvailable());
    DispData(route_.CurrentStop + 1);
}
