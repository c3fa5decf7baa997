#include "world/stage/scene_config.h"

#include "engine/base/pending.h"

namespace wm {

WM_CONFIG_TABLE(SceneConfigMgr);
WM_CONFIG_TABLE(ScenePositionConfigMgr);

void SceneConfig::LoadByLine() {
    WM_READ_LANG_COLUMNS(Name, ShowName);
    WM_READ_COLUMNS(ID, Scene, EnterEffectId, FightSceneResource, RegionType, SceneSound);
    WM_READ_COLUMNS(BoundSize, BoundCenter, FlyPosition);
    IsElite = GetInt("IsElite") != 0;
    IsMiniMap = GetInt("IsMiniMap") != 0;
    GatherRows();
}

// The rows whose `SceneId` is this scene's, each table in its own order.
void SceneConfig::GatherRows() {
    Pending("ConveyConfigMgr.config");
    Pending("NpcConfigMgr.config");
    Pending("PetAreaConfigMgr.config");
    Pending("FishAreaConfigMgr.config");
}

bool SceneConfig::IsConveyToSceneId(int) const {
    Pending("ConveyConfig.ToScene");
    return false;
}

Ref<SceneConfig> SceneConfigMgr::GetConfigByName(std::string_view sceneName) const {
    for (const auto& [id, scene] : config) {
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
