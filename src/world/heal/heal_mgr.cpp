/*
 * Sends heal requests, keeps the time of the next free heal and holds the player still while the
 * success tip shows. The hold is a walk check that Init registers with WalkMgr and Release
 * removes. Server messages drive the rest: one updates the time, one starts the tip and one starts
 * an automatic walk to the position it carries.
 */
#include "world/heal/heal_mgr.h"

#include "config/msg_cfg_tool.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/world/heal.pb.h"
#include "ui/boxes/system_tips_ui.h"
#include "world/effects/sound_mgr.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"

namespace wm {

WM_GAME_MODULE(HealMgr);

void HealSuccessShowAction::Show() {
    const std::string text = MsgCfgTool::GetMsgByMsgId("Shortcut_Heal");
    SoundMgr::Instance().PlaySFX("SFX_HEALED");
    // Set before ShowTips, so that an end callback run inside that call would still have the last
    // word.
    isCanWalk = false;
    SystemTipsUI::Instance().ShowTips({text}, {this, [this] { Reset(); }});
}

bool HealSuccessShowAction::IsCanWalk() {
    // Tips shown over the heal's drop its end unrun; the hold then ends when the tips are gone, not never.
    if (!isCanWalk && !SystemTipsUI::Instance().IsVisible()) {
        Reset();
    }
    return isCanWalk;
}

void HealMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_HEAL_INFO_SYNC, this, &HealMgr::onInfoSync);
    net.RegMsgAction(MSG_HEAL_HEAL_RES, this, &HealMgr::onHealRes);
    net.RegMsgAction(MSG_HEAL_FLY_VKCENTER_RES, this, &HealMgr::onFlyVKCenterRes);
    // WalkMgr gets the address of a member, so Release has to take it back while this object still
    // exists.
    WalkMgr::Instance().RegCheckCanWalk(&healShowAction);
}

void HealMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    WalkMgr::Instance().UnRegCheckCanWalk(&healShowAction);
    healShowAction.Reset();
}

std::uint32_t HealMgr::GetLeftSeconds() const {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // Comparing first keeps the unsigned subtraction from wrapping: 100 - 130 would give over four
    // billion seconds instead of 0.
    return nextFreeTimeStamp > now ? nextFreeTimeStamp - now : 0;
}

void HealMgr::HealReq(bool isCostDiamond) {
    // Only the paid request is checked here; a free one is sent even while seconds remain.
    if (isCostDiamond && GetLeftSeconds() == 0) {
        return;
    }
    MSG::MsgHealHealReq request;
    request.isCostDiamond = isCostDiamond;
    NetMgr::Instance().SendMsg(MSG_HEAL_HEAL_REQ, request);
}

void HealMgr::onInfoSync(Ref<MSG::MsgHealInfoSync> res) {
    nextFreeTimeStamp = res->nextFreeTimetamp;
}

void HealMgr::onHealRes(Ref<MSG::MsgHealHealRes>) {
    healShowAction.Show();
}

void HealMgr::onFlyVKCenterRes(Ref<MSG::MsgHealFlyVKCenterRes> res) {
    const int sceneId = static_cast<int>(res->sceneId);
    const Vec3 position{static_cast<float>(res->scenePosX), static_cast<float>(res->scenePosY),
                        static_cast<float>(res->scenePosZ)};
    AutoWalkMgr::Instance().WalkToScenePos(sceneId, position);
}

}  // namespace wm
