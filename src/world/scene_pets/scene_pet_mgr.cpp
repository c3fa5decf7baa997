/*
 * Keeps the server's records of scene pets, turns them into scene objects, and walks the player to
 * a selected pet to talk. A record arrives by object sync, a status sync then shows or hides the
 * pet, and a leave message removes both record and object. Building waits in a coroutine until the
 * scene has settled, so conditions are checked again afterwards. For talking, targetObject holds
 * the selected pet until the walk ends; clearing it cancels the talk.
 */
#include "world/scene_pets/scene_pet_mgr.h"

#include "core/co_delegator.h"
#include "core/math_tool.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/world/scene_pet.pb.h"
#include "protocol/world/walk.pb.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/target_scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/scene_pets/scene_pet_object.h"
#include "world/scene_pets/scene_pet_talk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(ScenePetMgr);

namespace {

constexpr eSceneNodeType kScenePet = eSceneNodeType::eGOT_ScenePet;

// True only in the main scene with no switch running or about to start.
bool IsSceneSettled() {
    return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene();
}

}  // namespace

void ScenePetMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &ScenePetMgr::onDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_SCENEPET_OBJECT_SYNC, this, &ScenePetMgr::onScenePetSync);
    net.RegMsgAction(MSG_SCENEPET_STATUS_SYNC, this, &ScenePetMgr::onStatusSync);
    net.RegMsgAction(MSG_SCENEPET_SELECT_COMMAND_RES, this, &ScenePetMgr::onScecePetCommandRes);
    net.RegMsgAction(MSG_LEAVE_SYNC, this, &ScenePetMgr::OnLeaveSync);
    TargetSceneObjectMgr& target = TargetSceneObjectMgr::Instance();
    target.OnClickedEmptyAction.Add(this, &ScenePetMgr::OnClickedEmptyAction);
    target.OnSelectedTargetAction.Add(this, &ScenePetMgr::OnSelectedTargetAction);
    SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &ScenePetMgr::OnRemoveObjectAction);
}

void ScenePetMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    TargetSceneObjectMgr::Instance().OnClickedEmptyAction.RemoveAll(this);
    TargetSceneObjectMgr::Instance().OnSelectedTargetAction.RemoveAll(this);
    SceneObjectMgr::Instance().OnRemoveObjectAction.RemoveAll(this);
}

// Sends the request and returns at once; the outcome arrives later through
// OnScenePetCommandResAction, for whichever module has subscribed.
void ScenePetMgr::UseScenePetCommand(std::uint32_t scenePetId, eScenePetCommandType commandType,
                                     std::uint32_t unParam1, std::uint32_t unParam2) {
    MSG::MsgScenePetSelectCommandReq request;
    request.scenePetId = scenePetId;
    request.commandType = static_cast<std::uint32_t>(commandType);
    request.param1 = unParam1;
    request.param2 = unParam2;
    NetMgr::Instance().SendMsg(MSG_SCENEPET_SELECT_COMMAND_REQ, request);
}

// The first record of an id stays until the pet leaves.
void ScenePetMgr::onScenePetSync(Ref<MSG::MsgScenePetObjectSync> sync) {
    if (sync->scenePetObject) {
        msgScenePetDict.TryAdd(sync->scenePetObject->id, sync->scenePetObject);
    }
}

void ScenePetMgr::onStatusSync(Ref<MSG::MsgScenePetStatusSync> sync) {
    // A status for an id without a record is ignored, so the object sync has to come first.
    const Ref<MSG::MsgScenePetObject>* record = sync ? msgScenePetDict.Find(sync->objId) : nullptr;
    if (!record) {
        return;
    }
    if (!sync->isVisible) {
        // Hiding removes the object but keeps the record, so a later visible status can build the
        // pet again.
        SceneObjectMgr::Instance().RemoveObject(kScenePet, sync->objId);
        return;
    }
    if (SceneObjectMgr::Instance().GetObject(kScenePet, sync->objId)) {
        return;
    }
    // A pet whose species has no config row is not built.
    if (PetConfigMgr::Instance().GetConfig(ScenePetObject::SpeciesIdOf((*record)->petCfgId))) {
        CoDelegator::Coroutine(createScenePetObjectCO(*record), this);
    }
}

// The record is passed by value, so the coroutine's own reference keeps it alive across the frames
// it waits, even if the dictionary drops it meanwhile.
Task ScenePetMgr::createScenePetObjectCO(Ref<MSG::MsgScenePetObject> record) {
    while (!IsSceneSettled()) {
        co_await EndOfFrame();
    }
    createScenePetObject(record);
}

// A pet that left while the task waited is not built.
void ScenePetMgr::createScenePetObject(const Ref<MSG::MsgScenePetObject>& record) const {
    SceneObjectMgr& scene = SceneObjectMgr::Instance();
    // Two visible statuses can each start a task before the first has built anything; the later
    // task finds the object here and stops.
    if (scene.GetObject(kScenePet, record->id)) {
        return;
    }
    if (msgScenePetDict.Contains(record->id) && WalkMgr::Instance().GetSceneConfig()) {
        scene.CreateScenePetObject(record->id, record);
    }
}

void ScenePetMgr::OnLeaveSync(Ref<MSG::LeaveSync> sync) {
    if (static_cast<eSceneNodeType>(sync->objecttype) == kScenePet) {
        // Removing the record also stops a waiting task, which looks the id up before it builds.
        msgScenePetDict.Remove(sync->objid);
        SceneObjectMgr::Instance().RemoveObject(kScenePet, sync->objid);
    }
}

void ScenePetMgr::onScecePetCommandRes(Ref<MSG::MsgScenePetSelectCommandRes> res) {
    OnScenePetCommandResAction(res);
}

void ScenePetMgr::onDisConnecAction() {
    // With the records gone, tasks still waiting for the scene build nothing when they resume.
    msgScenePetDict.clear();
}

void ScenePetMgr::OnSelectedTargetAction(Ref<SceneObject> sceneObj, Vec3 hitPos) {
    // Each new selection first drops the previous target, even when the new one is not a scene
    // pet.
    targetObject = nullptr;
    if (!sceneObj || sceneObj->GetObjectType() != kScenePet) {
        return;
    }
    targetObject = sceneObj;
    if (isScenePetInRange()) {
        // Already close enough, so the arrival handler runs directly. It ignores both arguments.
        onWalkFinishedAction(true, true);
        return;
    }
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    if (!player) {
        return;
    }
    // The goal lies short of the clicked point, as seen from the player, so that the player does
    // not walk into the pet. Its height is then taken from the pet, not from the point hit on the
    // model.
    Vec3 goal = MathTool::GetPosistionFromDistanceTargetPos(player->GetPosition(), hitPos, kWalkShortOfHit);
    goal.y = sceneObj->GetPosition().y;
    AutoWalkMgr::Instance().WalkToCurScenePosition(goal, {this, &ScenePetMgr::onWalkFinishedAction}, Vec3());
}

void ScenePetMgr::onWalkFinishedAction(bool /*isFinished*/, bool /*fromClick*/) {
    // Range is tested again here, whatever the walk reported: the target may be gone, or the walk
    // may have ended too far away, and then there is no talk.
    if (targetObject && isScenePetInRange()) {
        ScenePetTalkMgr::Instance().TalkToScenePet(targetObject.As<ScenePetObject>());
    }
    targetObject = nullptr;
}

void ScenePetMgr::OnClickedEmptyAction() {
    // A walk already under way then ends without a talk.
    targetObject = nullptr;
}

void ScenePetMgr::OnRemoveObjectAction(Ref<SceneObject> sceneObject) {
    // Drops the reference to a removed pet, so that arriving where it stood does not start a talk.
    if (sceneObject == targetObject) {
        targetObject = nullptr;
    }
}

bool ScenePetMgr::isScenePetInRange() const {
    const auto pet = targetObject.As<ScenePetObject>();
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    if (!pet || !player) {
        return false;
    }
    const float reach = kInRangeScale * pet->GetTalkRange();
    // Compares squares, which avoids a square root, and includes the edge: with a reach of 3,
    // squared distances of 8 and 9 are in range, and 10 is not.
    return reach * reach >= SqrGroundDistance(pet->GetPosition(), player->GetPosition());
}

}  // namespace wm
