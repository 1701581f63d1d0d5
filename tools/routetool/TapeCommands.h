#pragma once

#include "RouteTool.h"

// The route tool's broadcast data commands: a UTF-8 CSV of announcements to the code page 932
// file the simulator reads ("NNtp.csv"), and back. Both list every bad line by number.
namespace TapeCommands {

QString usage();

// arguments: after "tape".
RouteTool::Exit run(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace TapeCommands
