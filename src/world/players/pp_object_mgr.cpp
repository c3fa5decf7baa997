/*
 * Queues the players the server announces and turns them into scene objects, at most one per
 * interval. A sync message puts a record in the waiting list, Run moves the one nearest to the own
 * player from there into the dictionary of those present, and a leave message takes the id out of
 * whichever holds it. An id is therefore in one of the two at most, and the handlers rely on that.
 */
#include "world/players/pp_object_mgr.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "net/net_mgr.h"
#include "protocol/world/proxy_player.pb.h"
#include "protocol/world/walk.pb.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/proxy_player_object.h"

namespace wm {

void PPObjectMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    // The server names everyone anew, but says nothing of those who left while the connection was down.
    net.OnConnectSuccEvent.Add(this, [this] {
        // The objects go first, while the dictionary still has their ids; Clear empties it without
        // touching the registry.
        for (const std::uint32_t id : proxyPlayerObjDict.Keys()) {
            SceneObjectMgr::Instance().RemoveObject(eSceneNodeType::eGOT_Player, id);
        }
        Clear();
    });
    net.RegMsgAction(MSG_PROXYPLAYER_OBJECT_SYNC, this, &PPObjectMgr::OnProxyPlayerObjectSync);
    net.RegMsgAction(MSG_PROXYPLAYER_CHANGE_FOLLOWPET_SYNC, this, &PPObjectMgr::onChangeFollowPet);
    net.RegMsgAction(MSG_LEAVE_SYNC, this, &PPObjectMgr::OnLeaveSync);
}

void PPObjectMgr::Release() {
    NetMgr::Instance().OnConnectSuccEvent.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void PPObjectMgr::Run() {
    const Ref<PlayerObject> self = PlayerMgr::Instance().GetPlayerObject();
    // Without the own player there is no point to measure from, so the queue is kept until there
    // is one.
    if (ppObjMsgList.empty() || Time::Now() - lastCreatePPObjTime < CREATE_PP_OBJECT_INTERVAL || !self) {
        return;
    }
    // Out of the queue first, so that one who cannot be made does not hold up the rest.
    const Ref<MSG::ProxyPlayerObject> nearest = NearestWaiting(self->GetPosition());
    ppObjMsgList.Remove(nearest->id);
    // Stamped before the attempt, so a creation that fails uses up the interval as well.
    lastCreatePPObjTime = Time::Now();
    Create(nearest);
}

void PPObjectMgr::Clear() {
    ppObjMsgList.clear();
    proxyPlayerObjDict.clear();
    // With a stamp of 0 the next creation waits only if the clock itself reads less than the
    // interval.
    lastCreatePPObjTime = 0;
}

Ref<MSG::ProxyPlayerObject> PPObjectMgr::NearestWaiting(Vec3 position) const {
    Ref<MSG::ProxyPlayerObject> nearest;
    float least = 0;
    for (const auto& [id, info] : ppObjMsgList) {
        // Squared distances sort as plain ones do and spare the root. A tie goes to the later
        // arrival: of 9, 4 and 4 the third is taken. The result is null only for an empty list,
        // which Run has ruled out before it reads the id.
        const float distance = SqrGroundDistance(PositionOf(*info), position);
        if (!nearest || distance <= least) {
            nearest = info;
            least = distance;
        }
    }
    return nearest;
}

void PPObjectMgr::Create(const Ref<MSG::ProxyPlayerObject>& info) {
    const Ref<ProxyPlayerObject> player = SceneObjectMgr::Instance().CreateProxyPlayerObject(info);
    if (!player) {
        Log::Error("Another player has the own player's id {0}", info->id);
        return;
    }
    // Recorded only once the object exists, so a player who could not be made may be queued again
    // by a later sync.
    proxyPlayerObjDict.Set(info->id, info);
    player->SetPosition(PositionOf(*info));
    player->SetSpeed(info->speed);
}

void PPObjectMgr::OnProxyPlayerObjectSync(Ref<MSG::ProxyPlayerObjectSync> sync) {
    const Ref<MSG::ProxyPlayerObject> info = sync->ppObject;
    // Records that fail the check never reach the queue. For someone already waiting, TryAdd keeps
    // the first record and the place in line.
    if (!proxyPlayerObjDict.Contains(info->id) &&
        PlayerBaseObject::CheckDescription(info->id, info->roletype, PositionOf(*info), info->speed)) {
        ppObjMsgList.TryAdd(info->id, info);
    }
}

void PPObjectMgr::onChangeFollowPet(Ref<MSG::MsgPPObjectChangeFollowPetSync> sync) {
    const Ref<SceneObject> object =
        SceneObjectMgr::Instance().GetObject(eSceneNodeType::eGOT_Player, sync->playerId);
    if (const Ref<ProxyPlayerObject> player = object.As<ProxyPlayerObject>()) {
        // Stored before the creation, which takes the pet from the player's record.
        player->SetFollowPetInfo(sync->followPetInfo);
        player->CreateFollowPet();
    } else {
        Log::Info("The pet of player {0}, who is not in the world, has changed", sync->playerId);
    }
}

void PPObjectMgr::OnLeaveSync(Ref<MSG::LeaveSync> sync) {
    if (static_cast<eSceneNodeType>(sync->objecttype) != eSceneNodeType::eGOT_Player) {
        return;
    }
    // Someone in the world leaves the dictionary and the registry; someone still waiting only
    // leaves the queue, so that no object is made later for a player who has gone.
    if (proxyPlayerObjDict.Remove(sync->objid)) {
        SceneObjectMgr::Instance().RemoveObject(eSceneNodeType::eGOT_Player, sync->objid);
    } else if (!ppObjMsgList.Remove(sync->objid)) {
        Log::Info("The unknown player {0} has left", sync->objid);
    }
}

}  // namespace wm
