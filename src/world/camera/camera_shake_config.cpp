/*
 * Reads one shake preset per row, with columns named after the fields they fill.
 */
#include "world/camera/camera_shake_config.h"

namespace wm {

WM_CONFIG_TABLE(CameraShakeConfigMgr);

void CameraShakeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, DistanceX, DistanceY, DistanceZ, RotationX, RotationY, RotationZ, RotationW);
    WM_READ_COLUMNS(ShakeSpeed, DecreaseMultiplier, ShakeNumber, LoopTimes);
}

}  // namespace wm
