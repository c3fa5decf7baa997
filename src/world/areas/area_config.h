#pragma once

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "core/polygon.h"

namespace wm {

struct PetConfig;

/// One species that lives in one area of a scene.
struct PetAreaPetConfig : ConfigBase {
    void LoadByLine() override;
    Ref<PetConfig> GetPetConfig() const;

    std::uint32_t ID = 0;
    std::uint32_t SceneId = 0;
    std::uint32_t Area = 0;
    int Weight = 0;
    std::uint32_t PetId = 0;
    std::uint32_t RodParam = 0;
};

/// Where every species lives, by area of every scene.
class PetAreaPetConfigMgr : public ConfigMgrTemplate<std::uint32_t, PetAreaPetConfig> {
public:
    /// Each scene once, in the order of the rows.
    static List<std::uint32_t> GetSceneIdListByPetId(std::uint32_t petId);
};
using PetAreaPetConfigDict = ConfigTable<std::uint32_t, PetAreaPetConfig>;

/// Ground where wild pets live. The table of its pets must be loaded first.
struct WildAreaConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t SceneId = 0;
    std::uint32_t AreaId = 0;
    wm::Polygon Polygon;
    int EnterEffectId = 0;

    /// "-1" for the scene's own.
    std::string FightSceneResource;

    /// Kept with the row; nothing reads it.
    std::string ScenePetMap;
    PetAreaPetConfigDict PetAreaPetCfgMgr;
};

/// Tall grass. Its `AreaId` is unique within the scene.
struct PetAreaConfig : WildAreaConfig {};

/// A bank to fish from. Several rows may share an `AreaId`.
struct FishAreaConfig : WildAreaConfig {
    void LoadByLine() override;

    /// Where the player casts to.
    Vec3 TargetPoint;
};

using PetAreaConfigMgr = ConfigMgrTemplate<std::uint32_t, PetAreaConfig>;
using FishAreaConfigMgr = ConfigMgrTemplate<std::uint32_t, FishAreaConfig>;

}  // namespace wm
