/*
 * Turns table rows into areas, each with an outline on the ground and the pets that live there,
 * picked from the species table by scene and area. The lookup the other way, from a pet to its
 * scenes, scans the whole species table on each call.
 */
#include "world/areas/area_config.h"

#include "pets/tables/pet_config.h"

namespace wm {

WM_CONFIG_TABLE(PetAreaPetConfigMgr);
WM_CONFIG_TABLE(PetAreaConfigMgr);
WM_CONFIG_TABLE(FishAreaConfigMgr);

void PetAreaPetConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, Area, Weight, PetId, RodParam);
}

List<std::uint32_t> PetAreaPetConfigMgr::GetSceneIdListByPetId(std::uint32_t petId) {
    List<std::uint32_t> scenes;
    for (const Ref<PetAreaPetConfig>& row : Instance().config.Values()) {
        // A pet may live in several areas of one scene: rows for scenes 3, 3 and 5 give 3 and 5.
        if (row->PetId == petId && !scenes.Contains(row->SceneId)) {
            scenes.push_back(row->SceneId);
        }
    }
    return scenes;
}

Ref<PetConfig> PetAreaPetConfig::GetPetConfig() const {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(PetId));
}

void WildAreaConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, AreaId, EnterEffectId, FightSceneResource, ScenePetMap);
    for (const List<float>& point : GetListList<float>("PolygonPoint")) {
        // The middle value, the height, is dropped: 4, 1, 9 becomes the corner (4, 9). A point
        // without exactly three values is skipped.
        if (point.Count() == 3) {
            Polygon.vertices.push_back({point[0], point[2]});
        }
    }
    for (const auto& [id, pet] : PetAreaPetConfigMgr::Instance().config) {
        if (pet->SceneId == SceneId && pet->Area == AreaId) {
            PetAreaPetCfgMgr.config.Set(id, pet);
        }
    }
}

void FishAreaConfig::LoadByLine() {
    WildAreaConfig::LoadByLine();
    WM_READ_COLUMNS(TargetPoint);
}

}  // namespace wm
