/*
 * Opens script library windows by name, and turns a missing one into a log line and a hint to the
 * player.
 */
#include "activities/daily/library_targets.h"

#include <set>
#include <string>

#include "engine/base/log.h"
#include "ui/framework/base_ui.h"
#include "ui/hud/hud_actions.h"

namespace wm::LibraryTargets {

void ReportMissing(std::string_view target) {
    static auto& reported = *new std::set<std::string, std::less<>>;
    if (!reported.contains(target)) {
        reported.emplace(target);
        Log::Info("The script library has no {0}", target);
    }
    // Outside the once-per-name guard: the log stays short, but each failed press gets its hint.
    HudActions::HintNotOpen();
}

void ShowWindow(std::string_view type) {
    if (const Ref<BaseUI> window = ILObjectModel::GetSingleInstance<BaseUI>(type)) {
        window->SetVisible(true);
    } else {
        ReportMissing(type);
    }
}

}  // namespace wm::LibraryTargets
