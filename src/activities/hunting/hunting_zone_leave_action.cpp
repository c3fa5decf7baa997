#include "activities/hunting/hunting_zone_leave_action.h"

#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/string_tool.h"
#include "ui/boxes/tips_to_the_end.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

Task ShowWhenInTheWorld() {
    while (!StageMgr::Instance().IsInGameStage(eGameStage::eGS_Main)) {
        co_await NextFrame();
    }
    const std::string text = MsgCfgTool::GetMsgByMsgId("HuntingZone_Leave");
    co_await ShowTipsToTheEnd(StringTool::GetList<std::string>(text, ';'));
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

// A second exit while the tips show replaces them.
void HuntingZoneLeaveAction::ShowLeaveAction() {
    show.Stop();
    show = CoDelegator::Coroutine(ShowWhenInTheWorld(), this);
}

}  // namespace wm
