/*
 * Puts a keeper's model into the scene from its config row, then turns, hides and animates it, and
 * fills the preview window with the same model. Both uses load the prefab through one helper,
 * which logs a missing model and returns null. A keeper without a model still exists as an object:
 * its node and animator stay null, and its later calls do nothing or answer with the stand
 * position.
 */
#include "runes/tower/scene/rune_tower_npc_object.h"

#include "assets/local_asset_mgr.h"
#include "core/co_delegator.h"
#include "core/game_tool.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "runes/tower/rune_tower_config.h"
#include "world/decoration/animator_tool.h"

namespace wm {
namespace {

constexpr Vec3 kFacingCamera{0, 180, 0};

Ref<Prefab> LoadKeeper(const RuneTowerNpcConfig& row) {
    const Ref<Prefab> model = LocalAssetMgr::Instance().LoadModel(row.Model);
    if (!model) {
        Log::Error("The rune tower keeper {0} has no model {1}", row.ID, row.Model);
    }
    return model;
}

}  // namespace

RuneTowerNpcObject::RuneTowerNpcObject(Ref<RuneTowerNpcConfig> row) : towerNpcCfg(std::move(row)) {
    const Ref<Prefab> model = LoadKeeper(*towerNpcCfg);
    if (!model) {
        return;
    }
    sceneNode = model->Instantiate();
    sceneNode->SetActive(true);
    GameTool::DontDestroyChildOnLoad(sceneNode);
    sceneNode->SetPosition(kStandPosition);
    sceneNode->SetEulerAngles({0, 0, 0});
    animator = sceneNode->GetInChildren<Animator>();
}

void RuneTowerNpcObject::Release() {
    // The pending end of the talk clip is stopped before the node and animator it works on go
    // away.
    talkEnd.Stop();
    if (sceneNode) {
        // The member is emptied as the node is destroyed, so a second call finds nothing left to
        // destroy.
        std::exchange(sceneNode, nullptr)->Destroy();
    }
    animator = nullptr;
}

void RuneTowerNpcObject::FaceTo(Vec3 point) {
    if (sceneNode) {
        // The target takes the keeper's own height: standing at height 0, it looks at {3, 5, 0} as
        // {3, 0, 0} and doesn't tilt.
        sceneNode->LookAt({point.x, sceneNode->Position().y, point.z});
    }
}

void RuneTowerNpcObject::SetVisible(bool visible) {
    if (sceneNode) {
        sceneNode->SetActive(visible);
    }
}

Vec3 RuneTowerNpcObject::GetPosition() const {
    return sceneNode ? sceneNode->Position() : kStandPosition;
}

void RuneTowerNpcObject::SetTalk(bool isTalk) {
    if (!animator) {
        return;
    }
    animator->SetBool("IsTalk", isTalk);
    // The timer of an earlier talk is dropped first, or it would cut the new clip short.
    talkEnd.Stop();
    talkEnd = CoDelegator::DelaySecondsAction(AnimatorTool::GetAnimationTime(animator, "Talk"),
                                              {this, [this] {
                                                   if (animator) {
                                                       animator->SetBool("IsTalk", false);
                                                   }
                                               }});
}

void RuneTowerNpcModelPreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    ModelBasePreview::CreateModelPreview(info);
    const Ref<RuneTowerNpcConfig> row = RuneTowerNpcConfigMgr::Instance().GetConfig(info->param1);
    // An unknown row id, or a model that can't be placed, leaves the rotation alone, since modelGO
    // is used only after PlaceModel succeeds.
    if (row && PlaceModel(LoadKeeper(*row))) {
        modelGO->SetLocalEulerAngles(kFacingCamera);
    }
}

}  // namespace wm
