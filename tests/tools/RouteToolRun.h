#pragma once

#include "RouteTool.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

// Runs the route tool's commands in the test process, on files in a fresh folder,
// with what they print kept.
class RouteToolRun : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString out;
    QString err;

    RouteTool::Exit run(const QStringList& arguments) {
        out.clear();
        err.clear();
        QTextStream o(&out);
        QTextStream e(&err);
        const RouteTool::Exit code = RouteTool::run(arguments, o, e);
        o.flush();
        e.flush();
        return code;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};
