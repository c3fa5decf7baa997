/*
 * Reads the table of scene pets row by row, and finds the pets of one scene by scanning it.
 */
#include "world/scene_pets/scene_pet_config.h"

#include "config/config_registry.h"

namespace wm {

WM_CONFIG_TABLE(ScenePetConfigMgr);

void ScenePetConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, PetId, Position, Rotation, Scale, WalkSpeed, WalkRange, TalkRange);
    Talk = GetLangStrList("Talk");
    WM_READ_COLUMNS(FightPlayerLevelLimit, GymIdLimit);
    // The table holds flags as numbers: 0 is false, anything else true.
    IsFight = GetUInt("IsFight") != 0;
    IsRotation = GetUInt("IsRotation") != 0;
}

// Returns an empty list for a scene without pets.
List<Ref<ScenePetConfig>> ScenePetConfigMgr::GetScenePetConfigList(int sceneId) const {
    List<Ref<ScenePetConfig>> rows;
    for (const auto& [id, row] : config) {
        if (row->SceneId == sceneId) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace wm
