#include "RouteEntry.h"

#include "OptionStore.h"
#include "Ports.h"

namespace {
const QString kChannel = QStringLiteral("S1");
constexpr int kRouteSetSound = 0; // 系統設定時のサウンド
constexpr int kResetSound = 1;    // リセット時のサウンド
} // namespace

void RouteEntry::onKeypadKey(int index) {
    // Every key sounds, also one that is then ignored.
    sound_.PlaySnd(options_.txtSelectSound(kResetSound), kChannel, false, 0);
    keypad_.press(index);
}

void RouteEntry::onRouteListClick() {
    sound_.PlaySnd(options_.txtSelectSound(kResetSound), kChannel, false, 0);
}

void RouteEntry::onSectionListClick() {
    sound_.PlaySnd(options_.txtSelectSound(kRouteSetSound), kChannel, false, 0);
}
