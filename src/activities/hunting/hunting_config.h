#pragma once

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "engine/base/handle.h"
#include "pets/pet_enums.h"

namespace wm {

class Node;

/// A named part of the hunting scene, made of wild-pet areas.
struct HuntingAreaConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::string Name;

    /// Where the player walks to for this area.
    Vec3 Position;
    List<std::uint32_t> PetAreaCfgId;
};

class HuntingAreaConfigMgr : public Singleton<HuntingAreaConfigMgr>,
                             public ConfigTable<std::uint32_t, HuntingAreaConfig> {
public:
    /// The first area that holds it; nothing is logged for none.
    Ref<HuntingAreaConfig> GetConfigByPetAreaId(std::uint32_t petAreaId) const;
};

/// The wild pets of one area of the hunting scene on one day of the week.
struct HuntingDayAreaPetConfig : ConfigBase {
    /// At and above it, "PetArea" names a fishing area, times ten.
    static constexpr std::uint32_t kFishAreaFrom = 1000;

    void LoadByLine() override;
    bool IsHavePetAreaPetId(std::uint32_t areaPetId) const { return PetAreaPetId.Contains(areaPetId); }

    /// Sunday 0.
    std::uint32_t Day = 0;

    /// One of the two is 0.
    std::uint32_t PetArea = 0;
    std::uint32_t FishArea = 0;
    List<std::uint32_t> PetAreaPetId;
};

/// None of the lookups by day logs a miss.
class HuntingDayAreaPetConfigMgr : public Singleton<HuntingDayAreaPetConfigMgr>,
                                   public ConfigTable<std::uint32_t, HuntingDayAreaPetConfig> {
public:
    Ref<HuntingDayAreaPetConfig> GetConfigByDayAndAreaId(std::uint32_t day, std::uint32_t petAreaId) const;
    Ref<HuntingDayAreaPetConfig> GetConfigByDayAndFishAreaId(std::uint32_t day,
                                                             std::uint32_t fishAreaId) const;

    /// 0 for none.
    std::uint32_t GetPetAreaConfigByPetAreaPetId(std::uint32_t weekDay, std::uint32_t petAreaPetId) const;
    std::uint32_t GetFishAreaConfigByPetAreaPetId(std::uint32_t weekDay, std::uint32_t petAreaPetId) const;
};

/// What one-key catching costs for one met pet of a rank.
struct HuntingQuickCatchConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "PetRank"; }
    void LoadByLine() override;

    ePetRank PetRank{};
    std::uint32_t CostItemId = 0;
    std::uint32_t CostItemNumber = 0;
};

class HuntingQuickCatchConfigMgr : public Singleton<HuntingQuickCatchConfigMgr>,
                                   public ConfigTable<ePetRank, HuntingQuickCatchConfig> {
public:
    /// The first rank that spends the item.
    static Ref<HuntingQuickCatchConfig> GetConfigByItemId(std::uint32_t itemId);
};

/// Six numbered spots for pets under one node, "PetPos1" to "PetPos6"; the node survives scene loads.
class HuntingPosSceneNode {
public:
    static constexpr std::uint32_t kSpots = 6;

    /// A missing spot is logged and answers none.
    explicit HuntingPosSceneNode(Handle<Node> parent);

    void SetVisible(bool visible);

    /// None for any number but 1 to 6.
    Handle<Node> GetPetPosGO(std::uint32_t index) const;

private:
    Handle<Node> parentGO;
    OrderedMap<std::uint32_t, Handle<Node>> petPositions;
};

}  // namespace wm
