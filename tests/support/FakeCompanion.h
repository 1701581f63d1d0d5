#pragma once

#include "CompanionLibrary.h"

#include <QWidget>
#include <array>
#include <functional>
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
    std::function<void()> whileDlg100Open;

    qint32 Call_dlg100(QWidget* owner, qint16 keta, qint16& zeroMode, qint16& shift,
                       qint16& fillZero) override {
        dlg100Calls.push_back({owner, keta, zeroMode, shift, fillZero});
        if (whileDlg100Open)
            whileDlg100Open();
        if (dlg100Values) {
            zeroMode = (*dlg100Values)[0];
            shift = (*dlg100Values)[1];
            fillZero = (*dlg100Values)[2];
        }
        return dlg100Result;
    }

    struct Dlg110Call {
        QWidget* owner;
        qint32 kind;
        QString text;
        bool ownerEnabled; // whether the owner could be used while the box was open
    };
    std::vector<Dlg110Call> dlg110Calls;
    std::function<void()> whileDlg110Open;
    void Call_dlg110(QWidget* owner, qint32 kind, const QString& text) override {
        dlg110Calls.push_back({owner, kind, text, owner && owner->isEnabled()});
        if (whileDlg110Open)
            whileDlg110Open();
    }
};
