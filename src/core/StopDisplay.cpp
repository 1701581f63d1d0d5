/*
 * Moves the current stop and paints its row of the fare table on the panel. Step() changes
 * CurrentStop, plays the step sound and calls DispData(), which paints fares, information cells
 * and ticket preview before it sends the stop name; DisplayClear(false) ends in the same
 * DispData() call. CurrentStop counts from 0 while the rows of the fare table count from 1, so
 * calls between the two add 1. Options are read anew at each use, so a changed setting shows at
 * the next paint.
 */
#include "StopDisplay.h"

#include "DataIo.h"
#include "OptionsView.h"
#include "PanelFacts.h"
#include "Ports.h"
#include "RouteNumber.h"
#include "RouteReset.h"
#include "RouteState.h"
#include "platform/Platform.h"

#include <array>

namespace {

const QString kStepChannel = QStringLiteral("S2");

// Late night doubles in 32-bit arithmetic (a fare of 20000 shows 40000); -1 passes unchanged.
qint32 lateNightFare(qint16 fare) {
    return fare == -1 ? -1 : 2 * static_cast<qint32>(fare);
}

} // namespace

StopDisplay::StopDisplay(Platform& platform, DataIo& dataIo, RouteState& route, const OptionsView& options,
                         SoundPlayer& sound, const BroadcastLoader& speech, FarePanel& panel)
    : platform_(platform), dataIo_(dataIo), route_(route), options_(options), sound_(sound), speech_(speech),
      panel_(panel) {}

// Index 0 goes back and any other value goes forward. With 5 stops CurrentStop runs from 0 to 4,
// so a step forward from 4 is refused before any sound or painting.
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
    // Comes after the move, because the sound is looked up in the row of the stop just reached.
    playStepSound();
    DispData(route_.CurrentStop + 1);
    return true;
}

void StopDisplay::playStepSound() {
    const SoundInfo sounds = options_.read<SoundInfo>();
    const bool wait = isSelected(sounds.StepSoundSync);
    QString file;
    if (isSelected(sounds.StepSoundAlways)) {
        file = sounds.StepSoundFile;
    } else {
        const int cell = sounds.StepSoundColumn + 1;
        // A column setting outside the table counts as 0, which the range check below turns into
        // silence.
        const int v =
            cell >= 1 && cell <= kFareCellCount ? dataIo_.fareTable().fare(route_.CurrentStop + 1, cell) : 0;
        if (v < 1 || v > 3)
            return;
        // The cell value picks the file: 1 takes StepSound1 at index 0, 3 takes StepSound3 at
        // index 2.
        file = std::array{sounds.StepSound1, sounds.StepSound2,
                          sounds.StepSound3}[static_cast<std::size_t>(v - 1)];
    }
    sound_.PlaySnd(file, kStepChannel, wait, 0);
}

void StopDisplay::DispData(int n) {
    if (n < 1 || n > kFareRowCount)
        return;
    // The order matters: the information cells go on after the fares, so that they replace a fare
    // painted in the same cell.
    paintFares(n);
    paintInformationCells(n);
    panel_.clearTicketPreview();
    if (isTicked(options_.read<SeirikenInfo>().UseTicketPreview))
        drawTicketPreview(n);
    platform_.events.pumpEvents(); // let the digits paint; queued clicks run here
    panel_.SetChimei(dataIo_.fareTable().row(n).StopName);
}

void StopDisplay::paintFares(int n) {
    const FareRow& row = dataIo_.fareTable().row(n);
    const bool lateNight = panel_.lateNight();
    // Cells before SectionNo are not touched, and a SectionNo above kFareDigitCount paints no fare
    // at all. SectionNo must be at least 1, as cell i reads Fare[i - 1].
    for (int i = route_.SectionNo; i <= kFareDigitCount; ++i) {
        const qint16 fare = row.Fare[static_cast<std::size_t>(i - 1)];
        panel_.setDigitValue(i, lateNight ? lateNightFare(fare) : static_cast<qint32>(fare));
    }
}

void StopDisplay::paintInformationCells(int n) {
    const FareRow& row = dataIo_.fareTable().row(n);
    const DegitInfo info = options_.read<DegitInfo>();
    const auto cellOf = [](qint16 index) { return index + 1; };
    if (isTicked(info.ShowStopOrder))
        panel_.setDigitValue(cellOf(info.StopOrderCell), isTicked(info.StopOrderFromZero) ? n - 1 : n);
    if (isTicked(info.ShowTicketNumber))
        panel_.setDigitValue(cellOf(info.TicketNumberCell), static_cast<qint32>(row.TicketNo));
    if (isTicked(info.ShowRouteNumber))
        panel_.setDigitValue(cellOf(info.RouteNumberCell), route_.RouteNo);
    if (isTicked(info.ShowDataColumn)) {
        // The setting is 0-based, so 0 means fare cell 1. The value is shown as stored, without
        // the late night doubling.
        const int column = info.DataColumn + 1;
        if (column >= 1 && column <= kFareCellCount)
            panel_.setDigitValue(cellOf(info.DataColumnCell),
                                 static_cast<qint32>(row.Fare[static_cast<std::size_t>(column - 1)]));
    }
}

QString StopDisplay::TicketDate() const {
    const SeirikenInfo ticket = options_.read<SeirikenInfo>();
    // The date of the route setting wins over the fixed date, and today's date is what remains
    // when neither is selected.
    if (isSelected(ticket.DateAtRouteSet))
        return route_.RouteSetDate;
    if (isSelected(ticket.DateFixed))
        return ticket.FixedDate;
    return platform_.clock.now().date().toString(QStringLiteral("MM-dd-yyyy"));
}

void StopDisplay::drawTicketPreview(int n) {
    const FareRow& row = dataIo_.fareTable().row(n);
    TicketDrawing drawing;
    drawing.plugin = options_.read<SeirikenInfo>().TicketPluginFile;
    drawing.stopName = row.StopName;
    drawing.date = TicketDate();
    drawing.time = platform_.clock.now().time().toString(QStringLiteral("HH:mm:ss"));
    // toInt() gives 0 for text that is not a number.
    drawing.routeNumber = RouteNumber::fileNo(route_.RouteNo).toInt();
    drawing.ticketNo = row.TicketNo;
    drawing.row = static_cast<qint16>(n);
    drawing.companyIndex = static_cast<qint16>(panel_.ticketCompanyIndex());
    panel_.drawTicketPreview(drawing);
}

void StopDisplay::DisplayClear(bool on) {
    if (on) {
        panel_.SetChimei(QString());
        panel_.resetFareDigits(false);
        panel_.stopClock();
        panel_.lockForDisplayClear(true);
        panel_.setTapeFrameEnabled(false);
        return;
    }
    // The lock is lifted before the repaint. CurrentStop was kept while the display was cleared,
    // so the same stop comes back.
    panel_.lockForDisplayClear(false);
    panel_.restartClockIfShown();
    panel_.setTapeFrameEnabled(speech_.SpeechAvailable());
    DispData(route_.CurrentStop + 1);
}
