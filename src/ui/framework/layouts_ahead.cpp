/*
 * Keeps prefabs by window name between `Read`, which loads them, and `Take`, which moves them out
 * of the map.
 */
#include "ui/framework/layouts_ahead.h"

#include "assets/local_asset_mgr.h"
#include "engine/base/text.h"
#include "engine/scene/prefab.h"
#include "ui/framework/window_host.h"

namespace wm {

void LayoutsAhead::Read(const std::string& resourceName) {
    if (IsHeld(resourceName)) {
        return;
    }
    if (Ref<Prefab> layout = LocalAssetMgr::Instance().LoadUIForOneWindow(resourceName)) {
        held.emplace(resourceName, std::move(layout));
    }
    // Runs after a failed load too; nothing is held then, so a later `Read` tries again.
    WindowHost::UnloadLayoutBundle("ui/" + ToLower(resourceName));
}

Ref<Prefab> LayoutsAhead::Take(const std::string& resourceName) {
    auto taken = held.extract(resourceName);
    return taken ? std::move(taken.mapped()) : Ref<Prefab>();
}

}  // namespace wm
