/*
 * Keeps one action until the main stage is reached again, then uses it up. The stage event leads
 * to the handler, which other code may also call directly.
 */
#include "app/return_main_scene_mgr.h"

#include "core/edition.h"
#include "quests/guide/guide_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

bool IsInNormalScene() {
    return WalkMgr::Instance().IsInSceneType(eRegionLogicType::eRLT_Normal);
}

bool IsGuiding() {
    return GuideMgr::Instance().IsGuiding();
}

}  // namespace

WM_GAME_MODULE(ReturnMainSceneMgr);

void ReturnMainSceneMgr::Init() {
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(
        this, &ReturnMainSceneMgr::OnSwitchGameStageSuccessAction);
}

void ReturnMainSceneMgr::Release() {
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
}

void ReturnMainSceneMgr::HanleReturnMainSceneAction() {
    // Taken out before it runs, so an action that sets a new one does not have it wiped
    // afterwards.
    const Action<> action = std::exchange(returnMainSceneAction, nullptr);
    if (!IsGuiding()) {
        action();
    }
}

void ReturnMainSceneMgr::OnSwitchGameStageSuccessAction(eGameStage current, eGameStage) {
    // The vest edition needs only the main stage; otherwise the scene must also be a normal one.
    if (current == eGameStage::eGS_Main && (Edition::IsVest() || IsInNormalScene())) {
        HanleReturnMainSceneAction();
    }
}

}  // namespace wm
