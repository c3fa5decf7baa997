/*
 * Shakes one camera or all of them, from a preset row or from values passed in. The motion itself
 * is left to a `Vibration` on the camera's node, which is added if it is not there. Only the main
 * camera's path pauses an animator, and it turns it on again when the shake reports its end.
 */
#include "world/camera/camera_ctrl_mgr.h"

#include "core/vibration.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "world/camera/camera_shake_config.h"

namespace wm {
namespace {

void Shake(Node& camera, Vec3 distance, Quat rotation, float speed, float diminish, int numOfShakes,
           int loopTimes, Action<> onFinished) {
    // The rotation is passed on as three separate amounts, the x, y and z of the quaternion; its w
    // is not used.
    camera.GetOrAdd<Vibration>()->StartShaking(distance, {rotation.x, rotation.y, rotation.z}, speed,
                                               diminish, numOfShakes, false, false, loopTimes,
                                               std::move(onFinished));
}

void EnableAnimator(const Handle<Animator>& animator, bool enabled) {
    // A camera need not have an animator, so both the pause and the restart accept a null handle.
    if (animator) {
        animator->SetEnabled(enabled);
    }
}

}  // namespace

WM_GAME_MODULE(CameraCtrlMgr);

void CameraCtrlMgr::ShakeCameraByCfgId(int shakeId, const Action<>& onFinished) {
    if (const auto row = CameraShakeConfigMgr::Instance().GetConfig(shakeId)) {
        // Every camera gets its own copy of the callback, so with three cameras it is called three
        // times. Animators keep running on this path.
        for (const Handle<Camera> camera : Camera::All()) {
            Shake(*camera->GetNode(), row->Distance(), row->Rotation(), row->ShakeSpeed,
                  row->DecreaseMultiplier, row->ShakeNumber, row->LoopTimes, onFinished);
        }
    }
}

void CameraCtrlMgr::ShakeMainCameraByCfgId(int shakeId, Action<> onFinished) {
    if (const auto row = CameraShakeConfigMgr::Instance().GetConfig(shakeId)) {
        ShakeMainCamera(row->Distance(), row->Rotation(), row->ShakeSpeed, row->DecreaseMultiplier,
                        row->ShakeNumber, row->LoopTimes, std::move(onFinished));
    }
}

void CameraCtrlMgr::ShakeMainCamera(Vec3 shakeDistance, Quat rotationAmount, float speed, float diminish,
                                    int numOfShakes, int loopTimes, Action<> onFinished) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        // With no camera to shake the callback runs at once, so a caller that waits for the end
        // can go on.
        onFinished();
        return;
    }
    const Handle<Animator> animator = camera->GetNode()->Get<Animator>();
    EnableAnimator(animator, false);
    Shake(*camera->GetNode(), shakeDistance, rotationAmount, speed, diminish, numOfShakes, loopTimes,
          [animator, onFinished] {
              // First, in case the callback starts another shake.
              EnableAnimator(animator, true);
              onFinished();
          });
}

}  // namespace wm
