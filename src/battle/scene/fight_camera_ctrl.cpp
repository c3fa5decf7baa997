/*
 * Looks up the camera rig once, at construction, and forwards triggers, speed and placement to it.
 * Each of these calls checks its handle first, so a missing part turns the call into nothing.
 * Position and angles go to the rig's root, while a change of parent moves the camera's own node.
 * Camera effects come from the resource pool and are then hung below the EffectPos node.
 */
#include "battle/scene/fight_camera_ctrl.h"

#include "battle/scene/fight_resource_pool.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/decoration/animator_tool.h"

namespace wm {
namespace {

constexpr float kSquarishRatio = 1.35F;
constexpr float kSquarishFieldOfView = 31;

}  // namespace

FightCameraCtrl::FightCameraCtrl(Handle<FightResourcePool> pool)
    : pool(std::move(pool)), battleCameraRoot(Node::FindInScenes("BattleCameraRoot")) {
    battleCamera = battleCameraRoot ? battleCameraRoot->Get<Camera>("BattleCamera") : nullptr;
    if (!battleCamera) {
        Log::Warning("The battle scene has no BattleCameraRoot/BattleCamera");
        return;
    }
    cameraAnimator = battleCamera->GetNode()->Get<Animator>();
    effectPosGO = battleCamera->GetNode()->Find("EffectPos");
    // The ratio is read once, here. A 1024 by 768 screen gives about 1.33 and takes the fixed
    // field of view; 1920 by 1080 gives about 1.78 and keeps the scene's own.
    if (Screen::Size().x / Screen::Size().y <= kSquarishRatio) {
        battleCamera->fieldOfView = kSquarishFieldOfView;
    }
}

void FightCameraCtrl::SetTrigger(const std::string& name) {
    if (cameraAnimator) {
        cameraAnimator->SetTrigger(name);
    }
}

void FightCameraCtrl::ResetTrigger(const std::string& name) {
    if (cameraAnimator) {
        cameraAnimator->ResetTrigger(name);
    }
}

void FightCameraCtrl::SetSpeed(float speed) {
    if (cameraAnimator) {
        cameraAnimator->SetSpeed(speed);
    }
}

float FightCameraCtrl::GetAnimationTime(const std::string& clipName) const {
    // Without an animator the length is 0, so a caller that waits for the clip has nothing to wait
    // for.
    return cameraAnimator ? AnimatorTool::GetAnimationTime(cameraAnimator, clipName) : 0;
}

void FightCameraCtrl::ResetCameraPosition() {
    SetCameraPosition({});
    SetCameraEulerAngles({});
}

void FightCameraCtrl::SetCameraPosition(Vec3 position) {
    if (battleCameraRoot) {
        battleCameraRoot->SetPosition(position);
    }
}

void FightCameraCtrl::SetCameraEulerAngles(Vec3 degrees) {
    if (battleCameraRoot) {
        battleCameraRoot->SetEulerAngles(degrees);
    }
}

void FightCameraCtrl::SetCameraParent(Handle<Node> parent) {
    if (battleCamera) {
        const Handle<Node> camera = battleCamera->GetNode();
        camera->SetParent(parent);
        // Puts the camera at the new parent's origin without rotation. The current local scale is
        // passed back in, so that only position and rotation are reset.
        camera->SetLocalTransform({}, {}, camera->LocalScale());
    }
}

Handle<Node> FightCameraCtrl::PlayCameraOnceEffect(const std::string& folder, const std::string& name,
                                                   const Action<>& finished) {
    // The callback goes to the pool, not to the node, so it also runs when there is no effect to
    // attach.
    return Attach(pool->PlayOnceEffect(folder, name, {}, {}, finished));
}

Handle<Node> FightCameraCtrl::PlayCameraOnceEffect(int effectId, const Action<>& finished) {
    return Attach(pool->PlayOnceEffect(effectId, {}, {}, finished));
}

Handle<Node> FightCameraCtrl::PlayCameraEffect(int effectId) {
    return Attach(pool->PlayEffect(effectId, {}));
}

Handle<Node> FightCameraCtrl::Attach(Handle<Node> effect) const {
    // Without an EffectPos node the effect is still returned and plays where the pool placed it.
    if (effect && effectPosGO) {
        effect->SetParent(effectPosGO);
    }
    return effect;
}

}  // namespace wm
