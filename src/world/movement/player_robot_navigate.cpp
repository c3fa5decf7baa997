/*
 * Records a route while isNavigateEnable is on, driven by two flags that Update polls each frame.
 * Switching on records the first point, addPoint adds one on request, and switching off records
 * the last and hands the route over.
 */
#include "world/movement/player_robot_navigate.h"

#include "config/msg_cfg_tool.h"
#include "core/debug_log.h"
#include "core/game_tool.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/fields.h"
#include "world/players/player_mgr.h"

namespace wm {

WM_COMPONENT(PlayerRobotNavigate);

void PlayerRobotNavigate::Describe(Fields& fields) {
    fields.Add("isNavigateEnable", isNavigateEnable);
    fields.Add("addPoint", addPoint);
}

void PlayerRobotNavigate::Update() {
    if (addPoint && isNavigateEnable) {
        RecordPoint();
    }
    // Stores the current state and compares it with the last one, so what follows runs just on the
    // frame of a switch.
    if (std::exchange(lastStateIsEnable, isNavigateEnable) == isNavigateEnable) {
        return;
    }
    if (isNavigateEnable) {
        DebugLog::Log(MsgCfgTool::GetMessage("PlayerRobotNavigate_1"));
        RecordPoint();
    } else {
        RecordPoint();
        FinishRoute();
    }
}

void PlayerRobotNavigate::RecordPoint() {
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    if (!player) {
        return;
    }
    const Vec3 position = GameTool::GetVector3(player->GetPosition());
    const std::string point = Format("{0},{1},{2}", position.x, position.y, position.z);
    sBuilder += sBuilder.empty() ? point : ";" + point;
    DebugLog::Log(MsgCfgTool::GetMsgCfgFormat("PlayerRobotNavigate_0", point));
    // Reached once a point is recorded, so a request made without a player stays pending.
    addPoint = false;
}

void PlayerRobotNavigate::FinishRoute() {
    DebugLog::Log(MsgCfgTool::GetMessage("PlayerRobotNavigate_2"));
    DebugLog::Log(sBuilder);
    // Emptying the builder lets the next recording start a new route.
    Clipboard::SetText(std::exchange(sBuilder, {}));
}

}  // namespace wm
