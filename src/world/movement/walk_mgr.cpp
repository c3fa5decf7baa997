/*
 * Moves the own player step by step, reports their progress to the server and applies its scene
 * changes, corrections and conveyances. SetPosition takes a step: it asks the vetoes, walks,
 * counts the distance towards the next report, then looks for near objects and for a conveyance.
 * Server messages come in through the handlers that Init registers. A scene change is parked in
 * msgSceneChange and retried from Run until no check objects and its row is found. conveyCfg and
 * isConveyInSameScene carry a conveyance across steps, until a reply, a scene change, a disconnect
 * or a walk back clears them.
 */
#include "world/movement/walk_mgr.h"

#include "core/co_delegator.h"
#include "core/debug_log.h"
#include "core/msg_event_type.h"
#include "engine/base/clock.h"
#include "items/stamina/fatigue_mgr.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/proxy_player.pb.h"
#include "protocol/world/walk.pb.h"
#include "ui/boxes/hints_ui.h"
#include "world/model/actor_avatar.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/convey_config.h"
#include "world/movement/walk_tool.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// The distance counter is raised to at least this before a step is counted, so after a report
// about 3 more units, not 5, bring the next.
constexpr float kLeastCountedDistance = 2;
constexpr float kFatigueHintSeconds = 4;

// Farther than this from where the server says, a player is put there.
constexpr float kOwnCorrectionDistance = 18;
constexpr float kOtherCorrectionDistance = 12;

// The order decides, not the distance across kinds: a drop item that is found wins over an NPC
// standing nearer.
constexpr eSceneNodeType kNearKindsByPriority[] = {eSceneNodeType::eGOT_DropItem, eSceneNodeType::eGOT_Npc,
                                                   eSceneNodeType::eGOT_ScenePet,
                                                   eSceneNodeType::eGOT_BerrySoftSoil};

Ref<PlayerObject> OwnPlayer() {
    return PlayerMgr::Instance().GetPlayerObject();
}

// A miss is no error: the server also speaks of players who still wait to be shown.
Ref<PlayerBaseObject> FindPlayer(std::uint32_t id) {
    const Ref<SceneObject> player = SceneObjectMgr::Instance().GetObject(eSceneNodeType::eGOT_Player, id);
    if (!player) {
        Log::Debug("Skipped a message about player {0}, who is not in the scene", id);
    }
    return player.As<PlayerBaseObject>();
}

// Comparisons with NaN are false, so the distance checks further on would not catch such a
// position. Callers drop the message instead.
bool CheckFinite(Vec3 position, std::string_view message) {
    if (!IsFinite(position)) {
        Log::Error("The position in a {0} is not finite", message);
    }
    return IsFinite(position);
}

bool IsOutOfFatigue() {
    return FatigueMgr::Instance().GetCurFatigueValue() == 0;
}

Ref<SceneObject> FindNearObject(Vec3 position) {
    for (const eSceneNodeType kind : kNearKindsByPriority) {
        if (Ref<SceneObject> object = WalkTool::GetPlayerNearstSceneObject(kind, position)) {
            return object;
        }
    }
    return nullptr;
}

// Takes both the step's target and the player's position, and returns the first conveyance in the
// table that counts as entered.
Ref<ConveyConfig> FindConveyance(const SceneConfig& scene, Vec3 target, Vec3 position) {
    for (const auto& [id, convey] : scene.ConveyCfgMgr.config) {
        if (convey->IsEntered(target, position)) {
            return convey;
        }
    }
    return nullptr;
}

void MoveOtherPlayer(SceneObject& player, Vec3 position) {
    // In the main scene a player 12 units off walks there, and one 12.5 off is put there. During a
    // scene switch they are put there at any distance.
    if (StageMgr::Instance().IsMainSceneAndNoInSwitching() &&
        glm::distance(player.GetPosition(), position) <= kOtherCorrectionDistance) {
        player.Walk(position);
    } else {
        // Or they would walk back to where they were heading before.
        player.StopWalk();
        player.SetPosition(position);
    }
}

void OnUpdateSpeed(Ref<MSG::UpdateSpeedSync> update) {
    if (!std::isfinite(update->speed)) {
        Log::Error("The speed of player {0} is not finite", update->objid);
    } else if (const auto player = FindPlayer(update->objid)) {
        player->SetSpeed(update->speed);
    }
}

void OnProxyPlayerRideBike(Ref<MSG::MsgProxyPlayerRideBikeSync> ride) {
    if (const auto player = FindPlayer(ride->id)) {
        player->RideBike(ride->rideBikeId);
    }
}

void OnProxyPlayerChangeAvatarSync(Ref<MSG::MsgProxyPlayerAvatarChangeSync> change) {
    // The message may come without avatar data, and then the old look stays.
    if (const auto player = FindPlayer(change->id); player && change->avatarInfo) {
        player->GetActorAvatar()->Refresh(change->avatarInfo);
    }
}

}  // namespace

WM_GAME_MODULE(WalkMgr);

void WalkMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_WALK_BROCAST, this, &WalkMgr::OnWalkBrocast);
    net.RegMsgAction(MSG_SCENE_CHANGE, this, &WalkMgr::OnSceneChange);
    net.RegMsgAction(MSG_WALK_INFO_SYNC, this, &WalkMgr::OnWalkStepInfoSync);
    net.RegMsgAction(MSG_WALK_FORCE_CONVEY_RES, this, &WalkMgr::onForceConveyRes);
    // The free functions are registered under this object too, so that UnRegMsgActions in Release
    // removes them with the rest.
    net.RegMsgAction(MSG_UPDATE_SPEED_SYNC, this, std::function(OnUpdateSpeed));
    net.RegMsgAction(MSG_PROXYPLAYER_RIDEBIKE_SYNC, this, std::function(OnProxyPlayerRideBike));
    net.RegMsgAction(MSG_PROXYPLAYER_AVATARCHANGE_SYNC, this, std::function(OnProxyPlayerChangeAvatarSync));
    LoginMgr::Instance().OnDisConnecAction.Add(this, &WalkMgr::OnDisConnecAction);
    net.OnDisconnectAction.Add(this, &WalkMgr::OnConnectionLost);
    SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &WalkMgr::OnRemoveObjectAction);
    // When an auto walk ends, the near object is looked up again and announced without a further
    // step.
    AutoWalkMgr::Instance().OnAutoWalkEndAction.Add(this, &WalkMgr::onHandleNearestPos);
    MsgEventType::PLAYER_WALK_ADDSTEP.Add(this, &WalkMgr::onAddPlayerWalkStep);
}

void WalkMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().OnDisconnectAction.RemoveAll(this);
    SceneObjectMgr::Instance().OnRemoveObjectAction.RemoveAll(this);
    AutoWalkMgr::Instance().OnAutoWalkEndAction.RemoveAll(this);
    MsgEventType::PLAYER_WALK_ADDSTEP.RemoveAll(this);
}

void WalkMgr::Run() {
    // Retries a scene change that a check held back or whose row was not found.
    TryChangeScene();
}

bool WalkMgr::IsCanWalk() const {
    const ICheckCanWalk* veto = checkCanWalkList.FirstToRefuse(&ICheckCanWalk::IsCanWalk);
    if (veto) {
        // Logs the type of the check that refused, which tells who is holding the player.
        DebugLog::Log(TypeName(typeid(*veto)));
    }
    return !veto;
}

bool WalkMgr::IsCanChangeScene() const {
    return !checkChangeScene.FirstToRefuse(&ICheckChangeScene::IsCanChangeScene);
}

bool WalkMgr::IsInSceneId(int sceneId) const {
    return sceneConfig && sceneConfig->ID == sceneId;
}

bool WalkMgr::IsInSceneType(eRegionLogicType type) const {
    return sceneConfig && sceneConfig->RegionType == type;
}

void WalkMgr::SetPosition(Vec3 target, bool isSend) {
    lastSendDistance = std::max(lastSendDistance, kLeastCountedDistance);
    // While a conveyance within the scene awaits its reply, steps are dropped silently. They do
    // not count as refused, so OnChangeWalkStateAction stays quiet.
    if (isConveyInSameScene || !OwnPlayer()) {
        return;
    }
    if (!IsCanWalk()) {
        RefuseStep();
        return;
    }
    // The walk comes first because the report and the search for near objects read the player's
    // own position, not the target.
    OwnPlayer()->Walk(target);
    CountDistance(target, isSend);
    onHandleNearestPos();
    // A listener may start to veto here, as WalkCheckNpcInTheWayMgr does. This step still runs to
    // its end, and the next one is refused.
    OnWalkPostionAction(target);
    // The flag starts as false, so the first allowed step raises the event, and later ones do so
    // just after a refusal.
    if (!std::exchange(canWalkFlag, true)) {
        OnChangeWalkStateAction(true);
    }
    CheckConveyance(target);
}

void WalkMgr::RefuseStep() {
    // Acts on the first refusal after an allowed step. Further refused steps neither stop the
    // player again nor repeat the event.
    if (std::exchange(canWalkFlag, false)) {
        OnChangeWalkStateAction(false);
        OwnPlayer()->StopWalk();
    }
}

void WalkMgr::CountDistance(Vec3 target, bool isSend) {
    lastSendDistance += std::sqrt(SqrGroundDistance(lastMoveWalkPosition, target));
    // With 4.8 counted, a step of 0.3 makes 5.1 and is reported; exactly 5 is not. With isSend
    // false the distance keeps adding up, so the next step that may send reports it.
    if (lastSendDistance > WALK_SEND_SERVER_DISTANCE && isSend) {
        sendWalkPositionMsg();
        lastSendDistance = 0;
    }
    // Being put somewhere does not touch this, so the first step after a scene change also counts
    // the distance from the last step before it.
    lastMoveWalkPosition = target;
}

void WalkMgr::sendWalkPositionMsg() {
    if (!OwnPlayer() || !sceneConfig) {
        return;
    }
    // Has to be set before the hint below, which reads it.
    lastSendPetAreaId = WalkTool::GetCurPetAreaId();
    MSG::WalkReq request;
    request.sceneid = sceneConfig->ID;
    WritePosition(request, OwnPlayer()->GetPosition());
    // Hands over the unreported footsteps and restarts their count, so that none is reported
    // twice.
    request.stepNumber = std::exchange(cachedWalkStepNumber, 0);
    request.areaId = lastSendPetAreaId;
    request.isAutoWalk = AutoWalkMgr::Instance().IsAutoWalk();
    HintAtLackOfFatigue();
    NetMgr::Instance().SendMsg(MSG_WALK_REQ, request);
}

void WalkMgr::HintAtLackOfFatigue() {
    // Area 0 gives no hint. Elsewhere the hint comes with a report, and again after more than 4
    // seconds if fatigue is still 0.
    if (lastSendPetAreaId != 0 && IsOutOfFatigue() &&
        Time::Now() - lastShowNoFaticgueTime > kFatigueHintSeconds) {
        HintsUI::Instance().ShowByMsgId("LackFatigue_CantMeetFiledPet");
        lastShowNoFaticgueTime = Time::Now();
    }
}

void WalkMgr::onHandleNearestPos() {
    if (!OwnPlayer()) {
        return;
    }
    const Ref<SceneObject> nearest = FindNearObject(OwnPlayer()->GetPosition());
    // The new object is stored before the events go out, so a listener that causes another lookup
    // does not trigger the same change again.
    const Ref<SceneObject> previous = std::exchange(lastNearstSceneObject, nearest);
    // During a scene switch the stored object still changes, but without enter, exit or leave
    // events.
    if (nearest != previous && StageMgr::Instance().IsMainSceneAndNoInSwitching()) {
        if (nearest) {
            nearest->OnTriggerEnter();
        }
        if (previous) {
            previous->OnTriggerExit();
            OnLeaveSceneObjectAction(previous);
        }
    }
    if (nearest) {
        OnNearSceneObjectAction(nearest);
    }
}

void WalkMgr::CheckConveyance(Vec3 target) {
    const Ref<PlayerObject> player = OwnPlayer();
    const auto entered =
        sceneConfig && player ? FindConveyance(*sceneConfig, target, player->GetPosition()) : nullptr;
    if (!entered) {
        return;
    }
    if (!conveyCfg) {
        // Remembering it keeps the following steps inside the same conveyance from sending the
        // position and raising the event again.
        conveyCfg = entered;
        // For a way into another scene this is all: the server answers with a scene change.
        sendWalkPositionMsg();
        OnWalkConveyAction(entered);
    }
    // Stands outside the check above, so a way within the scene is requested even when a
    // conveyance is still remembered.
    if (IsInSceneId(entered->ToScene)) {
        MSG::MsgWalkForceConveyReq request;
        request.conveyId = entered->ID;
        NetMgr::Instance().SendMsg(MSG_WALK_FORCE_CONVEY_REQ, request);
        // Makes SetPosition drop further steps, so one entry does not send a request per frame.
        isConveyInSameScene = true;
        player->StopWalk();
    }
}

// A reply for a way that this scene lacks is logged by the lookup, and the player goes on waiting.
void WalkMgr::onForceConveyRes(Ref<MSG::MsgWalkForceConveyRes> reply) {
    const auto convey = sceneConfig ? sceneConfig->ConveyCfgMgr.GetConfig(reply->conveyId) : nullptr;
    if (convey && OwnPlayer()) {
        // This moves the player object directly, not through WalkMgr::SetPosition, so a conveyance
        // at the arrival point is not looked for until the next step.
        OwnPlayer()->SetPosition(convey->ToPosition);
        isConveyInSameScene = false;
    }
}

void WalkMgr::WalkReturnConveyBackPosition() {
    if (conveyCfg) {
        AutoWalkMgr::Instance().WalkToCurScenePosition(conveyCfg->BackPosition);
        // conveyCfg is kept during the walk back, because its first steps may still lie inside the
        // conveyance and would otherwise raise the event again.
        AutoWalkMgr::Instance().WhenWalkEnds([this] { conveyCfg = nullptr; });
    }
}

void WalkMgr::OnSceneChange(Ref<MSG::SceneChange> change) {
    if (CheckFinite(PositionOf(*change), "scene change")) {
        // A newer change replaces one that is still waiting.
        msgSceneChange = change;
        TryChangeScene();
    }
}

void WalkMgr::TryChangeScene() {
    if (!msgSceneChange || !IsCanChangeScene()) {
        return;
    }
    // A change to the current scene is dropped along with its position.
    if (IsInSceneId(static_cast<int>(msgSceneChange->nextsceneid))) {
        msgSceneChange = nullptr;
        return;
    }
    // A scene without its row waits, and is asked for again each frame.
    const Ref<SceneConfig> next = SceneConfigMgr::Instance().GetConfig(msgSceneChange->nextsceneid);
    if (!next) {
        return;
    }
    // Taken out before the switch, so that a call back into TryChangeScene cannot run the same
    // change twice.
    const Ref<MSG::SceneChange> change = std::exchange(msgSceneChange, nullptr);
    // Set before SwitchScene, so that code run by the switch already finds the new scene here.
    sceneConfig = next;
    conveyCfg = nullptr;
    isConveyInSameScene = false;
    StageMgr::Instance().SwitchScene(next);
    if (OwnPlayer()) {
        OwnPlayer()->SetPosition(PositionOf(*change));
    }
}

void WalkMgr::OnWalkBrocast(Ref<MSG::WalkBrocast> walk) {
    const Vec3 position = PositionOf(*walk);
    if (!CheckFinite(position, "walk broadcast")) {
        return;
    }
    // For the own player a broadcast is a correction; for others it is their next position.
    if (OwnPlayer() && OwnPlayer()->GetID() == walk->objid) {
        if (const auto scene = SceneConfigMgr::Instance().GetConfig(walk->sceneid)) {
            // One that still waited for its scene would otherwise strike on some later visit.
            correction.Stop();
            correction = CoDelegator::Coroutine(CorrectOwnPosition(scene->ID, position));
        }
    } else if (const auto other = FindPlayer(walk->objid)) {
        MoveOtherPlayer(*other, position);
    }
}

// The arguments are taken by value because the coroutine can outlive the handler that started it.
Task WalkMgr::CorrectOwnPosition(int sceneId, Vec3 position) {
    co_await Until([this] { return !IsReadySwitchScene(); });
    // Read after a waiting scene change is done but before waiting for the named scene. It tells a
    // player who was already there from one who has yet to arrive.
    const bool wasInScene = IsInSceneId(sceneId);
    co_await Until([this, sceneId] { return IsInSceneId(sceneId); });
    const Ref<PlayerObject> player = OwnPlayer();
    if (!player) {
        co_return;
    }
    // A player already in the scene is left alone at 10 units off and moved at 20. One who arrived
    // later is put there at any distance.
    if (!wasInScene || glm::distance(player->GetPosition(), position) > kOwnCorrectionDistance) {
        player->SetPosition(position);
    }
    if (wasInScene) {
        OnWalkPostionAction(position);
    }
}

void WalkMgr::OnWalkStepInfoSync(Ref<MSG::MsgWalkInfoSync> info) {
    // Replaces the total with the server's number. Footsteps not yet reported stay in their own
    // count.
    SetWalkStepNumber(info->walkStep);
}

void WalkMgr::onAddPlayerWalkStep(std::uint32_t steps) {
    // Two counts grow together: with a total of 100 and 3 unreported, 2 new footsteps make 102 and
    // 5.
    cachedWalkStepNumber += steps;
    SetWalkStepNumber(walkStepNumber + steps);
}

void WalkMgr::SetWalkStepNumber(std::uint32_t number) {
    walkStepNumber = number;
    OnChangeWalkStepAction(number);
}

void WalkMgr::OnRemoveObjectAction(Ref<SceneObject> object) {
    if (object == lastNearstSceneObject) {
        // Letting go of the object here keeps a later lookup from calling OnTriggerExit on
        // something already removed.
        lastNearstSceneObject = nullptr;
        OnLeaveSceneObjectAction(object);
    }
}

// Even when the connection is won back, no reply to what was asked arrives, and the server describes the
// world afresh.
void WalkMgr::OnConnectionLost() {
    msgSceneChange = nullptr;
    correction.Stop();
    conveyCfg = nullptr;
    // If this stayed set, SetPosition would go on dropping steps for a reply that will not come.
    isConveyInSameScene = false;
}

void WalkMgr::OnDisConnecAction() {
    OnConnectionLost();
    // A lost connection alone keeps the scene, so a change to that same scene is dropped. With the
    // scene forgotten here, the next change is carried out even if it names the same one.
    sceneConfig = nullptr;
    lastNearstSceneObject = nullptr;
    walkStepNumber = 0;
    cachedWalkStepNumber = 0;
}

}  // namespace wm
