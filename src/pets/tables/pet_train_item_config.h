#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "pets/pet_enums.h"

namespace wm {

/// The training items of pets of one elemental type and rank.
struct PetTrainItemConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine() override;

    std::uint32_t Id = 0;
    ePetAttributeType PetType{};
    ePetRank PetRank{};

    /// By rising item rank.
    List<std::uint32_t> ItemId;
};

using PetTrainItemConfigMgr = ConfigMgrTemplate<std::uint32_t, PetTrainItemConfig>;

class PetTrainItemConfigTool {
public:
    static Ref<PetTrainItemConfig> GetByAttributeAndRank(ePetAttributeType type, ePetRank rank);

    /// The item of that rank (from 1) for each elemental type.
    static List<std::uint32_t> GetItemIds(ePetRank petRank, int itemRank);
};

}  // namespace wm
