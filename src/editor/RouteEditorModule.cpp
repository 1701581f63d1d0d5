#include "RouteEditorEntry.h"
#include "RouteEditorWindow.h"

extern "C" Q_DECL_EXPORT QWidget* mz70MakeRouteEditor(const RouteEditorServices& services, QWidget* parent) {
    return new RouteEditorWindow(services, parent);
}
