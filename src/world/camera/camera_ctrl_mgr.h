#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace wm {

/// Shakes cameras. With an unknown row nothing happens, and `onFinished` is not called.
class CameraCtrlMgr : public Singleton<CameraCtrlMgr>, public IGameModule {
public:
    /// Every enabled camera, each of which calls `onFinished`.
    void ShakeCameraByCfgId(int shakeId, const Action<>& onFinished = {});
    void ShakeMainCameraByCfgId(int shakeId, Action<> onFinished = {});

    /// The camera's animator rests meanwhile.
    void ShakeMainCamera(Vec3 shakeDistance, Quat rotationAmount, float speed, float diminish,
                         int numOfShakes, int loopTimes, Action<> onFinished = {});
};

}  // namespace wm
