#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "config/pet_attribute_type.h"
#include "engine/base/list.h"

namespace wm {

/// A gym at one difficulty: its scene, its NPCs and what finishing it gives.
struct GymConfig : ConfigBase {
    void LoadByLine() override;

    /// Every NPC of every group that is no boss, in group order; one in two groups is listed twice.
    List<std::uint32_t> GetNoBossNpcIdList() const;

    std::uint32_t ID = 0;
    std::uint32_t SceneId = 0;
    Vec3 Position;
    std::uint32_t GymIndex = 0;
    std::uint32_t BadgeAtlasId = 0;
    std::string Title;
    std::string Content;
    List<std::uint32_t> BossNpc;
    List<List<std::uint32_t>> Npc;
    std::uint32_t Difficulty = 1;
    List<ePetAttributeType> RecommendAttribute;
    std::uint32_t DayMaxCnt = 0;
    std::uint32_t PassMinutes = 0;
    std::uint32_t CostPower = 0;
    std::uint32_t GetExp = 0;
    std::uint32_t GetGold = 0;
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;
    std::uint32_t FirstExp = 0;
    std::uint32_t FirstGold = 0;
    std::uint32_t FirstDiamond = 0;
    std::uint32_t FirstRune = 0;
    List<std::uint32_t> FirstItems;
    List<std::uint32_t> FirstItemNumber;
};

class GymConfigMgr : public Singleton<GymConfigMgr>, public ConfigTable<std::uint32_t, GymConfig> {
public:
    List<Ref<GymConfig>> GetGymConfigListBySceneId(std::uint32_t sceneId) const;
    List<Ref<GymConfig>> GetGymConfigListByGymIndex(std::uint32_t gymIndex) const;
    /// The first row of that scene and difficulty; none without a log.
    Ref<GymConfig> GetGymConfig(std::uint32_t sceneId, std::uint32_t difficulty) const;
};

}  // namespace wm
