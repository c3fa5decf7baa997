/*
 * Shows the client the pets that stand in the role's scene and answers when the role talks to one
 * or gives it a command. Nothing is stored: PetsHere filters the table by the role's present scene
 * each time, and both hooks and both handlers build on it. A request therefore reaches only pets
 * of the scene that the role is in.
 */
#include "protocol/world/scene_pet.pb.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/tables.h"
#include "world/scene_pets/scene_pet_config.h"
#include "world/scene_pets/scene_pet_mgr.h"

// Each row of the scene-pet table stands in its scene for every role, under 710000000 plus the row id. A row
// with `IsFight` is in fight state: a fight command starts a wild battle against its species.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kObjectIdBase = 710000000;
constexpr std::uint32_t kFightLevel = 5;
constexpr std::uint32_t kRefused = 1;

List<Ref<ScenePetConfig>> PetsHere(Session& session) {
    const auto rows = Table<ScenePetConfig>(session.Server(), "scene/scenepet").config.Values();
    return rows.FindAll(
        [&](const Ref<ScenePetConfig>& row) { return row->SceneId == PlaceOf(session).sceneId; });
}

// Turns an object id back into its row: 710000012 is row 12. The result is empty when that pet
// stands in another scene.
Ref<ScenePetConfig> PetOfObject(Session& session, std::uint32_t objectId) {
    return PetsHere(session).Find([&](const auto& row) { return kObjectIdBase + row->ID == objectId; });
}

Ref<MSG::MsgScenePetObject> RecordOf(const ScenePetConfig& row) {
    const auto record = MakeRef<MSG::MsgScenePetObject>();
    record->id = kObjectIdBase + row.ID;
    record->scenePetId = row.ID;
    // A float holds whole numbers exactly up to 16777216; a larger species id would be rounded.
    record->petCfgId = static_cast<float>(row.PetId);
    record->x = row.Position.x;
    record->y = row.Position.y;
    record->z = row.Position.z;
    record->rotationY = row.Rotation.y;
    record->scale = row.Scale.x;
    // Only the first line of talk is sent. The test is needed because front() on an empty list is
    // undefined.
    record->talkContent = row.Talk.empty() ? std::string() : row.Talk.front();
    return record;
}

void ShowScenePets(Session& session) {
    for (const Ref<ScenePetConfig>& row : PetsHere(session)) {
        MSG::MsgScenePetObjectSync announcement;
        announcement.scenePetObject = RecordOf(*row);
        // Goes first, since the two messages after it refer to the object by the id that this one
        // introduces.
        session.Send(MSG_SCENEPET_OBJECT_SYNC, announcement);

        MSG::MsgScenePetStatusSync status;
        status.objId = kObjectIdBase + row->ID;
        status.isVisible = true;
        session.Send(MSG_SCENEPET_STATUS_SYNC, status);

        MSG::MsgScenePetFightStateRes fightState;
        fightState.objId = status.objId;
        fightState.isFightState = row->IsFight;
        session.Send(MSG_SCENEPET_FIGHTSTATE_RES, fightState);
    }
}

// Relies on the role's place still naming the old scene when the hook runs; with the new scene
// set, the wrong pets would be taken away.
void HideScenePets(Session& session) {
    for (const Ref<ScenePetConfig>& row : PetsHere(session)) {
        SendLeave(session, eSceneNodeType::eGOT_ScenePet, kObjectIdBase + row->ID);
    }
}

void OnTalk(Session& session, const MSG::MsgScenePetTalkReq& request) {
    if (PetOfObject(session, request.objid)) {
        MSG::MsgScenePetTalkRes reply;
        reply.objid = request.objid;
        session.Send(MSG_SCENEPET_TALK_RES, reply);
    }
}

void OnCommand(Session& session, const MSG::MsgScenePetSelectCommandReq& request) {
    // Despite its name, the request's scenePetId carries the object id, with the base added, and
    // not the row id.
    const Ref<ScenePetConfig> row = PetOfObject(session, request.scenePetId);
    MSG::MsgScenePetSelectCommandRes reply;
    reply.scenePetId = request.scenePetId;
    reply.commandType = request.commandType;
    reply.param1 = request.param1;
    reply.param2 = request.param2;
    const bool isFight = request.commandType == static_cast<std::uint32_t>(eScenePetCommandType::eSPCT_Fight);
    // The row is tested first, as it is empty for an unknown object. Another command, a peaceful
    // pet or a running battle is refused as well.
    const bool isFought = row && isFight && row->IsFight && !IsInBattle(session);
    reply.errorCode = isFought ? 0 : kRefused;
    // Sent for refusals too, and before the battle starts, so the client has its answer ahead of
    // the battle's own messages.
    session.Send(MSG_SCENEPET_SELECT_COMMAND_RES, reply);
    if (isFought) {
        StartWildBattle(session, row->PetId, kFightLevel);
    }
}

WM_SANDBOX_HOOK(EnteredScene, ShowScenePets);
WM_SANDBOX_HOOK(LeavingScene, HideScenePets);
WM_SANDBOX_HANDLER(MSG_SCENEPET_TALK_REQ, OnTalk);
WM_SANDBOX_HANDLER(MSG_SCENEPET_SELECT_COMMAND_REQ, OnCommand);

}  // namespace
}  // namespace wm::sandbox
