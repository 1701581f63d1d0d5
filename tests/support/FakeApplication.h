#pragma once

#include "FakeCompanion.h"
#include "FakePlatform.h"
#include "FakeSpeechEngine.h"
#include "app/Application.h"
#include "sound/NullSoundOutput.h"

#include <gtest/gtest.h>

// The whole program on fakes: scripted message boxes and dialogs, no sound, a speech engine that starts.
class FakeApplicationTest : public ::testing::Test {
protected:
    FakePlatform fake;
    FakeCompanion companion;
    NullSoundOutput sound;
    FakeSpeechEngine speech;
    Application app{fake.platform, companion, sound, speech};
};
