#include "world/objects/game_check_tool.h"

#include "engine/base/pending.h"
#include "world/stage/scene_config.h"

namespace wm::GameCheckTool {
namespace {

constexpr int kFirstTowerFloor = 2200;
constexpr int kLastTowerFloor = 2209;

bool HoldsThePlayer(const SceneConfig& scene) {
    static const List<int> activityScenes{SceneConfig::kHuntingSceneId, 220, 271, 272};
    return activityScenes.Contains(scene.ID) || (scene.ID >= kFirstTowerFloor && scene.ID <= kLastTowerFloor) ||
           scene.RegionType == eRegionLogicType::eRLT_Gym;
}

}  // namespace

bool CheckInCantLeaveScene() {
    Pending("WalkMgr.GetSceneConfig");
    const Ref<SceneConfig> scene = nullptr;
    if (!scene) {
        return false;
    }
    if (HoldsThePlayer(*scene)) {
        // "InCantLeaveScene", with the scene's `ShowName`.
        Pending("HintsUI.ShowByFormatMsgId");
        return false;
    }
    return true;
}

}  // namespace wm::GameCheckTool
