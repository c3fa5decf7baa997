/*
 * Holds shake presets by id and hands out their flat columns as a vector and a quaternion.
 */
#pragma once

#include "config/config_mgr_template.h"

namespace wm {

/// A preset shake; see `Vibration` for what the values do.
struct CameraShakeConfig : ConfigBase {
    void LoadByLine() override;

    Vec3 Distance() const { return {DistanceX, DistanceY, DistanceZ}; }
    // `Quat` takes w first, although the columns list it last; keep this order or every component
    // shifts.
    Quat Rotation() const { return {RotationW, RotationX, RotationY, RotationZ}; }

    int ID = 0;
    float DistanceX = 0;
    float DistanceY = 0;
    float DistanceZ = 0;
    float RotationX = 0;
    float RotationY = 0;
    float RotationZ = 0;
    float RotationW = 0;
    float ShakeSpeed = 0;
    float DecreaseMultiplier = 0;
    int ShakeNumber = 0;
    int LoopTimes = 0;
};

using CameraShakeConfigMgr = ConfigMgrTemplate<int, CameraShakeConfig>;

}  // namespace wm
