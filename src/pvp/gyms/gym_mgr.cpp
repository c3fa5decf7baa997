/*
 * Follows the player's gym visit from server messages and tells listeners when it starts, finishes
 * or is quit. The requests only send; gymCfg, which decides whether the player counts as inside,
 * changes when a message or a disconnect comes in. Finish counts are kept apart from the visit, in
 * gymInfoDict, and the passed checks read them from there.
 */
#include "pvp/gyms/gym_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/world/gym.pb.h"
#include "pvp/gyms/gym_config.h"

namespace wm {

WM_GAME_MODULE(GymMgr);

void GymMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_GYM_ENTER_RES, this, &GymMgr::onEnterGymRes);
    net.RegMsgAction(MSG_GYM_QUIT_RES, this, &GymMgr::onQuitGymRes);
    net.RegMsgAction(MSG_GYM_PROCRESS_SYNC, this, &GymMgr::onProcressSync);
    net.RegMsgAction(MSG_GYM_FINISHED_SYNC, this, &GymMgr::onFinishedSync);
    net.RegMsgAction(MSG_GYM_INFO_SYNC, this, &GymMgr::onGymInfoSync);
    net.RegMsgAction(MSG_GYM_IN_GYM_BATTLE_SYNC, this, &GymMgr::onGymBattleSync);
    net.RegMsgAction(MSG_GYM_AUTOFIGHT_RES, this, &GymMgr::onAutoFightRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &GymMgr::OnDisConnecAction);
}

void GymMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

void GymMgr::EnterReq(std::uint32_t gymId) {
    if (!GymConfigMgr::Instance().GetConfig(gymId)) {
        return;
    }
    MSG::MsgGymEnterReq request;
    request.gymId = gymId;
    NetMgr::Instance().SendMsg(MSG_GYM_ENTER_REQ, request);
}

void GymMgr::QuitReq() {
    NetMgr::Instance().SendMsg(MSG_GYM_QUIT_REQ, MSG::MsgGymQuitReq());
}

std::uint32_t GymMgr::GetPassedTime() const {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // The values are unsigned: with now 100 and entry 103 a plain subtraction would wrap to a huge
    // number instead of giving 0.
    return now > enterTime ? now - enterTime : 0;
}

bool GymMgr::IsPassedThisGym() const {
    // Looks at the whole scene, so a finish at one difficulty also counts for the others there.
    return gymCfg && IsPassedGymBySceneId(gymCfg->SceneId);
}

bool GymMgr::IsPassedGymBySceneId(std::uint32_t sceneId) const {
    return AnyPassed(GymConfigMgr::Instance().GetGymConfigListBySceneId(sceneId));
}

bool GymMgr::IsPassedGymByGymIndex(std::uint32_t gymIndex) const {
    return AnyPassed(GymConfigMgr::Instance().GetGymConfigListByGymIndex(gymIndex));
}

bool GymMgr::AnyPassed(const List<Ref<GymConfig>>& rows) const {
    return rows.Any([this](const Ref<GymConfig>& row) { return GetGymFinishedCnt(row->ID) != 0; });
}

std::uint32_t GymMgr::GetGymFinishedCnt(std::uint32_t gymId) const {
    const Ref<MSG::MsgGymInfo> info = GetGymInfo(gymId);
    // A gym the server has sent no info for counts as never finished.
    return info ? info->finishCnt : 0;
}

void GymMgr::onEnterGymRes(Ref<MSG::MsgGymEnterRes> reply) {
    // The last visit's state is cleared before the lookup, so it is gone even if the table lacks
    // the gym and no start is announced.
    progress = 0;
    defeatedNpcList.clear();
    gymCfg = GymConfigMgr::Instance().GetConfig(reply->gymId);
    if (!gymCfg) {
        return;
    }
    // Must be set before the event: TimeCountUI reads the passed time inside its handler.
    enterTime = ServerTimeMgr::Instance().GetServerTimestamp();
    OnGymStartAction();
}

void GymMgr::onQuitGymRes(Ref<MSG::MsgGymQuitRes>) {
    // Cleared first, so listeners to the quit already see the player outside.
    gymCfg = nullptr;
    OnGymQuitAction();
}

void GymMgr::onProcressSync(Ref<MSG::MsgGymProcressSync> sync) {
    gymCfg = GymConfigMgr::Instance().GetConfig(sync->gymCfgId);
    progress = sync->progress;
    // The sync adds to the beaten NPCs, skipping known ones, but replaces the progress. With 7
    // stored, a sync of 7 and 9 leaves 7, 9.
    for (const std::uint32_t npc : sync->defeatedNpc) {
        if (!defeatedNpcList.Contains(npc)) {
            defeatedNpcList.push_back(npc);
        }
    }
}

void GymMgr::onFinishedSync(Ref<MSG::MsgGymFinishedSync> sync) {
    // Raised before gymCfg is cleared, unlike on quitting, so listeners can still ask which gym
    // was finished.
    OnGymFinishedAction(sync);
    gymCfg = nullptr;
}

void GymMgr::onGymInfoSync(Ref<MSG::MsgGymInfoSync> sync) {
    for (const Ref<MSG::MsgGymInfo>& info : sync->gymInfo) {
        // Gyms missing from the sync keep their earlier info; the event comes once, after all
        // entries are stored.
        gymInfoDict.Set(info->gymId, info);
    }
    OnGymInfoUpdateAction();
}

void GymMgr::onGymBattleSync(Ref<MSG::MsgGymInGymBattleSync> sync) {
    gymCfg = GymConfigMgr::Instance().GetConfig(sync->gymCfgId);
    if (!gymCfg) {
        return;
    }
    // The server's start time is used here, not the current time, so a visit begun 60 seconds ago
    // shows 60 and not 0.
    enterTime = sync->startTime;
    OnGymStartAction();
}

void GymMgr::onAutoFightRes(Ref<MSG::MsgGymAutoFightRes> reply) {
    OnAutoFightResAction(reply);
}

// The finish counts stay until the next info sync replaces them.
void GymMgr::OnDisConnecAction() {
    // No quit event is raised here, so whatever must close on a lost connection has to listen for
    // the disconnect itself, as TimeCountUI does.
    progress = 0;
    defeatedNpcList.clear();
    gymCfg = nullptr;
}

}  // namespace wm
