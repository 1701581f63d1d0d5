#pragma once

#include "companion/Companion.h"
#include "ticket/TicketCompanion.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace fakecompanion {
// Made before the companion that refers to it.
struct RealPluginHost {
    TicketCompanion host;
};
} // namespace fakecompanion

// A companion whose dialogs answer with scripted results and values and record each call, whose
// operating system can be named, and whose plug-in host is the real one.
class FakeCompanion final : private fakecompanion::RealPluginHost,
                            public CompanionLibrary,
                            public CompanionDialogs,
                            public Companion {
public:
    FakeCompanion() : Companion(*this, *this, host) {}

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

    std::vector<QWidget*> dlg111Calls;
    qint32 dlg111Result = 0;
    DateRecord dlg111Date; // written back whatever the result
    qint32 Call_dlg111(QWidget* owner, DateRecord& date) override {
        dlg111Calls.push_back(owner);
        date = dlg111Date;
        return dlg111Result;
    }

    struct ColourCall {
        QWidget* owner;
        quint32 colour;
        std::array<quint32, 17> customColours;
    };
    std::vector<ColourCall> colourCalls;
    qint32 colourResult = 0;
    // Written back whatever the result, so that a caller that ignores the result shows.
    quint32 colourAnswer = 0;
    std::optional<std::array<quint32, 17>> customColoursAnswer;
    qint32 ZlqChooseColor(QWidget* owner, quint32& colour, std::array<quint32, 17>& customColours) override {
        colourCalls.push_back({owner, colour, customColours});
        colour = colourAnswer;
        if (customColoursAnswer)
            customColours = *customColoursAnswer;
        return colourResult;
    }

    struct FileCall {
        QWidget* owner;
        qint32 mode;
        QString filter, initialName, title;
    };
    std::vector<FileCall> fileCalls;
    QString fileAnswer; // empty: cancelled
    QString ZlqFileDlg(QWidget* owner, qint32 mode, const QString& filter, const QString& initialName,
                       const QString& title) override {
        fileCalls.push_back({owner, mode, filter, initialName, title});
        return fileAnswer;
    }

    struct FolderCall {
        QWidget* owner;
        QString title;
    };
    std::vector<FolderCall> folderCalls;
    QString folderAnswer; // empty: cancelled
    QString ZlqFolderDlg(QWidget* owner, const QString& title) override {
        folderCalls.push_back({owner, title});
        return folderAnswer;
    }

    // The operating system's name when set; else the real one.
    std::optional<QString> osInfo;
    QString GetOsInfo() override { return osInfo ? *osInfo : CompanionLibrary::GetOsInfo(); }
};
