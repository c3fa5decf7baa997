/*
 * Follows a touch on another player through to its selection, and answers requests for a player's
 * details from a short-lived cache or from the server. A touch sets the target, which is reported
 * at once when in reach and otherwise when the walk ends; removing an object, clicking on nothing
 * or losing the connection drops it. Details reach listeners through one event, whether cached or
 * fresh, and the second tick throws out old ones. Who is present is left to the queue in ppObjMgr,
 * driven from Run.
 */
#include "world/players/proxy_player_mgr.h"

#include "engine/base/clock.h"
#include "engine/base/pending.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/player_info.pb.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/target_scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/proxy_player_object.h"

namespace wm {
namespace {

// Compared squared, as 3.24: an offset of 1 by 1.4 on the ground gives 2.96 and is in reach, 1 by
// 1.5 gives 3.25 and is not.
constexpr float kSelectRange = 1.8F;

List<Ref<ProxyPlayerObject>> OtherPlayers() {
    List<Ref<ProxyPlayerObject>> others;
    for (const auto& [id, object] : SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Player)) {
        // The cast leaves out objects of the player type that are not a ProxyPlayerObject.
        if (const Ref<ProxyPlayerObject> other = object.As<ProxyPlayerObject>()) {
            others.push_back(other);
        }
    }
    return others;
}

}  // namespace

WM_GAME_MODULE(ProxyPlayerMgr);

void ProxyPlayerMgr::Init() {
    ppObjMgr.Init();
    LoginMgr::Instance().OnDisConnecAction.Add(this, &ProxyPlayerMgr::OnDisConnecAction);
    TimeMgr::Instance().RegisterTimeModule(this);
    NetMgr::Instance().RegMsgAction(MSG_PROXYPLAYER_INFO_RES, this, &ProxyPlayerMgr::onProxyPlayerInfoRes);
    TargetSceneObjectMgr& targets = TargetSceneObjectMgr::Instance();
    targets.OnClickedEmptyAction.Add(this, &ProxyPlayerMgr::ClearTarget);
    targets.OnSelectedTargetAction.Add(this, &ProxyPlayerMgr::OnSelectedTargetAction);
    // Whichever object is removed, the target is let go, so a walk still under way ends without a
    // selection.
    SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, [this](Ref<SceneObject>) { ClearTarget(); });
}

void ProxyPlayerMgr::Release() {
    ppObjMgr.Release();
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    TimeMgr::Instance().UnRegisterTimeModule(this);
    NetMgr::Instance().UnRegMsgActions(this);
    TargetSceneObjectMgr::Instance().OnClickedEmptyAction.RemoveAll(this);
    TargetSceneObjectMgr::Instance().OnSelectedTargetAction.RemoveAll(this);
    SceneObjectMgr::Instance().OnRemoveObjectAction.RemoveAll(this);
}

void ProxyPlayerMgr::OnDisConnecAction() {
    ppObjMgr.Clear();
    ClearTarget();
}

void ProxyPlayerMgr::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second) {
        return;
    }
    for (const std::uint64_t dbid : proxyPlayerInfoDict.Keys()) {
        // Tested once a second, so an entry may outlive its 30 seconds by up to about one: stored
        // at 10.5, it stays at the tick of 40 (29.5) and goes at that of 41 (30.5).
        if (Time::Now() - proxyPlayerInfoDict.At(dbid).startTime >= PROXYPLAYER_INFO_CACHED_SECONDS) {
            proxyPlayerInfoDict.Remove(dbid);
        }
    }
}

void ProxyPlayerMgr::ProxyPlayerInfoReq(std::uint64_t dbid, eProxyPlayerType reqType) {
    if (const Ref<MSG::MsgProxyPlayerInfoRes> cached = proxyPlayerInfoDict.Get(dbid).msgProxyPlayerInfo) {
        // The cached reply is a shared object, so it is marked with the present request type
        // before the listeners read it.
        cached->reqType = static_cast<std::uint32_t>(reqType);
        OnProxyPlayerInfoResAction(cached);
        return;
    }
    MSG::MsgProxyPlayerInfoReq request;
    request.playerId = dbid;
    request.reqType = static_cast<std::uint32_t>(reqType);
    NetMgr::Instance().SendMsg(MSG_PROXYPLAYER_INFO_REQ, request);
}

void ProxyPlayerMgr::onProxyPlayerInfoRes(Ref<MSG::MsgProxyPlayerInfoRes> reply) {
    // The age counts from the arrival of the reply, not from the request, and a newer reply starts
    // it anew.
    proxyPlayerInfoDict.Set(reply->playerId, {Time::Now(), reply});
    OnProxyPlayerInfoResAction(reply);
}

int ProxyPlayerMgr::GetFollowPetCount() const {
    return OtherPlayers().FindAll([](const auto& other) { return other->GetFollowPet() != nullptr; }).Count();
}

void ProxyPlayerMgr::EnableFollowPet(bool enable) {
    for (const Ref<ProxyPlayerObject>& other : OtherPlayers()) {
        // Each player applies the pet limit for itself in CreateFollowPet, so enabling need not
        // give everyone a pet.
        if (enable) {
            other->CreateFollowPet();
        } else {
            other->CloseFollowPet();
        }
    }
}

void ProxyPlayerMgr::OnSelectedTargetAction(Ref<SceneObject> sceneObj, Vec3 hitPos) {
    // Null for anything but another player, so touching something else drops the earlier target
    // and starts no walk.
    targetObject = sceneObj.As<ProxyPlayerObject>();
    if (IsProxyPlayerInRange()) {
        onWalkFinishedAction(true, false);
    } else if (targetObject) {
        AutoWalkMgr::Instance().WalkToCurScenePosition(hitPos, {this, &ProxyPlayerMgr::onWalkFinishedAction});
    }
}

void ProxyPlayerMgr::onWalkFinishedAction(bool, bool) {
    // Measured before the exchange below empties the target, which the check reads. The distance
    // decides and not the flags: a walk cut short within reach still selects. The target is
    // emptied before the event, so one set by a listener is not wiped.
    const bool isInRange = IsProxyPlayerInRange();
    const Ref<ProxyPlayerObject> target = std::exchange(targetObject, nullptr);
    if (isInRange) {
        OnProxyPlayerSelectedAction(target);
    }
}

bool ProxyPlayerMgr::IsProxyPlayerInRange() const {
    const Ref<PlayerObject> self = PlayerMgr::Instance().GetPlayerObject();
    return self && targetObject &&
           SqrGroundDistance(self->GetPosition(), targetObject->GetPosition()) <= kSelectRange * kSelectRange;
}

}  // namespace wm
