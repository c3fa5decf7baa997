/*
 * Owns the keeper and one object for each step of its visit, and moves the visit along as stages
 * change and replies arrive. Entering the main stage in the tower scene during a series creates
 * the keeper and starts the walk to it. A battle hides the keeper and the return shows it again,
 * while the reply for the next layer replaces it and starts a new walk. Scene changes are refused
 * as long as a step is running.
 */
#include "runes/tower/scene/rune_tower_scene_mgr.h"

#include "battle/fight_mgr.h"
#include "battle/ui/fight_ui.h"
#include "core/co_delegator.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "runes/tower/scene/rune_tower_npc_object.h"
#include "runes/tower/scene/rune_tower_scene_actions.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

bool IsInTowerScene() {
    // There may be no scene config yet, which counts as not being in the tower.
    const Ref<SceneConfig>& scene = WalkMgr::Instance().GetSceneConfig();
    return scene && scene->ID == RuneTowerFightMgr::kTowerSceneId;
}

Task ShowFightControls() {
    while (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) {
        co_await NextFrame();
    }
    // The series is looked at only after the wait, as it may have ended while the scene was still
    // switching.
    const RuneTowerFightMgr& series = RuneTowerFightMgr::Instance();
    if (series.IsInFight() && !series.IsFinished()) {
        FightUI::Instance().ShowUIOnlyTopLeftContainer();
    }
}

}  // namespace

WM_GAME_MODULE(RuneTowerSceneMgr);

template <class T>
void RuneTowerSceneMgr::AddSceneAction() {
    // The type is the key, and GetSceneAction casts to the type it looked up by. Each entry must
    // therefore be exactly a T, and a new kind of step has to be added in the constructor before
    // it is asked for.
    sceneActionDict.Set(typeid(T), MakeRef<T>());
}

RuneTowerSceneMgr::RuneTowerSceneMgr() {
    AddSceneAction<RuneTowerWalkToTalkNpcAction>();
    AddSceneAction<RuneTowerWalkLeaveNpcAction>();
    AddSceneAction<RuneTowerWinNpcTalkAction>();
    AddSceneAction<RuneTowerLoseNpcTalkAction>();
}

void RuneTowerSceneMgr::Init() {
    WalkMgr::Instance().RegCheckChangeScene(this);
    StageMgr& stages = StageMgr::Instance();
    stages.OnSwitchGameStagePreSuccessAction.Add(this, &RuneTowerSceneMgr::OnStagePreSuccess);
    stages.OnSwitchGameStageSuccessAction.Add(this, &RuneTowerSceneMgr::OnStageSuccess);
    FightMgr::Instance().OnPreStartFightAction.Add(this, &RuneTowerSceneMgr::OnPreStartFight);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &RuneTowerSceneMgr::OnDisConnecAction);
    NetMgr::Instance().RegMsgAction(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES, this,
                                    &RuneTowerSceneMgr::onFightNextLayerRes);
}

void RuneTowerSceneMgr::Release() {
    // Undoes each registration made in Init; a handler added there needs its removal here.
    WalkMgr::Instance().UnRegCheckChangeScene(this);
    StageMgr& stages = StageMgr::Instance();
    stages.OnSwitchGameStagePreSuccessAction.RemoveAll(this);
    stages.OnSwitchGameStageSuccessAction.RemoveAll(this);
    FightMgr::Instance().OnPreStartFightAction.RemoveAll(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    fightControls.Stop();
}

void RuneTowerSceneMgr::Clear() {
    ReleaseNpc();
}

// The keeper survives scene loads, and the steps and talks under way would never end: they would hold the
// player's walking and every scene change for good.
void RuneTowerSceneMgr::OnDisConnecAction() {
    Clear();
    for (const auto& [type, action] : sceneActionDict) {
        action->Stop();
    }
    fightControls.Stop();
    // Raised last, so listeners find the keeper gone and no step running.
    OnVisitDroppedAction();
}

bool RuneTowerSceneMgr::IsCanChangeScene() {
    for (const auto& [type, action] : sceneActionDict) {
        if (action->IsActioning()) {
            return false;
        }
    }
    return true;
}

void RuneTowerSceneMgr::OnStagePreSuccess(eGameStage entered, eGameStage) {
    if (entered != eGameStage::eGS_Main) {
        return;
    }
    if (!IsInTowerScene() || !RuneTowerFightMgr::Instance().IsInFight()) {
        return;
    }
    // After a battle the keeper is still there, only hidden, so it is neither replaced nor walked
    // to again. With no keeper the visit starts from the beginning; if there is no next row
    // either, the walk step ends at once.
    if (!runeTowerNpcObject) {
        CreateNextNpc();
        GetSceneAction<RuneTowerWalkToTalkNpcAction>().WalkToNpcAndTalk();
    }
    StartFightControls();
}

void RuneTowerSceneMgr::OnStageSuccess(eGameStage, eGameStage left) {
    // Only the return from a battle matters here, whichever stage is entered.
    if (left == eGameStage::eGS_Fight && runeTowerNpcObject) {
        runeTowerNpcObject->SetVisible(true);
        StartFightControls();
    }
}

void RuneTowerSceneMgr::OnPreStartFight() {
    if (runeTowerNpcObject) {
        runeTowerNpcObject->SetVisible(false);
    }
}

void RuneTowerSceneMgr::onFightNextLayerRes(Ref<MSG::MsgRuneTowerFightNextLayerRes>) {
    // The reply's content isn't read: the next keeper's row comes from RuneTowerFightMgr.
    CreateNextNpc();
    GetSceneAction<RuneTowerWalkToTalkNpcAction>().WalkToNpcAndTalk();
}

void RuneTowerSceneMgr::CreateNextNpc() {
    // The old keeper goes first, even when no next row is found, which leaves the scene without
    // one.
    ReleaseNpc();
    if (const Ref<RuneTowerNpcConfig> row = RuneTowerFightMgr::Instance().GetNextNpcCfg()) {
        runeTowerNpcObject = MakeRef<RuneTowerNpcObject>(row);
    }
}

void RuneTowerSceneMgr::ReleaseNpc() {
    if (runeTowerNpcObject) {
        std::exchange(runeTowerNpcObject, nullptr)->Release();
    }
}

void RuneTowerSceneMgr::StartFightControls() {
    // Both stage handlers can ask for the controls during one return from battle. Stopping the
    // earlier wait leaves a single one running.
    fightControls.Stop();
    fightControls = CoDelegator::Coroutine(ShowFightControls(), this);
}

}  // namespace wm
