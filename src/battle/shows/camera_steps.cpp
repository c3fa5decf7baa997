/*
 * Carries out the steps of a show that act on the camera. Each reads its record in Begin; those
 * that take time pass a completion to whatever ends them, which is the pool, a delayed action or
 * the shake itself. Placing the camera takes no completion, since its work is over when Begin
 * returns.
 */
#include "battle/shows/camera_steps.h"

#include "battle/scene/fight_camera_ctrl.h"
#include "battle/scene/fighting_resource_mono.h"
#include "core/co_delegator.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "world/camera/camera_ctrl_mgr.h"

namespace wm {
namespace {

constexpr const char* kReverse = "_Reverse";
constexpr float kResetSeconds = 0.1F;

// Gives the trigger for the other side: "Left" becomes "Left_Reverse", and "Left_Reverse" becomes
// "Left".
std::string Mirrored(const std::string& trigger) {
    return Contains(trigger, kReverse) ? ReplaceAll(trigger, kReverse, "") : trigger + kReverse;
}

}  // namespace

void CameraEffectSkillPerformance::Begin() {
    Resources().fightCameraCtrl->PlayCameraOnceEffect(record.EffectFolder, record.EffectName, Completion());
}

void CameraPositionSkillPerformance::Begin() {
    FightCameraCtrl& camera = *Resources().fightCameraCtrl;
    const List<Handle<Node>> points = Points(record.EffectPosType, record.EffectPos);
    if (record.EffectPosType == eSkillEffectPosType::eSEPT_None) {
        camera.ResetCameraPosition();
    } else if (!points.empty()) {
        camera.SetCameraPosition(points.front()->Position());
        camera.SetCameraEulerAngles(points.front()->EulerAngles());
    }
}

void CameraMoveSkillPerformance::Begin() {
    const Ref<FightCameraCtrl> camera = Resources().fightCameraCtrl;
    const bool isReset = Contains(record.TriggerName, "Reset");
    const std::string trigger =
        isReset || performanceInfo.isOurPerformance ? record.TriggerName : Mirrored(record.TriggerName);
    camera->SetTrigger(trigger);
    // Holds the camera control by Ref, so it is still there when the delay ends. The speed is back
    // at 1 before the step completes.
    const auto finish = [camera, done = Completion()] {
        camera->SetSpeed(1);
        done();
    };
    // The trigger also serves as the clip's name, so the two must match for the wait to fit the
    // move.
    CoDelegator::DelaySecondsAction(isReset ? kResetSeconds : camera->GetAnimationTime(trigger),
                                    {this, finish});
}

void CameraShakeSkillPerformance::Begin() {
    CameraCtrlMgr::Instance().ShakeMainCamera(
        {record.DistanceX, record.DistanceY, record.DistanceZ},
        {record.RotationW, record.RotationX, record.RotationY, record.RotationZ}, record.ShakeSpeed,
        record.DecreaseMultiplier, record.ShakeNumber, record.LoopTimes, Completion());
}

}  // namespace wm
