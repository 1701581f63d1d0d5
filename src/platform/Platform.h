#pragma once

#include "Clock.h"
#include "EventLoop.h"
#include "ExecutableInfo.h"
#include "FileSystem.h"
#include "MessageBox.h"
#include "ModalDialogs.h"
#include "Screen.h"

// The services that stand in for the window system and the operating system. The application
// object owns the real ones; tests hand in fakes.
struct Platform {
    MessageBox& messages;
    EventLoop& events;
    Clock& clock;
    ExecutableInfo& executable;
    FileSystem& files;
    Screen& screen;
    ModalDialogs& dialogs;
};

// Folder text as a path prefix: the platform separator is appended unless the folder is empty
// or already ends in "\" or "/".
QString withTrailingSeparator(const QString& folder);
