/*
 * Builds the functions through which the application reaches one late-loaded module: the editor
 * window, the list window and the sending of keys. Each returned function holds the module by
 * reference and looks its entry point up when called, not when built. The two window makers report
 * a failed lookup in a message and return null, while the key sender shows nothing and only
 * returns false.
 */
#include "LateRouteEditor.h"

#include "editor/RouteEditorEntry.h"
#include "platform/LateModule.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QWidget>

Application::RouteEditors routeEditorsFrom(LateModule& module, MessageBox& messages) {
    return [&module, &messages](const RouteEditorServices& services) -> std::unique_ptr<QWidget> {
        const auto make = reinterpret_cast<MakeRouteEditor>(module.resolve(kMakeRouteEditor));
        if (!make) {
            messages.show(QCoreApplication::translate("Application", "路線データの編集を開けません（%1）")
                              .arg(module.failure()),
                          {}, MessageIcon::Critical);
            return nullptr;
        }
        return std::unique_ptr<QWidget>(make(services, nullptr));
    };
}

Application::RouteLists routeListsFrom(LateModule& module, MessageBox& messages) {
    return [&module, &messages](const RouteListServices& services) -> std::unique_ptr<QWidget> {
        const auto make = reinterpret_cast<MakeRouteList>(module.resolve(kMakeRouteList));
        if (!make) {
            messages.show(QCoreApplication::translate("Application", "路線一覧を開けません（%1）")
                              .arg(module.failure()),
                          {}, MessageIcon::Critical);
            return nullptr;
        }
        return std::unique_ptr<QWidget>(make(services, nullptr));
    };
}

Application::KeySender keySenderFrom(LateModule& module) {
    return [&module](const QStringList& keys, const QString& text) {
        // Text takes precedence: when it is not empty the keys are ignored, and an empty text
        // means the key list is sent.
        if (!text.isEmpty()) {
            const auto type = reinterpret_cast<TypeText>(module.resolve(kTypeText));
            return type && type(text);
        }
        const auto send = reinterpret_cast<SendKeys>(module.resolve(kSendKeys));
        // A failed lookup gives false before the pointer is called.
        return send && send(keys);
    };
}
