#include "app/debug/log_debug.h"

#include "engine/io/settings_store.h"

namespace wm {

WM_COMPONENT(LogDebug);

void LogDebug::DrawFuncGUI() {
    static constexpr std::string_view kShowLogKey = "IS_SHOW_LOG";
    DebugFunc("close log", [] { SettingsStore::Shared().SetInt(kShowLogKey, 0); });
    DebugFunc("open log", [] { SettingsStore::Shared().SetInt(kShowLogKey, 1); });
}

}  // namespace wm
