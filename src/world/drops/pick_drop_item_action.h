#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "ui/hud/main_scene_ui_check.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct MsgDropItemPickItemRes;
}

namespace wm {

/// Tells the player what they have picked up. Meanwhile they cannot walk, and the HUD stays hidden.
class PickDropItemAction : public Tracked, public ICheckCanWalk, public IMainSceneUICheck {
public:
    void Init();
    void Release();

    bool IsCanWalk() override { return !isPicking; }
    bool IsCanOpenMainSceneUI() override { return !isPicking; }

    /// A second pick-up while one is told is told too; the first to end lets the player go.
    void HandleGetItem(const MSG::MsgDropItemPickItemRes& reply);

private:
    Task Present(List<std::string> tips);

    bool isPicking = false;
};

}  // namespace wm
