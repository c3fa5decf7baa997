/*
 * Loads world scenes and gives each its own share of the convey, NPC, pet area and fish area
 * tables. LoadByLine reads a scene's columns and then lets GatherRows filter those tables by scene
 * id, so later queries search only the rows of one scene. Position queries reduce the point to the
 * ground and test it against the area polygons.
 */
#include "world/stage/scene_config.h"

#include "world/areas/area_config.h"
#include "world/movement/convey_config.h"
#include "world/npc/npc_config.h"

namespace wm {

WM_CONFIG_TABLE(SceneConfigMgr);
WM_CONFIG_TABLE(ScenePositionConfigMgr);

void SceneConfig::LoadByLine() {
    WM_READ_LANG_COLUMNS(Name, ShowName);
    WM_READ_COLUMNS(ID, Scene, EnterEffectId, FightSceneResource, RegionType, SceneSound);
    WM_READ_COLUMNS(BoundSize, BoundCenter, FlyPosition);
    IsElite = GetInt("IsElite") != 0;
    IsMiniMap = GetInt("IsMiniMap") != 0;
    // Has to come after the columns are read, since the rows are matched against ID.
    GatherRows();
}

// The rows whose `SceneId` is this scene's, each table in its own order.
void SceneConfig::GatherRows() {
    // The gathered tables hold references to the same row objects as the full tables, not copies
    // of them.
    for (const auto& [id, convey] : ConveyConfigMgr::Instance().config) {
        if (convey->SceneId == ID) {
            ConveyCfgMgr.config.Set(id, convey);
        }
    }
    for (const auto& [id, npc] : NpcConfigMgr::Instance().config) {
        if (npc->SceneId == ID) {
            NpcCfgMgr.config.Set(id, npc);
        }
    }
    for (const auto& [id, area] : PetAreaConfigMgr::Instance().config) {
        if (static_cast<int>(area->SceneId) == ID) {
            // The key changes from the table's own id to the area id, by which callers look areas
            // up.
            PetAreaCfgMgr.config.Set(area->AreaId, area);
        }
    }
    for (const auto& [id, area] : FishAreaConfigMgr::Instance().config) {
        if (static_cast<int>(area->SceneId) == ID) {
            // Several rows can share an area id, so the list is taken out, extended and stored
            // again: two rows with AreaId 7 end up as one list of two under key 7.
            List<Ref<FishAreaConfig>> rows = FishAreaCfgMgr.config.Get(area->AreaId);
            rows.push_back(area);
            FishAreaCfgMgr.config.Set(area->AreaId, rows);
        }
    }
}

List<Ref<FishAreaConfig>> FishAreaConfigDict::GetConfig(std::uint32_t areaId) const {
    const List<Ref<FishAreaConfig>>* rows = config.Find(areaId);
    if (!rows) {
        Log::Error("{0} no config key {1}", TypeName(typeid(FishAreaConfig)), areaId);
        return {};
    }
    return *rows;
}

List<Ref<FishAreaConfig>> SceneConfig::FishAreas() const {
    List<Ref<FishAreaConfig>> areas;
    for (const auto& [areaId, rows] : FishAreaCfgMgr.config) {
        // Areas follow in the order of the dictionary, and the rows inside each keep the order in
        // which they were gathered.
        areas.Append(rows);
    }
    return areas;
}

Ref<PetAreaConfig> SceneConfig::PetAreaAt(Vec3 position) const {
    // Where polygons overlap, the first area in table order wins.
    return PetAreaCfgMgr.config.Values().Find(
        [&](const auto& area) { return area->Polygon.Contains(GroundPoint(position)); });
}

// Asked at every step, so it gathers no list.
Ref<FishAreaConfig> SceneConfig::FishAreaAt(Vec3 position) const {
    // The order is that of FishAreas, so overlapping rows resolve to the first one in that list.
    for (const auto& [areaId, rows] : FishAreaCfgMgr.config) {
        for (const Ref<FishAreaConfig>& area : rows) {
            if (area->Polygon.Contains(GroundPoint(position))) {
                return area;
            }
        }
    }
    return nullptr;
}

bool SceneConfig::IsConveyToSceneId(int sceneId) const {
    return ConveyCfgMgr.config.Values().Any([&](const auto& convey) { return convey->ToScene == sceneId; });
}

Ref<SceneConfig> SceneConfigMgr::GetConfigByName(std::string_view sceneName) const {
    for (const auto& [id, scene] : config) {
        // The comparison is exact, including upper and lower case, and walks the table from its
        // start on each call.
        if (scene->Scene == sceneName) {
            return scene;
        }
    }
    return nullptr;
}

void ScenePositionConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, Position);
}

}  // namespace wm
