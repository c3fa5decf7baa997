/*
 * Keeps the world's objects in one table per kind, keyed by id, and gives them their turns. The
 * create methods refuse an id that is taken by returning null; otherwise they build the object,
 * prepare it and pass it to `Register`, which stores and announces it. Stage events hide and show
 * the objects together, while `RemoveObject` and a lost connection release them.
 */
#include "world/objects/scene_object_mgr.h"

#include "battle/fight_start_process_mgr.h"
#include "login/login_mgr.h"
#include "protocol/system/player.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "world/drops/drop_item_object.h"
#include "world/field/berries/berry_soft_soil_object.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/players/player_object.h"
#include "world/players/proxy_player_object.h"
#include "world/scene_pets/scene_pet_object.h"
#include "world/stage/stage_mgr.h"

namespace wm {

using enum eSceneNodeType;

WM_GAME_MODULE(SceneObjectMgr);

// An error in one object must not cost the others their turn.
template <class F>
void SceneObjectMgr::ForEachObject(F&& action) {
    for (const ObjectTable& table : objectDict) {
        for (const auto& entry : table) {
            // The copied reference keeps the object alive until the action is done. Actions must
            // not add or remove objects, since the tables are being walked.
            const Ref<SceneObject> object = entry.second;
            Guard("SceneObjectMgr", [&] { action(*object); });
        }
    }
}

void SceneObjectMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &SceneObjectMgr::ClearAll);
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.Add(this, &SceneObjectMgr::OnStartSwitchGameStageAction);
    stages.OnSwitchGameStageSuccessAction.Add(this, &SceneObjectMgr::OnSwitchGameStageSuccessAction);
    // Battles hide the world through this event, which is why the handler for stage switches does
    // not list `eGS_Fight`.
    FightStartProcessMgr::Instance().OnEnterFightStageAction.Add(this, &SceneObjectMgr::StopAndHideAll);
}

void SceneObjectMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    FightStartProcessMgr::Instance().OnEnterFightStageAction.RemoveAll(this);
    objectDict = {};
}

void SceneObjectMgr::Run() {
    ForEachObject([](SceneObject& object) { object.Run(); });
}

Ref<PlayerObject> SceneObjectMgr::CreatePlayerObject(const MSG::PlayerSelfInfoSync& info) {
    // The own player and the proxies share one table, so an id cannot stand for both at once.
    if (GetObject(eGOT_Player, info.id)) {
        return nullptr;
    }
    const auto player = MakeRef<PlayerObject>(info);
    player->Init();
    Register(player);
    return player;
}

Ref<ProxyPlayerObject> SceneObjectMgr::CreateProxyPlayerObject(const Ref<MSG::ProxyPlayerObject>& info) {
    if (GetObject(eGOT_Player, info->id)) {
        return nullptr;
    }
    const auto player = MakeRef<ProxyPlayerObject>(info);
    player->Init();
    // Mounting needs the view that `Init` makes, and it comes before `Register` so that listeners
    // meet a player who is already on the bike.
    player->RideBike(info->rideBikeId);
    Register(player);
    return player;
}

Ref<DropItemObject> SceneObjectMgr::CreateDropItemObject(std::uint32_t id, const Ref<DropItemConfig>& row,
                                                         Vec3 position) {
    if (GetObject(eGOT_DropItem, id)) {
        return nullptr;
    }
    // No `Init` is called here, so the base class's view and command queue are not made.
    // `DropItemObject` therefore depends on its own `Run`, as the base version would use the
    // missing queue.
    const auto drop = MakeRef<DropItemObject>(id, row, position);
    Register(drop);
    return drop;
}

Ref<BerrySoftSoilObject> SceneObjectMgr::CreateBerrySoftSoilObject(std::uint32_t id,
                                                                   const Ref<BerrySoftSoilConfig>& row,
                                                                   Vec3 position) {
    if (GetObject(eGOT_BerrySoftSoil, id)) {
        return nullptr;
    }
    // As with drops, `Init` is left out, and the plot must do without the base class's `Run`.
    const auto plot = MakeRef<BerrySoftSoilObject>(id, row, position);
    Register(plot);
    return plot;
}

Ref<NpcObject> SceneObjectMgr::CreateNpcObject(std::uint32_t id, const Ref<NpcConfig>& row, Vec3 position) {
    if (GetObject(eGOT_Npc, id)) {
        return nullptr;
    }
    const auto npc = MakeRef<NpcObject>(id, eGOT_Npc, row, position);
    npc->Init();
    Register(npc);
    return npc;
}

Ref<ScenePetObject> SceneObjectMgr::CreateScenePetObject(std::uint32_t id,
                                                         const Ref<MSG::MsgScenePetObject>& record) {
    if (GetObject(eGOT_ScenePet, id)) {
        return nullptr;
    }
    const auto pet = MakeRef<ScenePetObject>(id, eGOT_ScenePet, record);
    pet->Init();
    Register(pet);
    return pet;
}

Ref<NpcObject> SceneObjectMgr::GetNpcObject(std::uint32_t id) const {
    return GetObject(eGOT_Npc, id).As<NpcObject>();
}

// Config ids are not the table's key, so this walks through the NPCs. If several share a config,
// the first one met is returned.
Ref<NpcObject> SceneObjectMgr::GetNpcObjectByCfgId(std::uint32_t npcCfgId) const {
    for (const auto& [id, object] : GetAllObjects(eGOT_Npc)) {
        const auto npc = object.As<NpcObject>();
        if (npc && npc->GetNpcConfig() && npc->GetNpcConfig()->ID == npcCfgId) {
            return npc;
        }
    }
    return nullptr;
}

void SceneObjectMgr::Register(const Ref<SceneObject>& object) {
    // The object is stored before it is announced, so a listener can already find it by its id.
    TableOf(object->GetObjectType()).Set(object->GetID(), object);
    // The battle's scene lies over the world's, so a newcomer would walk through it.
    if (StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight)) {
        object->SetVisible(false);
    }
    // Comes last, so listeners see the object with its visibility settled.
    OnCreateObjectAction(object);
}

const SceneObjectMgr::ObjectTable& SceneObjectMgr::GetAllObjects(eSceneNodeType type) const {
    // The result is a reference, so the empty table must outlive the call.
    static const ObjectTable none;
    const auto index = static_cast<std::size_t>(type);
    // `eGOT_None` is -1 and becomes a huge unsigned index, so this one comparison turns away both
    // negative kinds and those past the end.
    return index < objectDict.size() ? objectDict[index] : none;
}

Ref<SceneObject> SceneObjectMgr::GetObject(eSceneNodeType type, std::uint32_t id) const {
    return GetAllObjects(type).Get(id);
}

void SceneObjectMgr::RemoveObject(eSceneNodeType type, std::uint32_t id) {
    if (const Ref<SceneObject> object = GetObject(type, id)) {
        // Listeners hear of the removal while the object still has its node and its place in the
        // table. The guard lets the release go ahead even if one of them fails.
        Guard("SceneObjectMgr.OnRemoveObjectAction", [&] { OnRemoveObjectAction(object); });
        object->Release();
        TableOf(type).Remove(id);
    }
}

void SceneObjectMgr::ClearAll() {
    // Objects are released first, since clearing the tables may drop the last references to them.
    // Unlike `RemoveObject`, this does not raise `OnRemoveObjectAction`.
    ForEachObject([](SceneObject& object) { object.Release(); });
    for (ObjectTable& table : objectDict) {
        table.clear();
    }
}

void SceneObjectMgr::StopAndHideAll() {
    ForEachObject([](SceneObject& object) {
        // Stopping comes first, so an object does not go on walking while it is hidden.
        object.StopWalk();
        object.SetVisible(false);
    });
}

void SceneObjectMgr::OnStartSwitchGameStageAction(eGameStage target, eGameStage) {
    // On the way to the main stage the objects stay hidden while it loads, and the success handler
    // below shows them again.
    if (target == eGameStage::eGS_Main || target == eGameStage::eGS_Lottery) {
        StopAndHideAll();
    }
}

void SceneObjectMgr::OnSwitchGameStageSuccessAction(eGameStage current, eGameStage) {
    // Success in reaching another stage leaves the objects as they are, so those hidden for a
    // battle stay hidden until the world is back.
    if (current == eGameStage::eGS_Main) {
        ForEachObject([](SceneObject& object) { object.SetVisible(true); });
    }
}

}  // namespace wm
