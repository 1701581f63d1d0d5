#include "core/PanelFacts.h"
#include "editor/StopTableModel.h"

#include <QUndoStack>
#include <cstddef>
#include <cstdint>

// A spreadsheet's copy pasted into the stops table at a cell the first two bytes choose: the table
// never grows past the fare file's stops, and undo gives back the table as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    QUndoStack undo;
    StopTableModel model(undo);
    std::vector<EditorStop> start;
    for (int i = 1; i <= 3; ++i)
        start.push_back({QStringLiteral("停留所%1").arg(i), i, {}});
    model.replaceAll(start, QStringLiteral("start"));
    const std::vector<EditorStop> before = model.stops();
    const int row = data[0] % (model.rowCount() + 1);
    const int column = data[1] % model.columnCount();
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2));
    const int commands = undo.count();
    const bool pasted = model.paste(model.index(row, column), text);
    if (model.rowCount() > kFareRowCount)
        __builtin_trap();
    if ((!pasted || undo.count() == commands) && model.stops() != before)
        __builtin_trap();
    if (undo.count() > commands) { // a paste that changed something is one command
        const std::vector<EditorStop> after = model.stops();
        undo.undo();
        if (model.stops() != before)
            __builtin_trap();
        undo.redo();
        if (model.stops() != after)
            __builtin_trap();
    }
    return 0;
}
