/*
 * Shows the leaving tips once the main stage is reached, and answers the walk and scene-change
 * checks with no until they end. The constructor registers both checks and the destructor removes
 * them, so the object must outlive its use by WalkMgr.
 */
#include "activities/hunting/hunting_zone_leave_action.h"

#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/string_tool.h"
#include "ui/boxes/system_tips_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

Task ShowWhenInTheWorld(Action<> onShown) {
    while (!StageMgr::Instance().IsInGameStage(eGameStage::eGS_Main)) {
        co_await NextFrame();
    }
    const std::string text = MsgCfgTool::GetMsgByMsgId("HuntingZone_Leave");
    SystemTipsUI::Instance().ShowTips(StringTool::GetList<std::string>(text, ';'), std::move(onShown));
}

}  // namespace

HuntingZoneLeaveAction::HuntingZoneLeaveAction() {
    WalkMgr::Instance().RegCheckChangeScene(this);
    WalkMgr::Instance().RegCheckCanWalk(this);
}

HuntingZoneLeaveAction::~HuntingZoneLeaveAction() {
    WalkMgr::Instance().UnRegCheckChangeScene(this);
    WalkMgr::Instance().UnRegCheckCanWalk(this);
}

void HuntingZoneLeaveAction::ShowLeaveAction() {
    // Raised before the coroutine starts waiting, so the player is already held while the main
    // stage is still to come.
    isShowingTip = true;
    CoDelegator::Coroutine(ShowWhenInTheWorld({this, [this] { isShowingTip = false; }}), this);
}

}  // namespace wm
