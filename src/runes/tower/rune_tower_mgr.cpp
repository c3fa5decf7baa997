/*
 * Holds the player's tower progress as the server reports it. A base info sync replaces the whole
 * record, whereas tower info and auto fight replies are not stored but passed on through events.
 * Progress is dropped on disconnect, so a later login does not begin with the old values.
 */
#include "runes/tower/rune_tower_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/rune_tower.pb.h"

namespace wm {

WM_GAME_MODULE(RuneTowerMgr);

void RuneTowerMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_RUNETOWER_BASEINFO_SYNC, this, &RuneTowerMgr::onBaseInfoSync);
    net.RegMsgAction(MSG_RUNETOWER_TOWER_INFO_RES, this, &RuneTowerMgr::onTowerInfoRes);
    net.RegMsgAction(MSG_RUNTOWER_AUTOFIGHT_RES, this, &RuneTowerMgr::onAutoFightRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &RuneTowerMgr::OnDisConnecAction);
}

void RuneTowerMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

void RuneTowerMgr::OnDisConnecAction() {
    todayAutoFightCnt = 0;
    towerTypeDict.clear();
}

Ref<MSG::MsgRuneTowerTypeInfo> RuneTowerMgr::GetRuneTowerInfo(std::uint32_t towerType) const {
    return towerTypeDict.Get(towerType);
}

std::uint32_t RuneTowerMgr::GetTowerTypeMaxLayer(std::uint32_t towerType) const {
    const Ref<MSG::MsgRuneTowerTypeInfo> tower = GetRuneTowerInfo(towerType);
    return tower ? tower->maxLayer : 1;
}

void RuneTowerMgr::onBaseInfoSync(Ref<MSG::MsgRuneTowerBaseInfoSync> sync) {
    todayAutoFightCnt = sync->todayAutoFightCnt;
    // Emptied before filling, so a tower that the new sync leaves out does not keep its earlier
    // record.
    towerTypeDict.clear();
    // A tower listed twice keeps its last record.
    for (const Ref<MSG::MsgRuneTowerTypeInfo>& tower : sync->towerTypeInfo) {
        towerTypeDict.Set(tower->towerType, tower);
    }
    // Raised last, when both the count and the towers are new, so listeners can read them through
    // the getters.
    OnBaseInfoAction();
}

void RuneTowerMgr::onTowerInfoRes(Ref<MSG::MsgRuneTowerTowerInfoRes> reply) {
    // A null reply stops here and raises no event.
    if (reply) {
        OnTowerInfoResAction(reply);
    }
}

void RuneTowerMgr::onAutoFightRes(Ref<MSG::MsgRuneTowerAutoFightRes> reply) {
    if (reply) {
        OnAutoFightResAction(reply);
    }
}

}  // namespace wm
