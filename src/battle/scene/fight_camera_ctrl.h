#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class Animator;
class Camera;
class FightResourcePool;
class Node;

/// The battle scene's camera rig. Shows place its root; its animator has the camera's moves. In a scene
/// without the rig, that is logged and nothing moves.
class FightCameraCtrl : public Tracked {
public:
    explicit FightCameraCtrl(Handle<FightResourcePool> pool);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetSpeed(float speed);
    float GetAnimationTime(const std::string& clipName) const;

    Handle<Node> GetEffectPosGO() const { return effectPosGO; }
    Handle<Node> GetBattleCameraRootGO() const { return battleCameraRoot; }

    void ResetCameraPosition();
    void SetCameraPosition(Vec3 position);
    void SetCameraEulerAngles(Vec3 degrees);
    void SetCameraParent(Handle<Node> parent);

    /// Effects that stay in front of the camera; see `FightResourcePool`.
    Handle<Node> PlayCameraOnceEffect(const std::string& folder, const std::string& name,
                                      const Action<>& finished = {});
    Handle<Node> PlayCameraOnceEffect(int effectId, const Action<>& finished = {});
    Handle<Node> PlayCameraEffect(int effectId);

private:
    Handle<Node> Attach(Handle<Node> effect) const;

    Handle<FightResourcePool> pool;
    Handle<Node> battleCameraRoot;
    Handle<Camera> battleCamera;
    Handle<Animator> cameraAnimator;
    Handle<Node> effectPosGO;
};

}  // namespace wm
