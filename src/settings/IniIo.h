#pragma once

#include "IniFile.h"
#include "UnappliedFields.h"
#include "core/IniRecords.h"

#include <QPoint>
#include <QString>
#include <optional>

class Backlight;
class Form1;
class frmCtl;
class Options;
struct Platform;

// The settings file beside the executable (module mdlIniIo): read once at the end of start-up,
// written once when the program ends. Holds the records between the file and the windows for the
// whole run; the windows' controls stay the live store of every setting.
class IniIo {
public:
    IniIo(Platform& platform, Options& options, Form1& panel, frmCtl& controlPanel, Backlight& backlight)
        : platform_(platform), options_(options), panel_(panel), controlPanel_(controlPanel),
          backlight_(backlight) {}

    // A missing file changes nothing and shows nothing. A file that cannot be read shows its
    // message and changes nothing; a stored value a control refuses shows its message after what
    // the load sets before that control is applied.
    void LoadIni();
    // Replaces the file at once or not at all; a failure shows its message. Fields a refused load
    // did not apply are written as they were read, unless their control was changed since.
    void SaveIni();

    // Where the file would put the control panel, when the load would get that far; read before
    // the window is shown, so that the window system maps it there.
    std::optional<QPoint> storedControlPanelPlace() const;
    // The windows as the start leaves them, once placed with their frames: a field a refused
    // load did not apply counts as changed only when it differs from this.
    void startSettled();

    // Folder of the executable (the user's configuration folder when installed), its base name, ".in4".
    QString fileName() const;
    const IniRecords& records() const { return records_; }

private:
    // What the file would hold if it were written now.
    IniRecords gatherFromWindows() const;
    void applyToWindows();
    void showLoadFailure(const IniFile::Failure& failure);
    void showSaveFailure(const IniFile::Failure& failure);

    Platform& platform_;
    Options& options_;
    Form1& panel_;
    frmCtl& controlPanel_;
    Backlight& backlight_;
    IniRecords records_;
    UnappliedFields unapplied_;
};
