#pragma once

#include "FakePlatform.h"
#include "FakePorts.h"
#include "core/DataIo.h"
#include "core/RouteReset.h"
#include "core/RouteState.h"
#include "core/StopDisplay.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The fare display core on fakes: route reset and stepping with their ports logging into one log.
class FakeCoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform fake;
    DataIo io{fake.platform};
    RouteState route;
    FakeOptions options;
    CallLog log;
    FakeSound sound{log};
    FakeBroadcast broadcast{log};
    FakePanel panel{log};
    StopDisplay stops{fake.platform, io, route, options, sound, broadcast, panel};
    RouteReset reset{fake.platform, io, route, options, sound, broadcast, panel, stops};
};
