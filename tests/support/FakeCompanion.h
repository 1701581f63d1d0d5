#pragma once

#include "CompanionLibrary.h"

#include <array>
#include <optional>
#include <vector>

// Answers the digit settings dialog with a scripted result and values, and records each call.
class FakeCompanion final : public CompanionLibrary {
public:
    struct Dlg100Call {
        QWidget* owner;
        qint16 keta, zeroMode, shift, fillZero;
    };
    std::vector<Dlg100Call> dlg100Calls;
    qint32 dlg100Result = 0;
    // zeroMode, shift, fillZero handed back; none hands back what came in.
    std::optional<std::array<qint16, 3>> dlg100Values;

    qint32 Call_dlg100(QWidget* owner, qint16 keta, qint16& zeroMode, qint16& shift,
                       qint16& fillZero) override {
        dlg100Calls.push_back({owner, keta, zeroMode, shift, fillZero});
        if (dlg100Values) {
            zeroMode = (*dlg100Values)[0];
            shift = (*dlg100Values)[1];
            fillZero = (*dlg100Values)[2];
        }
        return dlg100Result;
    }
};
