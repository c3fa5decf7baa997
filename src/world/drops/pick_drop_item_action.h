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

    bool IsCanWalk() override { return !IsPicking(); }
    bool IsCanOpenMainSceneUI() override { return !IsPicking(); }

    void HandleGetItem(const MSG::MsgDropItemPickItemRes& reply);
    void Cancel() { presentation.Stop(); }

private:
    bool IsPicking() const { return presentation.IsRunning(); }

    TaskHandle presentation;
};

}  // namespace wm
