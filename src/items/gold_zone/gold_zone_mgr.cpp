/*
 * Mirrors the server's view of the player's gold zone. EnterReq and Exit just send requests; the
 * zone changes when a message comes in, which updates the state and then raises an event. On an
 * exit the zone is forgotten, the listeners are told and the leave action shows its texts. A
 * disconnect also forgets the zone, but raises no event here.
 */
#include "items/gold_zone/gold_zone_mgr.h"

#include "items/gold_zone/gold_zone_config.h"
#include "items/gold_zone/gold_zone_leave_action.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/gold_zone.pb.h"

namespace wm {

WM_GAME_MODULE(GoldZoneMgr);

void GoldZoneMgr::Init() {
    leaveAction = MakeRef<GoldZoneLeaveAction>();
    LoginMgr::Instance().OnDisConnecAction.Add(this, &GoldZoneMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_GOLDZONE_INFO_SYNC, this, &GoldZoneMgr::onGoldZoneInfoSync);
    net.RegMsgAction(MSG_GOLDZONE_EXIT_RES, this, &GoldZoneMgr::onGoldZoneExitSync);
    net.RegMsgAction(MSG_GOLDZONE_AUTOFIGHT_RES, this, &GoldZoneMgr::onAutoFightRes);
}

void GoldZoneMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    leaveAction = nullptr;
}

void GoldZoneMgr::OnDisConnecAction() {
    ForgetZone();
    todayFightCnt = 0;
}

void GoldZoneMgr::EnterReq(std::uint32_t id, bool isUseItem) const {
    // Nothing is sent from inside a zone or for an id without a config row.
    if (IsInGoldStoneZone() || !GoldZoneConfigMgr::Instance().GetConfig(id)) {
        return;
    }
    MSG::MsgGoldZoneEnterReq request;
    request.id = id;
    request.isUseItem = isUseItem;
    NetMgr::Instance().SendMsg(MSG_GOLDZONE_ENTER_REQ, request);
}

void GoldZoneMgr::Exit() const {
    if (IsInGoldStoneZone()) {
        NetMgr::Instance().SendMsg(MSG_GOLDZONE_EXIT_REQ, MSG::MsgGoldStoneZoneExitReq());
    }
}

void GoldZoneMgr::onGoldZoneInfoSync(Ref<MSG::MsgGoldZoneInfoSync> sync) {
    todayFightCnt = sync->todayEnterCnt;
    isEntered = sync->isEntered;
    // An id of 0 means no zone. IsInGoldStoneZone goes by this reference, so leaving it empty is
    // what marks the player as outside.
    goldZoneCfg = sync->id != 0 ? GoldZoneConfigMgr::Instance().GetConfig(sync->id) : nullptr;
    winNpcIdList = sync->winNpc;
    OnGoldZoneInfoAction();
}

void GoldZoneMgr::onGoldZoneExitSync() {
    // Comes first, so that a listener to the exit event finds IsInGoldStoneZone false.
    ForgetZone();
    OnGoldZoneExitAction();
    leaveAction->ShowLeaveAction();
}

void GoldZoneMgr::onAutoFightRes(Ref<MSG::MsgGoldZoneAutoFightRes> reply) {
    OnAutoFightResAction(reply);
}

void GoldZoneMgr::ForgetZone() {
    goldZoneCfg = nullptr;
    winNpcIdList.clear();
}

}  // namespace wm
