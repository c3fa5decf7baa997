#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"

namespace wm {

struct ConveyConfig;
struct FishAreaConfig;
struct NpcConfig;
struct PetAreaConfig;

enum class eRegionLogicType : int { eRLT_None = -1, eRLT_Normal, eRLT_Repetiton, eRLT_Gym, eRLT_Room };

using ConveyConfigDict = ConfigTable<int, ConveyConfig>;
using NpcConfigDict = ConfigTable<std::uint32_t, NpcConfig>;

/// By area id.
using PetAreaConfigDict = ConfigTable<std::uint32_t, PetAreaConfig>;

/// By area id; one area may be drawn as several rows.
struct FishAreaConfigDict {
    /// An empty list, with the miss logged, for an area the scene lacks.
    List<Ref<FishAreaConfig>> GetConfig(std::uint32_t areaId) const;

    OrderedMap<std::uint32_t, List<Ref<FishAreaConfig>>> config;
};

/// A world scene, with the rows of four other tables that belong to it. Those must be loaded first.
struct SceneConfig : ConfigBase {
    static constexpr int kHuntingSceneId = 210;

    void LoadByLine() override;

    bool IsConveyToSceneId(int sceneId) const;
    bool IsHuntingScene() const { return ID == kHuntingSceneId; }

    /// Every row of `FishAreaCfgMgr`, in its order.
    List<Ref<FishAreaConfig>> FishAreas() const;

    // The first area that holds the position, or empty.
    Ref<PetAreaConfig> PetAreaAt(Vec3 position) const;
    Ref<FishAreaConfig> FishAreaAt(Vec3 position) const;

    int ID = 0;
    std::string Name;
    std::string ShowName;

    /// The engine's name for the scene, which also names its bundles.
    std::string Scene;
    bool IsElite = false;
    int EnterEffectId = 0;
    std::string FightSceneResource;
    eRegionLogicType RegionType{};
    std::string SceneSound;
    bool IsMiniMap = false;

    /// The ground that the map covers.
    Vec3 BoundSize;
    Vec3 BoundCenter;
    Vec3 FlyPosition;

    ConveyConfigDict ConveyCfgMgr;
    NpcConfigDict NpcCfgMgr;
    PetAreaConfigDict PetAreaCfgMgr;
    FishAreaConfigDict FishAreaCfgMgr;

private:
    void GatherRows();
};

class SceneConfigMgr : public Singleton<SceneConfigMgr>, public ConfigTable<int, SceneConfig> {
public:
    /// The first row with exactly that `Scene`, or empty.
    Ref<SceneConfig> GetConfigByName(std::string_view sceneName) const;
};

/// A point that features walk the player to.
struct ScenePositionConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    int SceneId = 0;
    Vec3 Position;
};

using ScenePositionConfigMgr = ConfigMgrTemplate<std::uint32_t, ScenePositionConfig>;

}  // namespace wm
