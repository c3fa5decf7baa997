/*
 * Follows the server through one round of fishing: the request methods only send, and the state
 * moves when a message comes back. A reply to the cast sets eFS_Start, a bite sets eFS_Hook, and a
 * timeout or the answer to the pull returns to eFS_None. These handlers set the state first and
 * then drive fishShowHandler. Walking keeps fishAreaCfgId up to date, and both requests need it.
 */
#include "world/field/fishing/fish_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/fishing.pb.h"
#include "world/movement/walk_mgr.h"
#include "world/movement/walk_tool.h"

namespace wm {

WM_GAME_MODULE(FishMgr);

using enum eFishingState;

void FishMgr::Init() {
    clear();
    fishShowHandler.Init();
    WalkMgr::Instance().OnWalkPostionAction.Add(this, &FishMgr::OnWalkPostion);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &FishMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_SCENE_FISH_RES, this, &FishMgr::OnFishRes);
    net.RegMsgAction(MSG_SCENE_FISH_HOOK_SYNC, this, &FishMgr::OnHookSync);
    net.RegMsgAction(MSG_SCENE_FISH_TIMEPASSED_SYNC, this, &FishMgr::OnTimePassedSync);
    net.RegMsgAction(MSG_SCENE_FISH_ACTION_RES, this, &FishMgr::OnActionRes);
    net.RegMsgAction(MSG_FISH_INFO_SYNC, this, &FishMgr::OnFishInfoSync);
}

void FishMgr::Release() {
    fishShowHandler.Release();
    WalkMgr::Instance().OnWalkPostionAction.RemoveAll(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void FishMgr::FishReq() const {
    if (fishingState != eFS_None || fishAreaCfgId == 0 || selectedRodParam == 0) {
        return;
    }
    MSG::MsgSceneFishReq request;
    request.fishCfgId = fishAreaCfgId;
    NetMgr::Instance().SendMsg(MSG_SCENE_FISH_REQ, request);
}

void FishMgr::ActionReq() const {
    if (fishingState != eFS_None && fishAreaCfgId != 0) {
        NetMgr::Instance().SendMsg(MSG_SCENE_FISH_ACTION_REQ, MSG::MsgSceneFishActionReq());
    }
}

void FishMgr::SetState(eFishingState state) {
    fishingState = state;
    // Raised even when the state stays the same, so a clear while idle still reaches the
    // listeners.
    OnChangeFishingStateAction(state);
}

void FishMgr::clear() {
    SetState(eFS_None);
}

// Moving from one fishing row straight into another keeps the first.
void FishMgr::OnWalkPostion(Vec3) {
    const std::uint32_t now = WalkTool::GetCurFishCfgId();
    // Only a change between none and some area counts: 0 to 5 enters, 5 to 0 leaves, and 5 to 7
    // keeps 5 without an event.
    if (now != 0 && fishAreaCfgId == 0) {
        fishAreaCfgId = now;
        OnEnterFishAreaAction();
    } else if (now == 0 && fishAreaCfgId != 0) {
        // Zeroed before the two events below, so their listeners already see that there is no
        // area.
        fishAreaCfgId = 0;
        clear();
        OnExitFishAreaAction();
    }
}

// The next login starts from the shore: the rod is put away and walking is free again.
void FishMgr::OnDisConnecAction() {
    clear();
    fishShowHandler.Cancel();
}

void FishMgr::OnFishRes(Ref<MSG::MsgSceneFishRes> reply) {
    // The server's row replaces the one found by walking, so the show turns the player to the area
    // that the server answered for.
    fishAreaCfgId = reply->fishCfgId;
    SetState(eFS_Start);
    fishShowHandler.Fish(selectedRodParam, fishAreaCfgId);
}

void FishMgr::OnHookSync(Ref<MSG::MsgSceneFishHookSync>) {
    SetState(eFS_Hook);
    fishShowHandler.Hook();
}

void FishMgr::OnTimePassedSync(Ref<MSG::MsgSceneFishTimePassedSync>) {
    clear();
    fishShowHandler.Cancel();
}

void FishMgr::OnActionRes(Ref<MSG::MsgSceneFishActionRes> reply) {
    // The manager is idle again at once, but the show handler goes on blocking walking until its
    // pull has played out.
    clear();
    fishShowHandler.Action(*reply);
}

void FishMgr::OnFishInfoSync(Ref<MSG::MsgFishInfoSync> sync) {
    // 0 stands for no rod, and FishReq then sends nothing.
    selectedRodParam = sync->selectRodParam;
    OnChangeFishInfoAction();
}

}  // namespace wm
