/*
 * Decides whether the player may go off to another activity, from the current scene's id and
 * region type.
 */
#include "world/objects/game_check_tool.h"

#include "ui/boxes/hints_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm::GameCheckTool {
namespace {

// Both ends belong to the range: 2200 and 2209 hold the player, while 2210 falls outside it.
constexpr int kFirstHoldingScene = 2200;
constexpr int kLastHoldingScene = 2209;

bool HoldsThePlayer(const SceneConfig& scene) {
    static const List<int> activityScenes{SceneConfig::kHuntingSceneId, 220, 271, 272};
    return activityScenes.Contains(scene.ID) ||
           (scene.ID >= kFirstHoldingScene && scene.ID <= kLastHoldingScene) ||
           scene.RegionType == eRegionLogicType::eRLT_Gym;
}

}  // namespace

bool CheckInCantLeaveScene() {
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    // Without a scene config the answer is false as well, but no hint appears.
    if (!scene) {
        return false;
    }
    if (HoldsThePlayer(*scene)) {
        HintsUI::Instance().ShowByFormatMsgId("InCantLeaveScene", scene->ShowName);
        return false;
    }
    return true;
}

}  // namespace wm::GameCheckTool
