#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "engine/base/list.h"
#include "engine/base/math.h"

namespace wm {

/// A pet that stands in a scene. Where it stands, and its line, come from the server.
struct ScenePetConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    int SceneId = 0;
    std::uint32_t PetId = 0;
    Vec3 Position;
    Vec3 Rotation;
    Vec3 Scale;
    float WalkSpeed = 0;
    float WalkRange = 0;

    /// Not above 0.1 means the common reach.
    float TalkRange = 0;
    List<std::string> Talk;
    std::uint32_t FightPlayerLevelLimit = 0;

    /// 0 for none.
    std::uint32_t GymIdLimit = 0;
    bool IsFight = false;

    /// Whether it turns to whoever talks to it.
    bool IsRotation = false;
};

class ScenePetConfigMgr : public Singleton<ScenePetConfigMgr>,
                          public ConfigTable<std::uint32_t, ScenePetConfig> {
public:
    /// In the table's order.
    List<Ref<ScenePetConfig>> GetScenePetConfigList(int sceneId) const;
};

}  // namespace wm
