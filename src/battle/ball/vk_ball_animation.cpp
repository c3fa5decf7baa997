/*
 * Plays the animations, sounds and effects of a capture ball on its node. A capture runs by the
 * clock: the target sound at 0 seconds, the take-in at 0.5 and the fall at 1.6, when
 * handleFallAnima moves the ball, switches the camera and has the handler called at the end of the
 * fall clip. Delayed steps go through After, so they run beside the code that starts them.
 */
#include "battle/ball/vk_ball_animation.h"

#include "assets/local_asset_mgr.h"
#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/scene/fight_camera_ctrl.h"
#include "battle/scene/fight_resource_pool.h"
#include "battle/scene/fighting_resource_mono.h"
#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/scene/prefab.h"
#include "world/decoration/animator_tool.h"
#include "world/effects/sound_mgr.h"

namespace wm {
namespace {

// TriggerAnimator indexes this by the value of eVKBallAnimaType, so the order has to match the
// enum's.
constexpr std::array kTriggers = {"CaptureRight", "CaptureLeft",  "CaptureThrow",
                                  "RotateSmall",  "RotateMiddle", "RotateBig",
                                  "Reset",        "Fall",         "Enter"};
// Indexed by eVKBallEffectPosType in the same way.
constexpr std::array kEffectNodes = {"CapturePosLeft", "CapturePosRight", "CenterPos", "FallPos"};

constexpr int kLandEffectId = 19104;
constexpr int kTakeInLeftEffectId = 19105;
constexpr float kTakeInSeconds = 0.5F;
constexpr float kFallSeconds = 1.6F;

/// Counted back from the end of the fall.
constexpr std::array kBounceSeconds = {0.6F, 0.3F};
const Vec3 kRestPosition{2, 0.1F, 3.46F};

Task RunAfter(float seconds, Action<> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

// The animator is looked up under the ball's own name, which is also the child that PlayEffect
// searches for its anchors.
VKBallAnimation::VKBallAnimation(Handle<Node> ballGO)
    : ballGO(ballGO), animator(ballGO->Get<Animator>(ballGO->Name())) {}

void VKBallAnimation::Release() {
    // The shadow hangs under the ground and not under the ball, so it does not go with the ball's
    // node.
    if (shadowGO) {
        shadowGO->Destroy();
    }
}

void VKBallAnimation::TriggerAnimator(eVKBallAnimaType type) {
    animator->SetTrigger(kTriggers.at(static_cast<std::size_t>(type)));
}

// Outside a battle room nothing plays, and onFinished is not called.
void VKBallAnimation::PlayEffect(int effectId, eVKBallEffectPosType position, Action<> onFinished) {
    const Handle<Node> anchor =
        ballGO->Find(Format("{0}/{1}", ballGO->Name(), kEffectNodes.at(static_cast<std::size_t>(position))));
    if (const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom()) {
        const Ref<FightResourcePool> pool =
            room->GetRoomModule<FightReourceMonoRoomModule>()->GetResourcePool();
        pool->PlayOnceEffect(effectId, anchor->Position(), {}, onFinished);
    }
}

void VKBallAnimation::PlayPetEnterAnima(Action<> onFinished) {
    StartTask(Enter(std::move(onFinished)), this);
}

void VKBallAnimation::PlayCapureAnima(Action<> onFinished) {
    StartTask(Capture(std::move(onFinished)), this);
}

void VKBallAnimation::handleFallAnima(Action<> onFinished) {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room) {
        return;
    }
    const Ref<FightCameraCtrl> camera = room->GetRoomModule<FightReourceMonoRoomModule>()->GetCameraCtrl();
    // A Reset still pending would compete with the capture view.
    camera->ResetTrigger("Reset");
    camera->SetTrigger("SpriteCapture");
    TriggerAnimator(eVKBallAnimaType::Reset);
    ballGO->SetPosition(kRestPosition);
    TriggerAnimator(eVKBallAnimaType::Fall);
    PlayEffect(kLandEffectId, eVKBallEffectPosType::FallPos);
    createShadowGO();

    const float length = AnimatorTool::GetAnimationTime(animator, "Fall");
    // For a clip of 2 seconds the sounds come at 1.4 and 1.7, and onFinished at 2.
    for (const float beforeEnd : kBounceSeconds) {
        After(length - beforeEnd, [] { SoundMgr::Instance().PlaySFX("SFX_GROUND"); });
    }
    After(length, std::move(onFinished));
}

Task VKBallAnimation::Enter(Action<> onFinished) {
    animator->GetNode()->SetActive(true);
    TriggerAnimator(eVKBallAnimaType::Enter);
    co_await Seconds(AnimatorTool::GetAnimationTime(animator, "Enter"));
    // Hidden before the handler runs, so the handler finds the ball gone from view.
    ballGO->SetActive(false);
    onFinished();
}

Task VKBallAnimation::Capture(Action<> onFinished) {
    SoundMgr::Instance().PlaySFX("SFX_TARGET");
    animator->GetNode()->SetActive(true);
    TriggerAnimator(eVKBallAnimaType::CaptureLeft);
    After(kTakeInSeconds, [this] {
        SoundMgr::Instance().PlaySFX("SFX_TAKE_IN");
        PlayEffect(kTakeInLeftEffectId, eVKBallEffectPosType::CapturePosLeft);
    });
    co_await Seconds(kFallSeconds);
    handleFallAnima(onFinished);
}

void VKBallAnimation::After(float seconds, Action<> action) {
    StartTask(RunAfter(seconds, std::move(action)), this);
}

void VKBallAnimation::createShadowGO() {
    const Handle<Node> ground = Node::FindInScenes("BattleSceneEffectPos/Enemy/Bottom");
    // A second fall keeps the shadow of the first, and a scene without this ground gets none.
    if (!ground || shadowGO) {
        return;
    }
    if (const Ref<Prefab> shadow = LocalAssetMgr::Instance().LoadSkillEffect("SpriteCaptureShadow")) {
        shadowGO = shadow->Instantiate(ground);
    }
}

}  // namespace wm
