#pragma once

#include "Application.h"

class LateModule;

// The route editor from its module, loaded the first time the editor is opened; a module that
// cannot be had is reported in a message and opens nothing. The module must outlive the
// application.
Application::RouteEditors routeEditorsFrom(LateModule& module, MessageBox& messages);
// The route list from the same module.
Application::RouteLists routeListsFrom(LateModule& module, MessageBox& messages);
// A scene's keys, pressed through the same module.
Application::KeySender keySenderFrom(LateModule& module);
