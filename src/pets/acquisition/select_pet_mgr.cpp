#include "pets/acquisition/select_pet_mgr.h"

#include "assets/local_asset_mgr.h"
#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "net/net_mgr.h"
#include "pets/acquisition/select_pet_main_ui.h"
#include "pets/acquisition/select_pet_new_ui.h"
#include "protocol/pets/pet_collection.pb.h"
#include "world/input_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/scene_helper_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr const char* kBallPos = "BallPos";
constexpr const char* kAnchors[] = {"Left", "Center", "Right"};
constexpr const char* kBallBundle = "model/vkb";
constexpr const char* kBallAsset = "VKB9";

}  // namespace

WM_GAME_MODULE(SelectPetMgr);

void SelectPetMgr::Init() {
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this,
                                                            &SelectPetMgr::OnSwitchGameStageSuccessAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_PET_TEAM_NEED_SELECT_PET_SYNC, this, &SelectPetMgr::OnNeedSelectPetSync);
    net.RegMsgAction(MSG_PET_TEAM_SELECT_START_PET_RES, this, &SelectPetMgr::OnPetTeamSelectStartPetRes);
}

void SelectPetMgr::Release() {
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    InputMgr::Instance().OnTouchSceneObjectAction.RemoveAll(this);
    initTask.Stop();
    switchTask.Stop();
}

void SelectPetMgr::OnNeedSelectPetSync(Ref<MSG::MsgPetTeamNeedSelectPetSync>) {
    switchTask.Stop();
    switchTask = CoDelegator::Coroutine(SwitchWhenFree(), this);
}

// The sync comes with the entry into the world, whose scene may still be loading or not yet have begun to, as
// the scene change waits for its table: one switch at a time, and the role in the world first. The loading
// screen waits for the role's object, which is made only in the world: a starter stage that went first left
// it over the stage for good.
Task SelectPetMgr::SwitchWhenFree() {
    co_await Until([] {
        const StageMgr& stages = StageMgr::Instance();
        const bool isInTheWorld =
            stages.IsMainSceneAndNoInSwitching() && PlayerMgr::Instance().GetPlayerObject();
        return isInTheWorld || (stages.IsInGameStage(eGameStage::eGS_SelectPet) && !stages.IsInSwitchStage());
    });
    if (!StageMgr::Instance().IsInGameStage(eGameStage::eGS_SelectPet)) {
        StageMgr::Instance().SwitchStage(eGameStage::eGS_SelectPet);
    }
}

void SelectPetMgr::OnPetTeamSelectStartPetRes(Ref<MSG::MsgPetTeamSelectStartPetRes>) {
    // Outside the stage there is nothing to leave, and no world to load again.
    if (!StageMgr::Instance().IsInGameStage(eGameStage::eGS_SelectPet)) {
        return;
    }
    SelectPetMainUI::Instance().SetVisible(false);
    StageMgr::Instance().SwitchScene(WalkMgr::Instance().GetSceneConfig());
}

void SelectPetMgr::OnSwitchGameStageSuccessAction(eGameStage current, eGameStage /*previous*/) {
    initTask.Stop();
    if (current == eGameStage::eGS_SelectPet) {
        SceneHelperMgr::Instance().SetActive(false);
        initTask = CoDelegator::Coroutine(initCO(), this);
        return;
    }
    ballDict.clear();
    InputMgr::Instance().OnTouchSceneObjectAction.RemoveAll(this);
}

void SelectPetMgr::OnTouchSceneObjectAction(Vec3 /*point*/, Handle<Node> touched) {
    if (!touched) {
        return;
    }
    for (const auto& [species, ball] : ballDict) {
        if (ball == touched) {
            SelectPetNewUI::Instance().ShowByPetCfgId(species);
            return;
        }
    }
}

Task SelectPetMgr::initCO() {
    // A slow scene must not cost the player the choice, so the wait has no end; an overdue one is reported.
    const double overdueAt = Time::Now() + kFindBallPosOverdue;
    bool isReported = false;
    Handle<Node> ballPos = Node::FindInScenes(kBallPos);
    while (!ballPos) {
        if (!isReported && Time::Now() >= overdueAt) {
            Log::Error("The starter stage has no {0} yet", kBallPos);
            isReported = true;
        }
        co_await NextFrame();
        ballPos = Node::FindInScenes(kBallPos);
    }
    PlaceBalls(ballPos);
    SelectPetMainUI::Instance().SetVisible(true);
    InputMgr::Instance().OnTouchSceneObjectAction.RemoveAll(this);
    InputMgr::Instance().OnTouchSceneObjectAction.Add(this, &SelectPetMgr::OnTouchSceneObjectAction);
}

void SelectPetMgr::PlaceBalls(const Handle<Node>& ballPos) {
    ballDict.clear();
    const Ref<Prefab> ballTemplate = LocalAssetMgr::Instance().LoadABAsset<Prefab>(kBallBundle, kBallAsset);
    if (!ballTemplate) {
        Log::Error("There is no ball model {0}", kBallAsset);
        return;
    }
    for (std::size_t i = 0; i < std::size(kStarters); ++i) {
        const Handle<Node> anchor = ballPos->Find(kAnchors[i]);
        if (!anchor) {
            Log::Error("The starter stage has no anchor {0}", kAnchors[i]);
        }
        // Without its anchor, the ball stands where the anchors' parent is.
        const Handle<Node> parent = anchor ? anchor : ballPos;
        ballDict.Set(static_cast<int>(kStarters[i]), createBall(parent, *ballTemplate));
    }
}

Handle<Node> SelectPetMgr::createBall(const Handle<Node>& parent, const Prefab& ballTemplate) {
    const Handle<Node> ball = ballTemplate.Instantiate(parent);
    ball->GetOrAdd<SphereCollider>()->radius = kBallRadius;
    return ball;
}

}  // namespace wm
