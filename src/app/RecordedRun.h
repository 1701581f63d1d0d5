#pragma once

#include "CommandLine.h"
#include "core/SceneScript.h"

#include <QImage>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

class Application;
class Companion;
class RecordingLibrary;
class SpeechSynthesiser;
struct Platform;

// A run recorded to a video file on virtual time (--record): the program as it runs, with its
// timers, pauses, clocks and sound channels on the take's time, until the scene or the auto run
// ends. Gives the exit status: 0 when the file stands, 1 when it could not be made.
struct RecordedRun {
    // The platform's pauses and clocks are replaced for the take.
    RecordedRun(Platform& platform, Companion& companion, SpeechSynthesiser& voice,
                SpeechSynthesiser* fallbackVoice, RecordingLibrary& library)
        : platform(platform), companion(companion), voice(voice), fallbackVoice(fallbackVoice),
          library(library) {}

    Platform& platform;
    Companion& companion;
    SpeechSynthesiser& voice;
    SpeechSynthesiser* fallbackVoice;
    RecordingLibrary& library;
    std::FILE* messages = stderr;
    // Before the program starts (tests set their folders), and each frame as written.
    std::function<void(Application&)> prepare;
    std::function<void(std::int64_t, const QImage&)> frameWatcher;

    int run(const StartOptions& options, std::vector<Scene::Line> scene);
};

// The take's length as printed before it starts, and the refusal of one past --max-length.
QString takeLengthLine(std::int64_t frames, int fps);
QString takeTooLongLine(std::int64_t frames, int fps, int maxMinutes);

// Whether the file named for --record can be a take: its extension and its folder. False with
// the message.
bool checkRecordingTarget(const QString& path, QString& message);
