#pragma once

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "items/reward_item.h"

namespace wm {

enum class eMapBuildingType : int {
    eMBT_Home = 1,
    eMBT_VKCenter,
    eMBT_ItemStore,
    eMBT_Gym,
    eMBT_ClothingShop,
    eMBT_BarberShop,
    eMBT_TMStore,
    eMBT_HuntingField,
    eMBT_StreamShip,
    eMBT_Cave,
    eMBT_AreaLeague,
    eMBT_PvpLeague,
    eMBT_EggHatch,
    eMBT_BikeStore,
};

/// A town or a road of the world map, which groups scenes.
struct WorldMapConfig : ConfigBase {
    void LoadByLine() override;

    /// -1 for a scene of another entry.
    int GetSceneIdIndex(std::uint32_t sceneCfgId) const { return SceneId.IndexOf(sceneCfgId); }

    /// For catching every pet of the entry.
    List<Ref<RewardItem>> GetRewardItemList() const;

    /// Star box `index`: its items, then gold, then diamonds; empty for a box that the row lacks.
    List<Ref<RewardItem>> GetNpcStarRewardList(std::uint32_t index) const;

    std::uint32_t ID = 0;
    std::string SceneName;
    std::string SceneDesc;
    int ShowOrder = 0;
    bool IsOpen = false;
    List<std::uint32_t> SceneId;

    /// Values of `eMapBuildingType`.
    List<int> BuildingType;

    bool IsCanFly = false;
    std::uint32_t FlySceneId = 0;
    Vec3 FlyPosition;

    // By tier of the rewards for stars won from NPCs.
    List<std::uint32_t> NpcStar;
    List<std::uint32_t> NpcGetGold;
    List<std::uint32_t> NpcGetDiamond;
    List<List<std::uint32_t>> NpcItem;
    List<List<std::uint32_t>> NpcItemNumber;

    std::uint32_t GetGold = 0;
    std::uint32_t GetDiamond = 0;
    List<std::uint32_t> GetItem;
    List<std::uint32_t> ItemNumber;
};

class WorldMapConfigMgr : public Singleton<WorldMapConfigMgr>,
                          public ConfigTable<std::uint32_t, WorldMapConfig> {
public:
    // Empty and 0 for a scene of no entry.
    Ref<WorldMapConfig> GetConfigBySceneId(std::uint32_t sceneId) const;
    std::uint32_t GetIDBySceneId(std::uint32_t sceneId) const;
};

}  // namespace wm
