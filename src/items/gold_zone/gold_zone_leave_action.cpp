/*
 * Blocks walking and scene changes from the call of ShowLeaveAction until the tips report their
 * end. The constructor and destructor register and unregister the object with WalkMgr, and a
 * coroutine waits for the main stage before it shows the texts.
 */
#include "items/gold_zone/gold_zone_leave_action.h"

#include "core/co_delegator.h"
#include "core/string_tool.h"
#include "ui/boxes/system_tips_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

GoldZoneLeaveAction::GoldZoneLeaveAction() {
    WalkMgr::Instance().RegCheckChangeScene(this);
    WalkMgr::Instance().RegCheckCanWalk(this);
}

GoldZoneLeaveAction::~GoldZoneLeaveAction() {
    WalkMgr::Instance().UnRegCheckChangeScene(this);
    WalkMgr::Instance().UnRegCheckCanWalk(this);
}

void GoldZoneLeaveAction::ShowLeaveAction() {
    // Set before the coroutine starts, so the player cannot walk off while it still waits for the
    // stage.
    isShowingTip = true;
    CoDelegator::Coroutine(ShowTipsInMainStage(), this);
}

Task GoldZoneLeaveAction::ShowTipsInMainStage() {
    co_await Until([] { return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Main); });
    const auto lines = StringTool::GetList<std::string>(MsgCfgTool::GetMsgByMsgId("GoldZone_Leave"), ';');
    // With nothing to read, the tips would never report their end.
    isShowingTip = !lines.empty();
    SystemTipsUI::Instance().ShowTips(lines, {this, [this] { isShowingTip = false; }});
}

}  // namespace wm
