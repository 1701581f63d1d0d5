#pragma once

#include "companion/Companion.h"

#include <QStringList>

// The lines of the options page's capability list for a plug-in's information record.
class PlgInfoLines {
public:
    static QStringList lines(const PlgInfo& info);
};
