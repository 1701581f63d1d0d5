#pragma once

#include "Application.h"

class LateModule;

// The import dialog from the GTFS-JP module, loaded the first time the import is opened; a module
// that cannot be had is reported in a message and opens nothing. The module must outlive the
// application.
Application::GtfsImportDialogs gtfsImportFrom(LateModule& module);
