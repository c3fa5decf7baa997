#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "pets/pet_enums.h"

namespace wm {

/// What re-rolling the nature of a pet of one rank costs.
struct PetWashCharacterConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Rank"; }
    void LoadByLine() override;

    ePetRank Rank{};
    std::uint32_t CostGold = 0;

    /// Of the pet that is used up.
    ePetRank NeedRankPet{};
};

using PetWashCharacterConfigMgr = ConfigMgrTemplate<ePetRank, PetWashCharacterConfig>;

}  // namespace wm
