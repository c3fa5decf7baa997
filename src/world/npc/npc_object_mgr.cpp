/*
 * Turns server messages into NPCs that appear in the scene and leave it. An object sync only
 * records the NPC in npcObjectDict; a status sync then queues that record, so it has to come
 * second. Run takes one queue entry per interval and, for a visible NPC not yet in the scene,
 * starts a coroutine that builds it once the scene has settled. NPCs that leave or turn hidden
 * wait in deleteNpcIdList until no fight and no veto holds them. A new sync for the same id takes
 * it off that list.
 */
#include "world/npc/npc_object_mgr.h"

#include <limits>

#include "battle/fight_mgr.h"
#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "net/net_mgr.h"
#include "protocol/world/npc.pb.h"
#include "protocol/world/walk.pb.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/check_delete_npc.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr eSceneNodeType kNpc = eSceneNodeType::eGOT_Npc;

float GameTime() {
    return static_cast<float>(Time::Now());
}

bool IsSceneSettled() {
    return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene();
}

}  // namespace

void NpcObjectMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_NPC_OBJECT_SYNC, this, &NpcObjectMgr::OnNpcObjectSync);
    net.RegMsgAction(MSG_LEAVE_SYNC, this, &NpcObjectMgr::OnLeaveSync);
    net.RegMsgAction(MSG_NPC_STATUS_SYNC, this, &NpcObjectMgr::OnNpcStatusSync);
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &NpcObjectMgr::OnStartSwitchGameStageAction);
}

void NpcObjectMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
}

void NpcObjectMgr::Run() {
    // In this order, an NPC that CreateStep finds hidden can be removed by DeletePass in the same
    // call.
    CreateStep();
    DeletePass();
}

void NpcObjectMgr::Clear() {
    // A creation that waits for the scene must not bring back an NPC that is forgotten.
    for (const auto& [id, info] : npcObjectDict) {
        info->createTask.Stop();
    }
    npcObjMsgList.clear();
    npcObjectDict.clear();
    deleteNpcIdList.clear();
    // Lets the next queued entry go ahead without waiting out the interval.
    lastCreateNpcObjTime = 0;
}

void NpcObjectMgr::RegCheckCanWalk(ICheckDeleteNpc* check) {
    // A check is held once, however often it registers. The list keeps a bare pointer, so a check
    // must unregister before it is destroyed.
    if (check && !checkCanDeleteList.Contains(check)) {
        checkCanDeleteList.push_back(check);
    }
}

void NpcObjectMgr::UnRegCheckCanWalk(ICheckDeleteNpc* check) {
    checkCanDeleteList.Remove(check);
}

bool NpcObjectMgr::IsCanDeleteNpc(std::uint32_t npcId) const {
    if (FightMgr::Instance().IsInFight()) {
        return false;
    }
    // Walks a copy, so a check may register or unregister from inside IsCanDelete without
    // upsetting the loop.
    for (ICheckDeleteNpc* check : List<ICheckDeleteNpc*>(checkCanDeleteList)) {
        if (!check->IsCanDelete(npcId)) {
            return false;
        }
    }
    return true;
}

void NpcObjectMgr::OnNpcObjectSync(Ref<MSG::NpcObjectSync> sync) {
    if (!sync->npcObject) {
        return;
    }
    const Ref<MSG::NpcObject> npc = sync->npcObject;
    // Done before the position is tested, so even a sync that is then turned down cancels a
    // pending removal.
    RemoveFromDeleteList(npc->id);
    // A NaN would fail the distance comparison in NearestEntry, so such a position is kept out of
    // the records.
    if (!IsFinite(PositionOf(*npc))) {
        Log::Error("The position of NPC {0} is not finite", npc->id);
        return;
    }
    // An id that is already known keeps its record, along with its status and its creation task.
    npcObjectDict.TryAdd(npc->id, MakeRef<NpcObjectMsgInfo>(NpcObjectMsgInfo{npc, nullptr, {}}));
}

void NpcObjectMgr::OnNpcStatusSync(Ref<MSG::MsgNpcStatusSync> sync) {
    RemoveFromDeleteList(sync->npcId);
    const Ref<NpcObjectMsgInfo>* info = npcObjectDict.Find(sync->npcId);
    if (!info) {
        Log::Debug("OnNpcStatusSync {0}", sync->npcId);
        return;
    }
    (*info)->npcStatusSync = sync;
    // Old entries go first, so an id is queued once at most and its newest status puts it at the
    // end.
    RemoveQueueEntries(sync->npcId);
    npcObjMsgList.push_back(*info);
}

void NpcObjectMgr::OnLeaveSync(Ref<MSG::LeaveSync> sync) {
    if (static_cast<eSceneNodeType>(sync->objecttype) == kNpc) {
        AddToDeleteList(sync->objid);
    }
}

void NpcObjectMgr::OnStartSwitchGameStageAction(eGameStage /*targetStage*/, eGameStage curStage) {
    // When a fight is the stage being left, the waiting removals stay listed for DeletePass. On
    // other switches they are carried out at once, with no veto asked.
    if (curStage == eGameStage::eGS_Fight) {
        return;
    }
    const List<std::uint32_t> leaving = std::exchange(deleteNpcIdList, {});
    for (const std::uint32_t id : leaving) {
        RemoveNpc(id);
    }
}

void NpcObjectMgr::CreateStep() {
    // Ten queued entries need at least nine intervals after the first, 9 * 0.35 = 3.15 seconds. An
    // entry that only refreshes a status uses up its turn too.
    if (npcObjMsgList.empty() || GameTime() - lastCreateNpcObjTime < CREATE_NPC_OBJECT_INTERVAL) {
        return;
    }
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    if (!player) {
        return;
    }
    const std::size_t chosen = NearestEntry(player->GetPosition());
    const Ref<NpcObjectMsgInfo> info = npcObjMsgList[static_cast<std::ptrdiff_t>(chosen)];
    const std::uint32_t id = info->msgNpcObject->id;
    const Ref<NpcObject> npc = SceneObjectMgr::Instance().GetNpcObject(id);
    // A record without a status counts as hidden.
    const bool isVisible = info->npcStatusSync && info->npcStatusSync->isVisible;
    // An NPC in the scene takes the new status if visible and is listed for removal if hidden. One
    // not in the scene is built if visible, unless a task is already held for it. A hidden one
    // that is not there just loses its queue entry.
    if (npc && isVisible) {
        npc->SetMsgStatusInfo(info->npcStatusSync);
    } else if (npc) {
        AddToDeleteList(id);
    } else if (isVisible && !info->createTask) {
        info->createTask = CoDelegator::Coroutine(createNpcObjectCO(id), this);
    }
    npcObjMsgList.RemoveAt(static_cast<std::ptrdiff_t>(chosen));
    lastCreateNpcObjTime = GameTime();
}

// The queue must not be empty, since 0 is returned even then. Squared distances are enough for
// comparing: with 9, 4 and 4 the result is index 2.
std::size_t NpcObjectMgr::NearestEntry(Vec3 playerPos) const {
    float best = std::numeric_limits<float>::max();
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < npcObjMsgList.size(); ++i) {
        const MSG::NpcObject& npc = *npcObjMsgList[static_cast<std::ptrdiff_t>(i)]->msgNpcObject;
        const float distance = SqrGroundDistance(PositionOf(npc), playerPos);
        // Among equals the later one wins.
        if (distance <= best) {
            best = distance;
            chosen = i;
        }
    }
    return chosen;
}

Task NpcObjectMgr::createNpcObjectCO(std::uint32_t npcId) {
    // The wait can last many frames, in which the NPC may leave or turn hidden. That is why the
    // coroutine carries the id and looks the record up afterwards.
    while (!IsSceneSettled()) {
        co_await EndOfFrame();
    }
    // Only an NPC that is still announced, and still visible, is built.
    const Ref<NpcObjectMsgInfo> info = npcObjectDict.Get(npcId);
    if (info && info->npcStatusSync && info->npcStatusSync->isVisible) {
        createNpcObject(info);
    }
}

void NpcObjectMgr::createNpcObject(const Ref<NpcObjectMsgInfo>& info) const {
    const MSG::NpcObject& msg = *info->msgNpcObject;
    SceneObjectMgr& scene = SceneObjectMgr::Instance();
    // Checked again here because the object may have come into being during the wait.
    if (scene.GetObject(kNpc, msg.id) || !WalkMgr::Instance().GetSceneConfig()) {
        return;
    }
    const Ref<NpcConfig> row = NpcConfigMgr::Instance().GetConfig(msg.cfgId);
    if (!row) {
        return;
    }
    if (const Ref<NpcObject> npc = scene.CreateNpcObject(msg.id, row, PositionOf(msg))) {
        npc->SetMsgStatusInfo(info->npcStatusSync);
        npc->SetRotation(FromEuler(row->Rotation));
    }
}

void NpcObjectMgr::DeletePass() {
    if (deleteNpcIdList.empty()) {
        return;
    }
    // Walks a copy because the loop takes ids out of the list itself. Ids that are held back stay
    // listed and are tried again on the next Run.
    for (const std::uint32_t id : List<std::uint32_t>(deleteNpcIdList)) {
        if (IsCanDeleteNpc(id)) {
            RemoveNpc(id);
            deleteNpcIdList.Remove(id);
        }
    }
}

// Does not ask IsCanDeleteNpc; that is left to the caller.
void NpcObjectMgr::RemoveNpc(std::uint32_t npcId) {
    RemoveQueueEntries(npcId);
    if (const Ref<NpcObjectMsgInfo> info = npcObjectDict.Get(npcId)) {
        // Stopped before the record goes, so a creation still waiting cannot bring the NPC back.
        // Afterwards a status sync for this id is ignored until a new object sync records it.
        info->createTask.Stop();
        npcObjectDict.Remove(npcId);
    }
    try {
        SceneObjectMgr::Instance().RemoveObject(kNpc, npcId);
    } catch (const std::exception& error) {
        // One bad object must not hold up the others.
        Log::Debug("Removing NPC {0}: {1}", npcId, error.what());
    }
}

void NpcObjectMgr::AddToDeleteList(std::uint32_t npcId) {
    if (!deleteNpcIdList.Contains(npcId)) {
        deleteNpcIdList.push_back(npcId);
    }
}

void NpcObjectMgr::RemoveFromDeleteList(std::uint32_t npcId) {
    deleteNpcIdList.Remove(npcId);
}

void NpcObjectMgr::RemoveQueueEntries(std::uint32_t npcId) {
    npcObjMsgList.RemoveAll(
        [npcId](const Ref<NpcObjectMsgInfo>& info) { return info->msgNpcObject->id == npcId; });
}

}  // namespace wm
