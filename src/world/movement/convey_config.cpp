/*
 * Loads the tables of conveyances, large areas and the exits between areas, and answers lookups on
 * them. ConveyConfig also decides whether a step enters it, by a rectangle or by nearness to its
 * centre. The lookups scan the loaded rows one by one, so where several match, the first is
 * returned.
 */
#include "world/movement/convey_config.h"

#include "core/polygon.h"

namespace wm {
namespace {

constexpr int kRectNumbers = 4;

}  // namespace

WM_CONFIG_TABLE(ConveyConfigMgr);
WM_CONFIG_TABLE(LargeAreaConfigMgr);
WM_CONFIG_TABLE(LargeAreaConveyConfigMgr);

void ConveyConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, ToScene, ToPosition, BackPosition, CenterPosition);
    const List<float> numbers = GetList<float>("ConveyRect");
    if (numbers.Count() < kRectNumbers) {
        Log::Error("The ConveyRect of conveyance {0} needs four numbers", ID);
        // The row stays usable: its other columns are already read, and ConveyRect is left empty.
        return;
    }
    const Vec2 corner(numbers[0], numbers[1]);
    const Vec2 opposite(numbers[2], numbers[3]);
    // The table may give any two opposite corners: (5, 1) and (2, 4) become the minimum (2, 1) and
    // the maximum (5, 4).
    ConveyRect = Rect{glm::min(corner, opposite), glm::max(corner, opposite)};
}

bool ConveyConfig::IsEntered(Vec3 target, Vec3 position) const {
    // The two tests use different points: the rectangle is checked against where the step was
    // heading, even if the player was held short of it, and the centre against where the player
    // really is. Heights are ignored in both, and a distance of exactly 0.5 still counts.
    return (ConveyRect && ConveyRect->Contains(GroundPoint(target))) ||
           glm::distance(GroundPoint(position), GroundPoint(CenterPosition)) <= kCenterReach;
}

void LargeAreaConfig::LoadByLine() {
    WM_READ_COLUMNS(LargeAreaId, SceneId);
}

Ref<LargeAreaConfig> LargeAreaConfigMgr::GetCfgBySceneId(std::uint32_t sceneId) const {
    return config.Values().Find([&](const auto& area) { return area->SceneId.Contains(sceneId); });
}

void LargeAreaConveyConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, FromLargeAreaId, ToLargeAreaId, SceneId, Position);
}

Ref<LargeAreaConveyConfig> LargeAreaConveyConfigMgr::GetCfgByFromAndToLargeAreaId(std::uint32_t from,
                                                                                  std::uint32_t to) const {
    return GetAllLargeAreaConveyCfg(from).Find([&](const auto& row) { return row->ToLargeAreaId == to; });
}

List<Ref<LargeAreaConveyConfig>> LargeAreaConveyConfigMgr::GetAllLargeAreaConveyCfg(
    std::uint32_t largeAreaId) const {
    return config.Values().FindAll([&](const auto& row) { return row->FromLargeAreaId == largeAreaId; });
}

}  // namespace wm
