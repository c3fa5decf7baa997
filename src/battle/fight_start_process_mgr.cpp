/*
 * Leads from the world into a battle with two tasks that meet at a flag. The start of the stage
 * switch launches the entrance, with its effects and music; the success of the switch launches the
 * report to the server, which waits until the entrance has raised isRuChangEffectFinished. The
 * server's confirmation then counts once for a reported room, turns the battle camera on and fires
 * OnEnterFightStageAction. NPC walking is held from the start of the switch until the report.
 */
#include "battle/fight_start_process_mgr.h"

#include "assets/load_ab_policy_mgr.h"
#include "assets/local_asset_mgr.h"
#include "battle/fight_mgr.h"
#include "battle/fight_tool.h"
#include "battle/room/fight_room.h"
#include "config/effect_config.h"
#include "core/debug_log.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/prefab.h"
#include "net/net_mgr.h"
#include "protocol/battle/fight_begin.pb.h"
#include "world/camera/smooth_follow.h"
#include "world/effects/sound_mgr.h"
#include "world/npc/npc_object.h"
#include "world/npc/npc_walk_around.h"
#include "world/objects/scene_helper_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

namespace {

constexpr char kEffectAnchor[] = "EffectPos";

// The NPCs stand still from the battle's start until the battle has been entered.
constexpr char kHolder[] = "FightStartProcess";

// Passes over objects that are no NpcObject and NPCs without a walking part, so the action can use
// its reference without a check.
template <class F>
void ForEachNpcWalk(F&& action) {
    for (const auto& [id, object] : SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Npc)) {
        const Ref<NpcObject> npc = object.As<NpcObject>();
        if (npc && npc->GetNpcWalkAround()) {
            action(*npc->GetNpcWalkAround());
        }
    }
}
constexpr float kEffectAnchorDistance = 0.1F;

constexpr int kFirstFieldEffectId = 101;
constexpr int kSecondFieldEffectId = 100;
constexpr int kTrainerEffectId = 130;

// In seconds from the start of the switch.
constexpr float kMusicDelay = 0.1F;
constexpr float kTrainerEffectDelay = 0.1F;
constexpr float kFieldCameraDelay = 0.95F;
constexpr float kSecondFieldEffectDelay = 1.3F;

// Counted from the end of the opening effects, not from the start of the switch. A field battle's
// entrance thus lasts at least 1.3 + 1.3 = 2.6 seconds, another one's at least 0.1 + 1.3 = 1.4.
constexpr float kLeastEffectSeconds = 1.3F;

Task PlayMusic(Handle<FightRoom> room) {
    co_await Seconds(kMusicDelay);
    SoundMgr::Instance().PlaySound(FightTool::GetBattleBGMusicName(RefOf(room.Get())));
}

// The anchor is created once under the camera and then found by its name, so later effects share
// it.
Handle<Node> EffectAnchorOf(const Handle<Node>& camera) {
    Handle<Node> anchor = camera->FindByName(kEffectAnchor);
    if (!anchor) {
        anchor = Node::Create(kEffectAnchor, camera);
        anchor->SetLocalPosition({0, 0, kEffectAnchorDistance});
    }
    return anchor;
}

void EnableFollowCamera() {
    if (const Handle<SmoothFollow> follow = SceneHelperMgr::Instance().GetSmoothFollow()) {
        follow->SetEnabled(true);
    }
}

void CloseInOnPlayer() {
    if (const Handle<SmoothFollow> follow = SceneHelperMgr::Instance().GetSmoothFollow()) {
        follow->SetEnabled(true);
        follow->targetHeight = 1;
        follow->distanceDamping = 3;
        follow->distance = 3;
        follow->height = 2.8F;
        follow->heightDamping = 3;
        follow->targetHeightDamping = 3;
    }
}

}  // namespace

WM_GAME_MODULE(FightStartProcessMgr);

// Each subscription is made in the name of this object, and Release removes them by that same
// owner. A new event source here needs its counterpart there.
void FightStartProcessMgr::Init() {
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.Add(this, &FightStartProcessMgr::OnStartSwitchGameStageAction);
    stages.OnSwitchGameStageSuccessAction.Add(this, &FightStartProcessMgr::OnSwitchGameStageSuccessAction);
    FightMgr::Instance().OnReadyUseCommandAction.Add(this, [this] { SetBattleCameraActive(true); });
    // A battle whose scene fails to load ends during its entrance, and takes the entrance's effect along.
    FightMgr::Instance().OnEndFightAction.Add(this, &FightStartProcessMgr::RemoveEffect);
    NetMgr::Instance().RegMsgAction(MSG_FIGHT_ENTER_SCENE_FINISHED, this,
                                    &FightStartProcessMgr::OnEnterSceneFinished);
}

void FightStartProcessMgr::Release() {
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    FightMgr::Instance().OnReadyUseCommandAction.RemoveAll(this);
    FightMgr::Instance().OnEndFightAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void FightStartProcessMgr::OnStartSwitchGameStageAction(eGameStage target, eGameStage) {
    // Lowered for every target, before the test below, so that a flag left from an earlier
    // entrance cannot let the next report through.
    isRuChangEffectFinished = false;
    if (target != eGameStage::eGS_Fight) {
        return;
    }
    // ReportEntry takes this hold off again under the same name, so the two calls must stay
    // paired.
    ForEachNpcWalk([](NpcWalkAround& walk) { walk.AddTalkIntegeterValue(kHolder); });
    EnableFollowCamera();
    SceneHelperMgr::Instance().SetChangeCameraViewControl(false);
    if (const Handle<FightRoom> room = FightMgr::Instance().GetFightRoom()) {
        // The entrance does not wait for the music. Both tasks have the room as their owner.
        StartTask(PlayMusic(room), room.Get());
        StartTask(PlayEntrance(room), room.Get());
    }
}

// After the opening effects the entrance lasts until three conditions hold together: the battle
// stage is reached, the battle's resources are loaded and the least time is over. Only then does
// it take the effect away, switch the world's helper off and raise the flag for ReportEntry.
Task FightStartProcessMgr::PlayEntrance(Handle<FightRoom> room) {
    if (FightTool::IsFieldType(RefOf(room.Get()))) {
        co_await PlayFieldEffects();
    } else {
        // When the match screen is shown, only the effect is left out; the blur and the short wait
        // remain.
        const bool isShown = !FightTool::IsShowPvpMatchUI(RefOf(room.Get()));
        co_await PlayTrainerEffect(isShown);
    }
    const double endTime = Time::Now() + kLeastEffectSeconds;
    // Shared with the callback by reference count, because the callback may come after this task
    // has ended, when a plain local would be gone.
    const auto isLoaded = MakeRef<bool>(false);
    LoadABPolicyMgr::Instance().CheckFightRes(RefOf(room.Get()), [isLoaded] { *isLoaded = true; });
    // The locals captured by reference live in the coroutine's frame, so they stay valid through
    // the wait.
    co_await Until([&] {
        return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight) && *isLoaded &&
               Time::Now() >= endTime;
    });
    RemoveEffect();
    EnableFollowCamera();
    SceneHelperMgr::Instance().SetActive(false);
    isRuChangEffectFinished = true;
}

Task FightStartProcessMgr::PlayFieldEffects() {
    ShowEffect(kFirstFieldEffectId);
    co_await Seconds(kFieldCameraDelay);
    CloseInOnPlayer();
    SceneHelperMgr::Instance().SetBlur(true);
    // Both delays count from the same start, so only their difference is left to wait: 1.3 - 0.95
    // = 0.35 seconds.
    co_await Seconds(kSecondFieldEffectDelay - kFieldCameraDelay);
    ShowEffect(kSecondFieldEffectId);
}

Task FightStartProcessMgr::PlayTrainerEffect(bool isShown) {
    SceneHelperMgr::Instance().SetBlur(true);
    co_await Seconds(kTrainerEffectDelay);
    if (isShown) {
        ShowEffect(kTrainerEffectId);
    }
}

// The former effect goes first, even if the new one cannot be loaded. A missing config row or
// prefab costs the entrance its effect and leaves a warning, but does not stop it; without a
// camera nothing is shown.
void FightStartProcessMgr::ShowEffect(int effectId) {
    RemoveEffect();
    const Handle<Node> camera = SceneHelperMgr::Instance().GetMainCamera();
    const Ref<EffectConfig> row = EffectConfigMgr::Instance().GetConfig(effectId, false);
    const Ref<Prefab> effect =
        row ? LocalAssetMgr::Instance().LoadSceneEffect(row->EffectFolder, row->EffectName) : nullptr;
    if (!effect) {
        Log::Warning("The battle's entrance goes without its effect {0}", effectId);
    } else if (camera) {
        openingEffectGO = effect->Instantiate(EffectAnchorOf(camera));
        openingEffectGO->SetActive(true);
    }
}

void FightStartProcessMgr::RemoveEffect() {
    // The field is emptied before the node is destroyed, so a further call finds nothing to do.
    // The entrance, the next effect and the end of a battle can all call this.
    if (const Handle<Node> effect = std::exchange(openingEffectGO, nullptr)) {
        effect->Destroy();
    }
}

void FightStartProcessMgr::OnSwitchGameStageSuccessAction(eGameStage current, eGameStage) {
    if (current != eGameStage::eGS_Fight) {
        // Outside a battle the stored camera is dropped, so that the next battle looks up its own.
        fightCamera = nullptr;
        return;
    }
    // The camera stays off until the server confirms the entry or commands may be chosen.
    SetBattleCameraActive(false);
    if (const Handle<FightRoom> room = FightMgr::Instance().GetFightRoom()) {
        StartTask(ReportEntry(room), room.Get());
    }
}

Task FightStartProcessMgr::ReportEntry(Handle<FightRoom> room) {
    co_await Seconds(Time::kFixedStep);
    co_await Until([this] { return isRuChangEffectFinished; });
    // Used up here, so that one finished entrance lets one report through.
    isRuChangEffectFinished = false;
    ForEachNpcWalk([](NpcWalkAround& walk) { walk.SubTalkIntegeterValue(kHolder); });
    // Set before the request goes out, because OnEnterSceneFinished accepts a confirmation only
    // while a reported room is noted.
    reportedRoom = room;
    NetMgr::Instance().SendMsg(MSG_FIGHT_ENTER_SCENE_REQ, MSG::FightEnterSceneReq());
}

void FightStartProcessMgr::OnEnterSceneFinished() {
    DebugLog::Log("MsgTypes.MSG_FIGHT_ENTER_SCENE_FINISHED");
    // A stale or repeated confirmation would open a battle that has not entered its scene, or open one twice.
    if (!std::exchange(reportedRoom, nullptr)) {
        Log::Warning("The entry into a battle is skipped: the client has reported none");
        return;
    }
    SetBattleCameraActive(true);
    OnEnterFightStageAction();
}

// The camera is searched by name on first use and then kept. If none is found the field stays
// empty, the call has no effect, and the next call searches again.
void FightStartProcessMgr::SetBattleCameraActive(bool active) {
    if (!fightCamera) {
        fightCamera = Node::FindInScenes("BattleCamera");
    }
    if (fightCamera) {
        fightCamera->SetActive(active);
    }
}

}  // namespace wm
